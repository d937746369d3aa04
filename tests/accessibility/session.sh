#!/usr/bin/env bash
# A command on the desktop a screen reader's user has, and nothing else of a
# desktop: an X server of its own with a window manager, a home of its own,
# a private D-Bus session that starts no service by itself (whatever else
# the machine has installed: portals, keyrings, file systems), and on it the
# AT-SPI bus and registry, where programs and assistive tools meet, started
# here. With --orca, Orca too, in debug mode (no audio), speaking into
# $ORCA_LOG (<folder>/orca.log), started before the command once it speaks.
# Used by the AT-SPI and Orca tests and by scripts/orca.sh.
#     session.sh [--orca <folder>] <command> [arguments...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [[ ${1:-} == --inside ]]; then
    shift
    openbox >/dev/null 2>&1 &
    # The AT-SPI bus, registered on the session bus as org.a11y.Bus; the
    # registry on it, which every program and tool asks for first.
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    wait_for() { # seconds, what, command...
        local seconds=$1 what=$2 end=$((SECONDS + $1))
        shift 2
        until "$@" >/dev/null 2>&1; do
            ((SECONDS < end)) || { echo "session.sh: no $what after $seconds s" >&2; exit 1; }
            sleep 0.1
        done
    }
    a11y_address() {
        dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress
    }
    wait_for 20 "AT-SPI bus" a11y_address
    address=$(a11y_address | tr -d ' ')
    /usr/libexec/at-spi2-registryd >/dev/null 2>&1 &
    wait_for 20 "AT-SPI registry" dbus-send --bus="$address" --print-reply --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.GetNameOwner string:org.a11y.atspi.Registry
    if [[ -n ${ORCA_LOG:-} ]]; then
        # --replace: an Orca of an earlier run may still be on its way out.
        orca --replace --debug-file="$ORCA_LOG" >"$ORCA_LOG.out" 2>&1 &
        wait_for 30 "speech from Orca" grep -aq "SPEECH OUTPUT" "$ORCA_LOG"
    fi
    status=0
    "$@" || status=$?
    kill $(jobs -p) 2>/dev/null || true
    wait 2>/dev/null || true
    exit $status
fi

orca=""
if [[ ${1:-} == --orca ]]; then
    orca=$(realpath "$2")
    shift 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime GSETTINGS_BACKEND=memory
mkdir -p "$HOME/.local/share/orca"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
if [[ -n $orca ]]; then
    mkdir -p "$orca"
    export ORCA_LOG=$orca/orca.log
    rm -f "$ORCA_LOG"
    # Orca buffers its debug file; a line at a time keeps all of it.
    printf 'import orca.debug as debug\nif debug.debugFile:\n    debug.debugFile.reconfigure(line_buffering=True)\n' \
        >"$HOME/.local/share/orca/orca-customizations.py"
fi
# A session bus with no service directory: nothing is activated.
cat >"$work/session.conf" <<'EOF'
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
bash "$here/../with_display.sh" dbus-run-session --config-file="$work/session.conf" -- \
    bash "$here/session.sh" --inside "$@"
