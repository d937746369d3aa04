#!/usr/bin/env bash
# Installs the Debian packages named on the command line that are not
# installed yet. Runs apt-get as root, or through sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

missing=()
for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$package")
    fi
done
((${#missing[@]} == 0)) && exit 0

if ((${#as_root[@]})) && ! command -v sudo >/dev/null; then
    echo "Needs these packages, and root or sudo to install them: ${missing[*]}" >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${missing[@]}"
