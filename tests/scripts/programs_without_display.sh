#!/usr/bin/env bash
# Both programs started where no display can be opened: each says so in one line and ends with
# exit code 1, instead of Qt's abort.
#   programs_without_display.sh PYLORA QLX_RPE
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work" XDG_CONFIG_HOME="$work/config" VARNOK_REGISTRY="$work/registry.reg"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$work/runtime"

failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# expect PROGRAM CASE REASON ENV...: runs PROGRAM under env ENV... and checks its one line.
expect() {
    local program=$1 case=$2 reason=$3
    shift 3
    local output rc
    output=$(cd "$work" && env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$@" \
        timeout 60 "$program" 2>&1)
    rc=$?
    local name=${program##*/}
    [ "$rc" -eq 1 ] || fail "$name, $case: exit code $rc, not 1"
    [ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || fail "$name, $case: more than one line:
$output"
    case "$output" in
    "$name cannot open its windows: $reason. It needs a graphical session;"*) ;;
    *) fail "$name, $case: $output" ;;
    esac
    [ ! -e "$VARNOK_REGISTRY" ] || fail "$name, $case: wrote its registry file"
}

for program in "$@"; do
    expect "$program" "no display set" \
        "no display is set (DISPLAY and WAYLAND_DISPLAY are empty)"
    expect "$program" "a display nobody serves" "the display ':987' cannot be reached" \
        DISPLAY=:987
done
[ "$failures" -eq 0 ]
