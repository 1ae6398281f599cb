#!/usr/bin/env bash
# Opens an antenna table with the text-table engine as a process of its own (open_table) and
# times it against mawk applying the same predicate to the same file, both whole processes
# started the same way, in turn; cat FILE > /dev/null, the floor of reading the file, is timed
# beside them. Predicates: the three terms of a general query, and the Like of a part-number
# query.
#   bench/texttable/filter_vs_mawk.sh [build folder] [data lines]   (default: build, 100000)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build}
lines=${2:-100000}
source "$top/bench/timing.sh"
writer="$build/bench/texttable/texttable_bench"
engine="$build/bench/texttable/open_table"
for program in "$writer" "$engine"; do
    [ -x "$program" ] || { echo "build texttable_bench and open_table first: $program is missing" >&2; exit 1; }
done
command -v mawk >/dev/null || { echo "mawk is missing (apt-get install mawk)" >&2; exit 1; }

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
table="$folder/MWAnts.dat"
"$writer" --write-table="$table" --lines="$lines"
echo "table: $(wc -l < "$table") lines, $(stat -c %s "$table") bytes"

# GeneralQueryFilter of bench/texttable/MWAntsTable.h: columns 1, 26 and 28; and the part-number
# query PartNum Like 'QZT12*', column 10. The header, the label line and the dropped line are not
# data.
general="Freq='11 GHz' And Type='F' And Diameter_Ft_M='6(1.8)'"
like="PartNum Like 'QZT12*'"
read_floor() { cat "$table"; }
engine_general() { "$engine" "$table" "$general"; }
engine_like() { "$engine" "$table" "$like"; }
mawk_general() { mawk -F'|' 'NR > 3 && $1 == "11 GHz" && $26 == "F" && $28 == "6(1.8)" { n++ } END { print n + 0 }' "$table"; }
mawk_like() { mawk -F'|' 'NR > 3 && $10 ~ /^QZT12/ { n++ } END { print n + 0 }' "$table"; }

[ "$(engine_general)" = "$(mawk_general)" ] || { echo "the engine and mawk keep different lines" >&2; exit 1; }
[ "$(engine_like)" = "$(mawk_like)" ] || { echo "the engine and mawk keep different Like lines" >&2; exit 1; }

runs=${RUNS:-21}
for predicate in general like; do
    paired "$runs" "engine_$predicate" read_floor
    echo "$predicate: engine $(ms "$PAIRED_A") ms, cat $(ms "$PAIRED_B") ms: ${PAIRED_RATIO}x cat"
    paired "$runs" "mawk_$predicate" "engine_$predicate"
    echo "$predicate: mawk $(ms "$PAIRED_A") ms, engine $(ms "$PAIRED_B") ms: engine ${PAIRED_RATIO}x faster"
done
