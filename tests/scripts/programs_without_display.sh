#!/usr/bin/env bash
# Both programs started where no display can be opened: each says so in one line, followed by
# what Qt said on the way (its own reason), and ends with exit code 1, instead of Qt's abort.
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

# expect PROGRAM CASE REASON QT ENV...: runs PROGRAM under env ENV... and checks its line, then
# Qt's own lines, among them QT.
expect() {
    local program=$1 case=$2 reason=$3 qt=$4
    shift 4
    local output rc
    output=$(cd "$work" && env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$@" \
        timeout 60 "$program" 2>&1)
    rc=$?
    local name=${program##*/}
    [ "$rc" -eq 1 ] || fail "$name, $case: exit code $rc, not 1"
    case "$(printf '%s\n' "$output" | head -n 1)" in
    "$name cannot open its windows: $reason. It needs a graphical session;"*) ;;
    *) fail "$name, $case: $output" ;;
    esac
    printf '%s\n' "$output" | tail -n +2 | grep -qxF "$qt" || fail "$name, $case: Qt's line \"$qt\" is missing:
$output"
    case "$output" in
    *"Reinstalling the application"*) fail "$name, $case: Qt's hint to reinstall is shown" ;;
    esac
    [ ! -e "$VARNOK_REGISTRY" ] || fail "$name, $case: wrote its registry file"
}

for program in "$@"; do
    expect "$program" "no display set" \
        "no display is set (DISPLAY and WAYLAND_DISPLAY are empty)" \
        "qt.qpa.xcb: could not connect to display "
    expect "$program" "a display nobody serves" "the display ':987' cannot be reached" \
        "qt.qpa.xcb: could not connect to display :987" DISPLAY=:987
    expect "$program" "a platform Qt lacks" "Qt's platform 'nowhere' cannot be started" \
        'qt.qpa.plugin: Could not find the Qt platform plugin "nowhere" in ""' \
        QT_QPA_PLATFORM=nowhere
done
[ "$failures" -eq 0 ]
