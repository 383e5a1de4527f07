#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The colours that vanished, as a monitor shows them: a white glyph on the
# light theme and a black one on a dark desktop (GTK's Adwaita dark, through
# Qt's GTK theme). Read from the framebuffer, each set cell has pixels at
# 3:1 or more against the clear cell beside it. Usage: contrast.sh TESSORIN
set -uo pipefail
app=$1
for tool in Xvfb xdotool xwininfo convert; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done
source "$(dirname "$0")/../harness.sh"

# The strongest contrast of a cell's pixels inside its grid line against
# the colour at the centre of the clear cell to its right, as WCAG has it.
best_contrast() {  # SHOT X Y
    convert "$1" -crop "12x12+$2+$3" +repage -crop 10x10+1+1 +repage txt:- >"$work/set.txt"
    convert "$1" -crop "1x1+$(($2 + 18))+$(($3 + 6))" +repage txt:- >"$work/clear.txt"
    awk '
        function lin(v) { v /= 255; return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ^ 2.4 }
        function lum(r, g, b) { return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b) }
        function rgb(line, parts) { sub(/^[^(]*\(/, "", line); sub(/\).*/, "", line); split(line, parts, ",") }
        FNR == 1 { next }
        FILENAME ~ /clear/ { rgb($0, c); clear = lum(c[1], c[2], c[3]); next }
        { rgb($0, p); l[++n] = lum(p[1], p[2], p[3]) }
        END {
            best = 1
            for (i = 1; i <= n; i++) {
                hi = l[i] > clear ? l[i] : clear; lo = l[i] > clear ? clear : l[i]
                if ((hi + 0.05) / (lo + 0.05) > best) best = (hi + 0.05) / (lo + 0.05)
            }
            printf "%.2f\n", best
        }' "$work/clear.txt" "$work/set.txt"
}

failures=0
run() {  # NAME TAG [ENV...]
    local name=$1 tag=$2
    shift 2
    start_xvfb
    printf '%s\r\n' "$tag" >"$work/glyph.gly"
    env QT_QPA_PLATFORM=xcb "$@" "$app" "$work/glyph.gly" >"$work/app.log" 2>&1 &
    pids+=($!)
    local win
    win=$(timeout 20 xdotool search --sync --onlyvisible --name '^glyph.gly' | head -n 1)
    [ -n "$win" ] || { echo "FAIL $name: the window did not appear"; cat "$work/app.log"; failures=$((failures + 1)); stop_all; return; }
    sleep 0.5
    at_drawn_size "$win"
    local wx wy
    read -r wx wy < <(controls "$win")
    screen_shot "$work/$name.png"
    # The grid's first cell is set, the second clear.
    local contrast
    contrast=$(best_contrast "$work/$name.png" $((wx + 17)) $((wy + 24)))
    if awk -v c="$contrast" 'BEGIN { exit !(c >= 3) }'; then
        echo "ok   $name: the set cell stands out at $contrast:1"
    else
        echo "FAIL $name: the set cell stands out at $contrast:1 only"
        failures=$((failures + 1))
    fi
    stop_all
}

# White (colour z) and black (colour .), each with its first pixel set.
run "white on the light theme" "zU$(printf '%53s' '' | tr ' ' '.')"
run "black on a dark desktop" ".U$(printf '%53s' '' | tr ' ' '.')" QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
[ "$failures" -eq 0 ] || exit 1
echo "PASS every set cell stands out"
