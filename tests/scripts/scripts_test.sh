#!/usr/bin/env bash
# The set-up, test and run scripts as a newcomer meets them, each run from a copy of scripts/ in a
# folder of its own, on a PATH that holds the few tools they use and stand-ins for the rest: the
# package database, id, sudo, apt-get, cmake and ctest (the stand-ins log how they were called).
#   scripts_test.sh SOURCE_TREE
set -uo pipefail
source_tree=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}
expect_in() { # WHAT TEXT NEEDLE
    case "$2" in
    *"$3"*) ;;
    *) fail "$1: '$3' not in:
$2" ;;
    esac
}

tree="$work/tree"
bin="$work/bin"
log="$work/log"
mkdir -p "$tree/build" "$bin"
cp -R "$source_tree/scripts" "$tree/"
# The tools as a fresh Debian finds them, never the ones a build machine puts in front of them
# (a version manager's python3, say).
debian_path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
for tool in bash env true grep dirname basename cat python3 mktemp rm timeout nproc; do
    if ! found=$(PATH=$debian_path type -P "$tool"); then
        echo "FAILED: $tool is not on $debian_path"
        exit 1
    fi
    ln -s "$found" "$bin/$tool"
done
stub() { # NAME BODY
    printf '#!%s\n%s\n' "$(type -P bash)" "$2" >"$bin/$1"
    chmod +x "$bin/$1"
}
stub dpkg-query '[ -e "$STATE/installed" ] && echo "install ok installed" || echo "unknown ok not-installed"'
stub id 'echo "${STUB_UID:-1000}"'
stub apt-get 'echo "apt-get $*" >>"$STATE/log"'
stub cmake 'echo "cmake $*" >>"$STATE/log"'
# ctest lists the tests of $STATE/tests.json, or none.
stub ctest 'if [ "$1" = --show-only=json-v1 ]; then cat "$STATE/tests.json" 2>/dev/null || echo "{\"tests\": []}"; else echo "ctest $*" >>"$STATE/log"; fi'
sudo_stub='echo "sudo $*" >>"$STATE/log"
[ "$STATE_SUDO" = allows ] || exit 1
[ "$1" = -n ] && shift
exec "$@"'

# run [VAR=VALUE...] SCRIPT [ARGS...]: runs a script of the copy with the stand-ins; sets $output
# (what it printed) and $rc, and empties the log first.
run() {
    : >"$log"
    output=$(env -i PATH="$bin" STATE="$work" HOME="$work" "$@" 2>&1 </dev/null)
    rc=$?
}

# Without root: packages missing and no way to become root.
for sudo_case in "not installed" "refuses"; do
    rm -f "$bin/sudo"
    reason="sudo is not installed"
    if [ "$sudo_case" = refuses ]; then
        stub sudo "$sudo_stub"
        reason="sudo does not let this user run commands as root"
    fi
    for script in setup test; do
        run STATE_SUDO=refuses "$tree/scripts/$script"
        what="scripts/$script, sudo $sudo_case"
        [ "$rc" -ne 0 ] || fail "$what: exit code 0"
        expect_in "$what" "$output" "These Debian packages are missing: cmake ninja-build g++"
        expect_in "$what" "$output" "this user cannot become root here ($reason)"
        expect_in "$what" "$output" "su -c '$tree/scripts/setup'"
        expect_in "$what" "$output" "apt-get install --no-install-recommends cmake ninja-build"
        ! grep -q "apt-get\|cmake" "$log" || fail "$what: went on: $(cat "$log")"
    done
done
run STATE_SUDO=refuses "$tree/scripts/setup" clang-14
expect_in "setup with a package named" "$output" "su -c '$tree/scripts/setup clang-14'"

# With sudo that allows, and as root: the packages are installed.
stub sudo "$sudo_stub"
run STATE_SUDO=allows "$tree/scripts/setup"
[ "$rc" -eq 0 ] || fail "setup through sudo: exit code $rc: $output"
expect_in "setup through sudo" "$(cat "$log")" "sudo -n true"
expect_in "setup through sudo" "$(cat "$log")" "apt-get install -y -qq --no-install-recommends cmake"
run STUB_UID=0 STATE_SUDO=refuses "$tree/scripts/setup"
[ "$rc" -eq 0 ] || fail "setup as root: exit code $rc: $output"
! grep -q sudo "$log" || fail "setup as root asked sudo"
expect_in "setup as root" "$(cat "$log")" "apt-get install -y -qq --no-install-recommends cmake"

# Everything installed: nothing to do, as any user.
touch "$work/installed"
run "$tree/scripts/setup"
[ "$rc" -eq 0 ] && [ ! -s "$log" ] && [ -z "$output" ] || fail "setup with nothing missing: $output"

# Without a display, scripts/run says so before anything is set up or built.
run "$tree/scripts/run"
[ "$rc" -ne 0 ] || fail "run without a display: exit code 0"
expect_in "run without a display" "$output" "this session has no display"
expect_in "run without a display" "$output" "xvfb-run -a scripts/run"
[ ! -s "$log" ] || fail "run without a display went on: $(cat "$log")"

# The one job setting reaches the build and the tests.
for setting in "JOBS=1:1" "CMAKE_BUILD_PARALLEL_LEVEL=2:2" "JOBS=3 CMAKE_BUILD_PARALLEL_LEVEL=2:3"; do
    read -ra assignments <<<"${setting%:*}"
    run "${assignments[@]}" "$tree/scripts/test"
    [ "$rc" -eq 0 ] || fail "test with ${setting%:*}: exit code $rc: $output"
    expect_in "test with ${setting%:*}" "$(cat "$log")" "cmake --build $tree/build -j ${setting##*:}"
    expect_in "test with ${setting%:*}" "$(cat "$log")" "ctest --output-on-failure -j ${setting##*:}"
done
# Each test program is run once more whole, and one that fails there fails the run.
stub_test() { # NAME EXIT_CODE
    printf '#!%s\necho "%s $*" >>"$STATE/log"\nexit %s\n' "$(type -P bash)" "$1" "$2" >"$tree/build/$1"
    chmod +x "$tree/build/$1"
}
stub_test passing_test 0
stub_test failing_test 1
for listed in "passing_test:0" "passing_test failing_test:1"; do
    printf '{"tests": [{"name": "shell", "command": ["%s", "x.sh"]}' "$bin/bash" >"$work/tests.json"
    for name in ${listed%:*}; do
        printf ', {"name": "%s", "command": ["%s"]}' "$name" "$tree/build/$name" >>"$work/tests.json"
    done
    echo "]}" >>"$work/tests.json"
    run "$tree/scripts/test"
    what="test with the programs ${listed%:*}"
    [ "$rc" -eq "${listed##*:}" ] || fail "$what: exit code $rc: $output"
    for name in ${listed%:*}; do
        expect_in "$what" "$(cat "$log")" "$name --gtest_brief=1"
    done
done
expect_in "a test program failing whole" "$output" "FAILED  failing_test"
rm -f "$work/tests.json"

for bad in 0 two -1; do
    run JOBS="$bad" "$tree/scripts/test"
    [ "$rc" -ne 0 ] || fail "test with JOBS=$bad: exit code 0"
    expect_in "test with JOBS=$bad" "$output" "JOBS=$bad is not a number of jobs"
    ! grep -q "cmake --build" "$log" || fail "test with JOBS=$bad built"
done

[ "$failures" -eq 0 ] && echo "all cases passed"
[ "$failures" -eq 0 ]
