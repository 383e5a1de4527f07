#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a screen reader gets: the real editor on Xvfb, on a private session
# bus with the AT-SPI bus, read and driven through pyatspi.
# Usage: a11y.sh TESSORIN
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
app=$1
python=/usr/bin/python3  # the system's, which has pyatspi

if [ -z "${A11Y_INSIDE:-}" ]; then
    for tool in Xvfb dbus-run-session xdotool xclip xwininfo /usr/libexec/at-spi-bus-launcher; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
    done
    "$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: pyatspi is not installed"; exit 77; }
    A11Y_INSIDE=1 exec dbus-run-session -- bash "$0" "$@"
fi

source "$here/../harness.sh"

# First the display and the private runtime folder: the bus launcher puts its
# socket there, and without one in ~/.cache, shared by every session at once.
start_xvfb

start_atspi_bus || { echo "SKIP: the AT-SPI bus did not start"; cat "$work/bus.log"; exit 77; }

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$app" >"$work/app.log" 2>&1 &
pids+=($!)
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Untitled' | head -n 1)
[ -n "$win" ] || { echo "FAIL the window did not appear"; cat "$work/app.log"; exit 1; }
at_drawn_size "$win"

# The script clicks Paste through X, as a user would; AT-SPI's own press
# would wait on the modal box it raises.
read -r wx wy < <(controls "$win")
clip_put 'not a tag'
export A11Y_PASTE="xdotool mousemove $((wx + 412)) $((wy + 236)) click 1"
export A11Y_CLOSE="xdotool key Return"
export A11Y_KEYS="xdotool windowfocus --sync $win key --delay 100"
export A11Y_SAVE_TO="$work/by-screen-reader"
"$python" "$here/a11y_check.py"
status=$?
[ "$status" -eq 0 ] || { echo "--- editor output"; cat "$work/app.log"; echo "--- AT-SPI bus output"; cat "$work/bus.log"; }
exit "$status"
