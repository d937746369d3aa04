#!/usr/bin/env bash
# Configures and builds a preset in the Debian 13 build root, made first
# where the machine has none (debian13-root.sh): the web's (web, web-test,
# web-bench) with its Emscripten, Windows' (windows, windows-test,
# windows-bench) with its MinGW-w64 against Qt for Windows, built first where
# the machine has none (windows-qt.sh), and debian13, against its Qt 6.8.
#     bash scripts/build-in-root.sh <preset>
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
options=()
if [[ $preset == windows* ]]; then
    options=(-DCMAKE_PREFIX_PATH="$(bash scripts/windows-qt.sh)")
fi
bash scripts/debian13-root.sh cmake --preset "$preset" "${options[@]}" >/dev/null
bash scripts/debian13-root.sh cmake --build --preset "$preset" -j "$(nproc)"
