#!/usr/bin/env bash
# Runs a GoogleTest suite built for the web (its .js) under JavaScriptCore's
# shell, the engine of WebKit, Safari and every browser on an iPhone or iPad,
# from the folder that holds its .wasm. This shell ends with status 0 whatever
# the program asks, so the suite has passed only when GoogleTest says so.
#
# Without JavaScriptCore's optimizing WebAssembly tier (OMG): as WebKitGTK
# 2.50.6 has it, it now and then miscomputes once it takes over the accuracy
# suite's long loop ("-3,0902924889177E-11" read back as -3, a different
# system each time, in about one run of 300). WebAssembly without threads is
# deterministic, and the suites never fail natively, under Node, or here
# without OMG (900 runs); its interpreter and BBQ compiler still run them.
#     jsc.sh <suite.js>
set -euo pipefail
cd "$(dirname "$1")"
output=$(mktemp)
trap 'rm -f "$output"' EXIT
jsc --useOMGJIT=false "$(basename "$1")" 2>&1 | tee "$output"
grep -q '^\[  PASSED  \]' "$output" && ! grep -q '^\[  FAILED  \]' "$output"
