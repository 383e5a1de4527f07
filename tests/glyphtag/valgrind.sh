#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every picture fixture, the fuzz corpus, and pictures cut short or
# run-length as other programs and `head -c` leave them, read by the real
# tool under valgrind: no read of memory that no picture filled, and each
# cut or run-length one refused. Usage: valgrind.sh GLYPHTAG FIXTURES CORPUS
set -uo pipefail
glyphtag=$1 fixtures=$2 corpus=$3
command -v valgrind >/dev/null || { echo "SKIP: valgrind is not installed"; exit 77; }
source "$(dirname "$0")/../harness.sh"

"$glyphtag" render "kU$(printf '%53s' '' | tr ' ' '.')" -o "$work/whole.bmp" || exit 1
mkdir -p "$work/refused"
head -c 100 "$work/whole.bmp" >"$work/refused/cut.bmp"
# The pixels said to start past the end of the file.
{ head -c 10 "$work/whole.bmp"; printf '\360\020\000\000'; tail -c +15 "$work/whole.bmp"; } >"$work/refused/offset.bmp"
head -c 200 "$fixtures/gimp-save-heart.png" >"$work/refused/cut.png"
head -c 40 "$fixtures/gimp-save-heart.gif" >"$work/refused/cut.gif"
# Cut inside its pictures, but ending in the trailer's byte.
{ head -c 47 "$fixtures/gimp-save-heart.gif"; printf ';'; } >"$work/refused/cut-ending-in-trailer.gif"
head -c 300 "$fixtures/imagemagick-heart-os2.bmp" >"$work/refused/os2-header-cut.bmp"
head -c 900 "$fixtures/imagemagick-gradient-8bit.bmp" >"$work/refused/8-bit-cut.bmp"
cp "$fixtures/imagemagick-heart-rle8.bmp" "$fixtures/imagemagick-heart-rle8-only-end.bmp" "$work/refused/"
head -c 1200 "$fixtures/imagemagick-heart-rle8.bmp" >"$work/refused/rle8-cut.bmp"
size=$(stat -c %s "$fixtures/gimp-save-ring.jpg")
for percent in 75 90 97; do
    head -c $((size * percent / 100)) "$fixtures/gimp-save-ring.jpg" >"$work/refused/jpeg-cut-to-$percent.jpg"
done

# One picture: "ok" or "FAIL" and why, on one line.
check() {
    local picture=$1 log out status
    log=$(mktemp "$work/valgrind-XXXXXX")
    out=$(QT_QPA_PLATFORM=offscreen valgrind --quiet --error-exitcode=99 --track-origins=yes --suppressions="$suppressions" \
        "$glyphtag" from-image "$picture" 2>"$log")
    status=$?
    if [ "$status" -eq 99 ]; then
        echo "FAIL $picture: $(grep -m 3 '==' "$log" | tr '\n' ' ')"
    elif [[ $picture == */refused/* ]] && ! grep -q 'Not a picture that can be read' "$log"; then
        echo "FAIL $picture: not refused: $out"
    else
        echo "ok   $picture: ${out}$(grep -h '^glyphtag' "$log")"
    fi
}
export -f check
suppressions=$(dirname "$0")/valgrind.supp
export glyphtag work suppressions
# Qt 6.4's reader leaves rows of a one-bit interlaced PNG unwritten (rows 0
# and 2 of this one); it reads right only because fresh memory is zero.
qt_unwritten=gimp-save-heart-interlaced.png
results=$(find "$work/refused" "$fixtures" "$corpus" -type f ! -name '*.md' ! -name "$qt_unwritten" | sort |
    xargs -P "$(nproc)" -I{} bash -c 'check "$1"' _ {})
echo "$results"
failures=$(grep -c '^FAIL' <<<"$results")
echo "valgrind: $(grep -c '^ok' <<<"$results") passed, $failures failed"
[ "$failures" -eq 0 ]
