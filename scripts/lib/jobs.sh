# Sourced by the scripts that build or test: how many jobs run at once.
#   JOBS=2 scripts/test      at most two compile jobs and two tests at a time
# JOBS is the one setting; when it is not set, CMake's own CMAKE_BUILD_PARALLEL_LEVEL counts, and
# when neither is, every processor of the machine.

# varnok_jobs [DEFAULT]: prints the number of jobs (DEFAULT instead of every processor when given);
# fails with a message when the setting is not a whole number above zero.
varnok_jobs() {
    local value=${JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-}}
    local from=JOBS
    if [ -z "${JOBS:-}" ]; then
        from=CMAKE_BUILD_PARALLEL_LEVEL
    fi
    if [ -z "$value" ]; then
        value=${1:-$(nproc)}
        from=""
    fi
    case "$value" in
    '' | *[!0-9]* | 0 | 0*)
        echo "$from=$value is not a number of jobs: give a whole number above zero, e.g. JOBS=2" >&2
        return 1
        ;;
    esac
    echo "$value"
}
