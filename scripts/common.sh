# What every script shares, sourced from the source tree's top: the package
# lists (packages.sh), the cache folder, and how a command runs as root.
source scripts/packages.sh

# Where what is slow to make is kept between runs, outside the tree: the
# Debian 13 build root and Qt for Windows.
cache=${SISTEMA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/sistema}

# A command as root: directly as root, else through sudo.
as_root=()
if [[ $(id -u) -ne 0 ]]; then
    as_root=(sudo)
fi
