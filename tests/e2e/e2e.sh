#!/usr/bin/env bash
# Drives the real editor on a real X server as a user does: mouse, buttons,
# the system clipboard and the file dialogs. Usage: e2e.sh TESSORIN
set -uo pipefail

app=$1
for tool in Xvfb xdotool xclip; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
check() {  # check NAME EXPECTED ACTUAL
    if [ "$2" == "$3" ]; then
        echo "ok   $1"
    else
        echo "FAIL $1"; echo "     expected: $2"; echo "     actual:   $3"
        failures=$((failures + 1))
    fi
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"; mkdir -m 700 "$XDG_RUNTIME_DIR"

QT_QPA_PLATFORM=xcb "$app" >"$work/app.log" 2>&1 &
app_pid=$!
pids+=($app_pid)
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessorin$' | head -n 1)
[ -n "$win" ] || { echo "FAIL the window did not appear"; cat "$work/app.log"; exit 1; }
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$win")"   # X, Y of the client area
wx=$X; wy=$Y

dots() { printf '%*s' "$1" '' | tr ' ' '.'; }
click() { xdotool mousemove $((wx + $1)) $((wy + $2)) click 1; sleep 0.15; }
button() {  # the centre of a button, by its place in the window
    case $1 in
        Load) click 348 28 ;; Save) click 412 28 ;; Clear) click 348 196 ;; Fill) click 412 196 ;;
        Copy) click 348 236 ;; Paste) click 412 236 ;; Mirror) click 280 136 ;; Invert) click 280 112 ;;
        Sdown) click 280 88 ;;
    esac
}
# The zoom image sits at (17, 24) in the window; cells are 12 pixels.
zx=$((wx + 17)); zy=$((wy + 24))
cell() { echo $((zx + 12 * $1 + 6)) $((zy + 12 * $2 + 6)); }
drag() {  # drag BUTTON then x y pairs in zoom coordinates
    local b=$1; shift
    xdotool mousemove $((zx + $1)) $((zy + $2)) mousedown "$b"; shift 2; sleep 0.05
    while [ $# -gt 0 ]; do xdotool mousemove $((zx + $1)) $((zy + $2)); sleep 0.05; shift 2; done
    xdotool mouseup "$b"; sleep 0.15
}
# X delivers the clicks in order, so only the clipboard's answer is waited for.
copied() {
    xclip -selection clipboard </dev/null
    button Copy
    local text=
    for _ in $(seq 50); do
        text=$(xclip -selection clipboard -o 2>/dev/null) && [ -n "$text" ] && break
        sleep 0.1
    done
    printf '%s' "$text"
}
windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
wait_for() {  # wait_for COMMAND...: up to 5 s
    for _ in $(seq 50); do "$@" && return 0; sleep 0.1; done
    return 1
}

check "starts empty" "$(dots 55)" "$(copied)"

# Left drag along row 0 over cells 0..3, then down and out to the left on
# row 2: the grab keeps the moves, and -5 still falls in column 0.
drag 1 6 6 18 6 30 6 42 6 42 30 -5 30
check "left drag paints, also outside" ".w.....Y..$(dots 45)" "$(copied)"
# A right drag clears (1,0), paints nothing while outside (where -5 would
# fall in column 0), and clears (3,2) when it comes back in.
drag 3 18 6 -5 6 -5 30 42 30
check "right drag clears, not outside" ".g.....U..$(dots 45)" "$(copied)"

button Mirror
check "mirror" "$(printf '.%s%s%s' '..B' '...' '../')$(dots 45)" "$(copied)"
button Sdown
check "shift down" "$(printf '.%s%s%s%s' '...' '..B' '...' '../')$(dots 42)" "$(copied)"

red="kU$(dots 53)"
printf '%s' "$red" | xclip -selection clipboard; sleep 0.2
button Paste
check "paste a tag" "$red" "$(copied)"

printf '%s\r\n' "J$(dots 54)" | xclip -selection clipboard; sleep 0.2
button Paste
check "paste a tag with a line break" "J$(dots 54)" "$(copied)"

printf 'not a tag' | xclip -selection clipboard; sleep 0.2
before=$(windows '^Tessorin$')
button Paste
wait_for [ "$(windows '^Tessorin$')" -gt "$before" ]
after=$(windows '^Tessorin$')
check "a bad tag raises the message box" "$((before + 1))" "$after"
box=$(xdotool search --onlyvisible --name '^Tessorin$' | grep -v "^$win\$" | head -n 1)
[ -n "$box" ] && { xdotool windowfocus --sync "$box"; xdotool key Return; wait_for [ "$(windows '^Tessorin$')" -eq "$before" ]; }
check "the message box closes" "$before" "$(windows '^Tessorin$')"
check "a bad paste keeps the glyph" "J$(dots 54)" "$(copied)"

button Fill
button Save
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Save As$' | head -n 1)
[ -n "$dialog" ] && { xdotool windowfocus --sync "$dialog"; xdotool type --delay 10 "$work/full"; xdotool key Return; wait_for [ -s "$work/full.gly" ]; sleep 0.2; }
check "save adds .gly and writes tag and CR LF" "$(printf 'J%s\r\n' "$(printf 'z%.0s' $(seq 54))" | od -An -c)" "$(od -An -c "$work/full.gly" 2>/dev/null)"

button Clear
button Load
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Open$' | head -n 1)
[ -n "$dialog" ] && { xdotool windowfocus --sync "$dialog"; xdotool type --delay 10 "$work/full.gly"; xdotool key Return; wait_for [ "$(windows '^Open$')" -eq 0 ]; }
check "load it back" "J$(printf 'z%.0s' $(seq 54))" "$(copied)"

xdotool windowfocus --sync "$win"; xdotool key ctrl+q
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then
    check "ctrl+q closes the editor" "closed" "running"
else
    wait "$app_pid"; status=$?
    check "ctrl+q closes the editor cleanly" "0" "$status"
fi
[ "$failures" -eq 0 ] || { echo "--- editor output"; cat "$work/app.log"; }
echo "e2e: $failures failed"
[ "$failures" -eq 0 ]
