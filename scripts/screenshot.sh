#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes docs/screenshot.png from the running editor under Xvfb and a window
# manager, showing the application icon's glyph, as a monitor shows it.
# Usage: screenshot.sh TESSORIN [OUT.png]
set -euo pipefail
app=$1
root=$(cd "$(dirname "$0")/.." && pwd)
out=${2:-$root/docs/screenshot.png}
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -fbdir "$work" 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"; mkdir -m 700 "$XDG_RUNTIME_DIR"
openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

# The icon's glyph, in pure red.
tag=$(sed -n 's/^set(TESSORIN_ICON_TAG "\(.*\)")$/\1/p' "$root/src/icons/CMakeLists.txt")
printf 'k%s\r\n' "${tag:1}" >"$work/icon.gly"
"$app" "$work/icon.gly" >/dev/null 2>&1 &
pids+=($!)
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^icon.gly' | head -n 1)
sleep 1
# The frame the window manager drew around it, too.
frame=$(xwininfo -id "$win" -tree | awk '/Parent window id/{print $4}')
read -r x y w h < <(xwininfo -id "$frame" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
                                                 /^  Width/{w=$2} /^  Height/{h=$2} END{print x, y, w, h}')
# From the framebuffer, as a monitor shows it; Xvfb draws the pointer in.
xdotool mousemove 0 0
sleep 0.2
convert "xwd:$work/Xvfb_screen0" -crop "${w}x${h}+${x}+${y}" +repage "$out"
echo "$out"
