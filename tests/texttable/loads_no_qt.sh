#!/usr/bin/env bash
# The table engine uses no Qt: a program of the engine alone loads no Qt library (and none of the
# libraries Qt brings, such as ICU), so that its start and its memory are the engine's own.
#   loads_no_qt.sh PROGRAM
set -euo pipefail
program=$1
libraries=$(ldd "$program")
if grep -E 'libQt|libicu' <<<"$libraries"; then
    echo "$program loads Qt: one of its objects references Qt (a Qt header in its precompiled" \
        "header, or a Qt call in code the engine uses)" >&2
    exit 1
fi
echo "$program loads no Qt library"
