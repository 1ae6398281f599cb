#!/usr/bin/env bash
# Opens the benchmark's 100,000-line antenna table with the text-table engine (the Google Benchmark
# texttable_bench) and times mawk applying the same three-term predicate of a general query to the
# same file, so that both are measured in one run.
#   bench/texttable/filter_vs_mawk.sh [build folder]      (default: build)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build}
bench="$build/bench/texttable/texttable_bench"
[ -x "$bench" ] || { echo "build texttable_bench first: $bench is missing" >&2; exit 1; }

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
table="$folder/MWAnts.dat"
"$bench" --write-table="$table"
lines=$(wc -l < "$table")
bytes=$(stat -c %s "$table")
echo "table: $lines lines, $bytes bytes"

echo
echo "== text-table engine =="
VARNOK_BENCH_TABLE="$table" "$bench" --benchmark_counters_tabular=true

# The predicate of GeneralQueryFilter: Freq='11 GHz' And Type='F' And Diameter_Ft_M='6(1.8)',
# columns 1, 26 and 28; the header, the label line and the dropped line are not data.
echo
echo "== mawk, same predicate =="
best=""
for run in 1 2 3 4 5; do
    start=$(date +%s%N)
    kept=$(mawk -F'|' 'NR > 3 && $1 == "11 GHz" && $26 == "F" && $28 == "6(1.8)" {
                           n++; print > "/dev/null" } END { print n + 0 }' "$table")
    end=$(date +%s%N)
    elapsed=$((end - start))
    if [ -z "$best" ] || [ "$elapsed" -lt "$best" ]; then best=$elapsed; fi
done
awk -v ns="$best" -v lines="$lines" -v kept="$kept" 'BEGIN {
    printf "mawk: best of 5 %.1f ms, %.0f lines/s, %d records kept\n", ns / 1e6, lines / (ns / 1e9), kept }'
