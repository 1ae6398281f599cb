# Timing of whole processes for the benchmark scripts, in plain bash: wall time from
# EPOCHREALTIME around each run, both sides started the same way (a command of this shell, its
# output to /dev/null), in turn A B A B, so that a drift of the machine's speed hits both.
# Source it; it defines:
#   median N...            the median of whole numbers
#   paired RUNS A B        runs the commands (or shell functions) A and B after one warm-up
#                          run each, RUNS times each in turn; sets PAIRED_A and PAIRED_B (median
#                          microseconds) and PAIRED_RATIO (the median of the ratios A/B, pair by
#                          pair)
#   ms MICROSECONDS        microseconds as milliseconds with one decimal

export LC_ALL=C

median() {
    printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"
}

paired() {
    local runs=$1 a=$2 b=$3 i start
    local -a timesA=() timesB=() ratios=()
    "$a" >/dev/null
    "$b" >/dev/null
    for ((i = 0; i < runs; i++)); do
        start=${EPOCHREALTIME/./}
        "$a" >/dev/null
        timesA+=($((${EPOCHREALTIME/./} - start)))
        start=${EPOCHREALTIME/./}
        "$b" >/dev/null
        timesB+=($((${EPOCHREALTIME/./} - start)))
    done
    for ((i = 0; i < runs; i++)); do
        ratios+=("$(awk -v a="${timesA[i]}" -v b="${timesB[i]}" 'BEGIN { printf "%.3f", a / b }')")
    done
    PAIRED_A=$(median "${timesA[@]}")
    PAIRED_B=$(median "${timesB[@]}")
    PAIRED_RATIO=$(printf '%s\n' "${ratios[@]}" | sort -g | sed -n "$(((runs + 1) / 2))p")
}

ms() {
    awk -v us="$1" 'BEGIN { printf "%.1f", us / 1000 }'
}
