#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window, frame and all, on a 1920 x 1080 screen under a window manager:
# at its designed place when it fits there, and moved just enough to fit at
# three times the scale. On 800 x 600, moved into the corner, every edge on
# the screen. Then on an 800 x 480 screen at twice the scale, too small for
# it: the window fits, and Tab reaches every control.
# SHOTS=DIR keeps that screen's pictures. Usage: fit.sh TESSORIN
set -uo pipefail
app=$1
for tool in Xvfb xdotool xprop xwininfo xclip openbox convert; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/../harness.sh"

failures=0
check() {  # check NAME EXPECTED ACTUAL
    if [ "$2" == "$3" ]; then echo "ok   $1"; else echo "FAIL $1: expected $2, got $3"; failures=$((failures + 1)); fi
}

start_screen() {  # start_screen WIDTHxHEIGHT: an X server with openbox on it
    SCREEN_SIZE=$1 start_xvfb
    start_openbox
}
start_screen 1920x1080

# The frame's outer edges on the screen: left top right bottom.
frame() {
    local win=$1 x y w h extents
    read -r x y w h < <(place "$win")
    extents=$(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r l r t b <<<"$extents"
    echo "$((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))"
}

# open_window [VARIABLE=VALUE...]: the editor started with those, as
# $app_pid; its window, once framed, as $win.
open_window() {
    env QT_QPA_PLATFORM=xcb "$@" "$app" >"$work/app.log" 2>&1 &
    app_pid=$!
    pids+=("$app_pid")
    win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Untitled' | head -n 1)
    wait_for bash -c "xprop -id $win _NET_FRAME_EXTENTS | grep -q ="
}

for scale in 1 3; do
    open_window QT_SCALE_FACTOR=$scale
    # The frame is put round it, then the window moves once: waited for,
    # since a loaded machine takes its time.
    settled() { local f; read -r -a f < <(frame "$win"); [ "${f[2]}" -le 1920 ] && [ "${f[3]}" -le 1080 ]; }
    wait_for settled
    sleep 0.5  # and nothing moves it after
    read -r left top right bottom < <(frame "$win")
    if [ "$scale" = 1 ]; then
        # 24-pixel cells: the layout 216 pixels larger each way, a menu bar
        # above it; at its designed place, and inside the screen.
        read -r cw ch < <(client_size "$win")
        check "scale 1: 24-pixel cells" "661 yes" "$cw $([ "$ch" -gt 497 ] && [ "$ch" -lt 540 ] && echo yes || echo "$ch")"
        check "scale 1: at its place, inside the screen" "yes" \
            "$([ "$left" -eq 338 ] && [ "$top" -eq 180 ] && [ "$bottom" -le 1080 ] && echo yes || echo "$left $top $right $bottom")"
    else
        check "scale 3: the frame inside the screen" "yes" \
            "$([ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le 1920 ] && [ "$bottom" -le 1080 ] && echo yes || echo "$left $top $right $bottom")"
        # Moved as little as needed: its bottom edge at the screen's, give or
        # take the two scaled pixels that rounding a frame edge costs.
        check "scale 3: moved no further than needed" "yes" "$([ "$bottom" -ge 1074 ] && echo yes || echo "$bottom")"
    fi
    kill "$app_pid"; wait "$app_pid" 2>/dev/null
done
# 800 x 600 has room for 24-pixel cells, frame and all, only away from the
# designed place: moved to the corner, every edge on the screen.
start_screen 800x600
open_window
cornered() { local f; read -r -a f < <(frame "$win"); [ "${f[2]}" -eq 800 ] && [ "${f[3]}" -eq 600 ]; }
wait_for cornered
sleep 0.5  # and nothing moves it after
read -r cw ch < <(client_size "$win")
check "800 x 600: 24-pixel cells, the frame's far edges at the screen's" "661 800 600" "$cw $(frame "$win" | cut -d' ' -f3,4)"
kill "$app_pid"; wait "$app_pid" 2>/dev/null
# Too small even at 12-pixel cells: 800 x 480 at scale 2 is 400 x 240.
shots=${SHOTS:-$work/shots}
mkdir -p "$shots"
start_screen 800x480
open_window QT_SCALE_FACTOR=2
inside() { local f; read -r -a f < <(frame "$win"); [ "${f[0]}" -ge 0 ] && [ "${f[1]}" -ge 0 ] && [ "${f[2]}" -le 800 ] && [ "${f[3]}" -le 480 ]; }
wait_for inside
check "small screen: the frame inside the screen" "yes" "$(inside && echo yes || frame "$win")"
screen_shot "$shots/small-screen-start.png"
# From the red slider, where the focus starts, ten Tabs reach Paste at the
# far corner; five back is Fill, which Space presses: every pixel set, as
# the tag copied after shows.
xdotool windowfocus --sync "$win" key --delay 100 Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
screen_shot "$shots/small-screen-paste.png"
xdotool windowfocus --sync "$win" key --delay 100 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
screen_shot "$shots/small-screen-fill.png"
xdotool windowfocus --sync "$win" key ctrl+c
filled() { [ "$(xclip -selection clipboard -o 2>/dev/null | cut -c2-)" = "$(printf 'z%.0s' $(seq 54))" ]; }
wait_for filled
check "small screen: Tab reaches Fill, and Space fills the glyph" "yes" "$(filled && echo yes || xclip -selection clipboard -o)"
kill "$app_pid"; wait "$app_pid" 2>/dev/null

echo "fit: $failures failed"
[ "$failures" -eq 0 ]
