#!/usr/bin/env bash
# Runs a GoogleTest suite built for the web (its .js) under JavaScriptCore's
# shell, the engine of WebKit, Safari and every browser on an iPhone or iPad,
# from the folder that holds its .wasm. This shell ends with status 0 whatever
# the program asks, so the suite has passed only when GoogleTest says so.
#
# JavaScriptCore runs WebAssembly in three tiers: its interpreter, then BBQ,
# a quick compiler, for code that has run a little, then OMG, an optimizing
# compiler, for code that has run tens of thousands of times. The shell
# runs the suites in the first two. OMG, as WebKitGTK 2.50.6 has it, now and
# then computes a wrong value once it takes over the accuracy suite's long
# loop: a root of the text "-3,0902924889177E-11" read back as -3, a value
# widened to long double with its upper half lost; a different system in
# each failing run, in about one run of 200 with its tiers' thresholds
# varied (JSC_thresholdForOMGOptimizeAfterWarmUp and the like), about one of
# 300 without. The same suites never fail natively or under Node, nor here
# with OMG left out (900 runs, thresholds varied). The wrong values are
# JavaScriptCore's: WebAssembly without threads is deterministic, the same
# module given the same input computes the same in any correct engine.
#     jsc.sh <suite.js>
set -euo pipefail
cd "$(dirname "$1")"
output=$(mktemp)
trap 'rm -f "$output"' EXIT
jsc --useOMGJIT=false "$(basename "$1")" 2>&1 | tee "$output"
grep -q '^\[  PASSED  \]' "$output" && ! grep -q '^\[  FAILED  \]' "$output"
