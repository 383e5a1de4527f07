#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Pictures cut short, and pictures from other programs, read by the real
# tool under valgrind: no read of memory that no picture filled.
# Usage: valgrind.sh GLYPHTAG FIXTURES
set -uo pipefail
glyphtag=$1 fixtures=$2
command -v valgrind >/dev/null || { echo "SKIP: valgrind is not installed"; exit 77; }
source "$(dirname "$0")/../harness.sh"

"$glyphtag" render "kU$(printf '%53s' '' | tr ' ' '.')" -o "$work/whole.bmp" || exit 1
head -c 100 "$work/whole.bmp" >"$work/cut.bmp"
# The pixels said to start past the end of the file.
{ head -c 10 "$work/whole.bmp"; printf '\360\020\000\000'; tail -c +15 "$work/whole.bmp"; } >"$work/offset.bmp"
head -c 200 "$fixtures/gimp-save-heart.png" >"$work/cut.png"
head -c 40 "$fixtures/gimp-save-heart.gif" >"$work/cut.gif"

failures=0
for picture in "$work/cut.bmp" "$work/offset.bmp" "$work/cut.png" "$work/cut.gif" \
    "$fixtures/kolourpaint-clip-ring.png" "$fixtures/gimp-save-corner.bmp" "$fixtures/gimp-save-ring.jpg"; do
    if QT_QPA_PLATFORM=offscreen valgrind --quiet --error-exitcode=99 --track-origins=yes \
        "$glyphtag" from-image "$picture" >"$work/out" 2>"$work/valgrind.log"; [ $? -ne 99 ]; then
        echo "ok   $(basename "$picture"): $(cat "$work/out")$(grep -h '^glyphtag' "$work/valgrind.log")"
    else
        echo "FAIL $(basename "$picture")"; cat "$work/valgrind.log"; failures=$((failures + 1))
    fi
done
echo "valgrind: $failures failed"
[ "$failures" -eq 0 ]
