#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Pastes into the real editor from an owner that drips its text and never
# finishes, on an Xvfb of its own: the window must answer again, and SIGTERM
# end it. Then runs the clipboard tests on Qt's X11 platform.
# Usage: clipboard.sh CLIPBOARD_TESTS DRIP_OWNER TESSORIN
set -uo pipefail
tests=$1 drip=$2 app=$3
for tool in Xvfb xclip xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/../harness.sh"
start_xvfb

failures=0
passed=0
check() {  # check NAME EXPECTED ACTUAL
    if [ "$2" == "$3" ]; then
        echo "ok   $1"; passed=$((passed + 1))
    else
        echo "FAIL $1"; echo "     expected: $2"; echo "     actual:   $3"; failures=$((failures + 1))
    fi
}
now_ms() { date +%s%3N; }

# A new dripping owner, one byte every 4 s; ready once it has the clipboard.
start_drip() {
    "$drip" 4 >"$work/drip.out" &
    pids+=($!)
    wait_for grep -q owner "$work/drip.out"
}
# Clicks Paste until the owner is asked for the text; the time is then.
paste_from_drip() {
    for _ in 1 2 3; do
        click 412 236
        start=$(now_ms)
        WAIT_SECONDS=2 wait_for grep -q asked "$work/drip.out" && return 0
    done
    return 1
}

start_editor() {
    QT_QPA_PLATFORM=xcb "$app" >"$work/app.log" 2>&1 &
    app_pid=$!
    pids+=($app_pid)
    win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Untitled' | head -n 1)
    sleep 0.5
    at_drawn_size "$win"
}
click() { xdotool mousemove --window "$win" "$1" $(($2 + MENU_H)) click 1; }  # under the menu bar

start_drip
start_editor
paste_from_drip || check "the paste asks the owner" "asked" "not asked"
# The paste gives up, says so in its length-0 box (titled Tessorin alone),
# and the window answers.
WAIT_SECONDS=10 wait_for windows_are -eq 1 '^Tessorin$'
took=$(( $(now_ms) - start ))
check "a dripping owner frees the window within 10 s" "yes" "$(windows_are -eq 1 '^Tessorin$' && [ "$took" -le 10000 ] && echo yes || echo "no, after $took ms")"
box=$(xdotool search --onlyvisible --name '^Tessorin$' | head -n 1)
[ -n "$box" ] && { xdotool windowfocus --sync "$box" 2>/dev/null; xdotool key Return; }
wait_for windows_are -eq 0 '^Tessorin$'
clip_put "(not copied yet)"
click 412 196  # Fill
click 348 236  # Copy
WAIT_SECONDS=5 wait_for clip_holds ".$(printf 'z%.0s' $(seq 54))"
check "then it takes clicks again" ".$(printf 'z%.0s' $(seq 54))" "$(xclip -selection clipboard -o 2>/dev/null)"

# SIGTERM while the paste waits on the owner: the editor ends cleanly.
start_drip
paste_from_drip || check "the paste asks the owner again" "asked" "not asked"
sleep 1
kill -TERM "$app_pid"
start=$(now_ms)
for _ in $(seq 130); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
took=$(( $(now_ms) - start ))
if kill -0 "$app_pid" 2>/dev/null; then
    check "SIGTERM during the wait ends the editor within 12 s" "ended" "running after $took ms"
else
    wait "$app_pid"; status=$?
    check "SIGTERM during the wait ends the editor within 12 s, status 0" "0 yes" "$status $([ "$took" -le 12000 ] && echo yes || echo "no: $took ms")"
fi
[ "$failures" -eq 0 ] || { echo "--- editor output"; cat "$work/app.log"; }

QT_QPA_PLATFORM=xcb "$tests" --gtest_brief=1 || failures=$((failures + 1))

# The display goes away, with the window idle and in the middle of a paste:
# one line, status 1.
display_gone() {  # display_gone NAME [paste]
    start_xvfb
    local xvfb=${pids[-1]}
    start_editor
    if [ "${2:-}" = paste ]; then
        start_drip
        paste_from_drip
        sleep 1
    fi
    kill "$xvfb"
    for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
    local status=running
    kill -0 "$app_pid" 2>/dev/null || { wait "$app_pid"; status=$?; }
    check "$1: one line, status 1" "1 line, status 1" "$(wc -l <"$work/app.log") line, status $status"
    check "$1: the line says why" "tessorin: lost the connection to the display" "$(head -n 1 "$work/app.log")"
}
display_gone "the display goes away"
display_gone "the display goes away during a paste" paste
[ "$failures" -eq 0 ] || { echo "--- editor output"; cat "$work/app.log"; }
echo "clipboard: $passed passed, $failures failed"
[ "$failures" -eq 0 ]
