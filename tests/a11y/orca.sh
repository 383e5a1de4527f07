#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a blind user hears: Orca itself on a private session bus with the
# AT-SPI bus, speaking through speech-dispatcher's dummy output, while the
# real editor is driven with real keys. What Orca spoke is read from its
# debug log. Usage: orca.sh TESSORIN
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
app=$1

if [ -z "${ORCA_INSIDE:-}" ]; then
    # make test installs all of these: without one the test fails, loudly.
    for tool in Xvfb dbus-run-session xdotool orca speech-dispatcher /usr/libexec/at-spi-bus-launcher; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed, so Orca cannot be heard"; exit 1; }
    done
    ORCA_INSIDE=1 exec dbus-run-session -- bash "$0" "$@"
fi

source "$here/../harness.sh"
start_xvfb

# The dummy output module takes the speech; Orca's own settings start from
# its defaults, in the scratch folder, not the user's.
export HOME="$work/home" XDG_DATA_HOME="$work/data"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher"
printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n' >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"

start_atspi_bus || { echo "FAIL: the AT-SPI bus did not start"; cat "$work/bus.log"; exit 1; }

log=$work/orca.log
orca --replace --debug-file="$log" >"$work/orca.out" 2>&1 &
pids+=($!)
# What Orca said since line FROM of its log, one utterance a line.
heard() { tail -n +"$1" "$log" 2>/dev/null | sed -n "s/.*SPEECH OUTPUT: '\(.*\)' *{'established.*/\1/p"; }
said() { heard 1 | grep -qE "$1"; }
WAIT_SECONDS=30 wait_for said '^Screen reader on' ||
    { echo "FAIL: Orca did not start"; cat "$work/orca.out"; tail -n 20 "$log" 2>/dev/null; exit 1; }

QT_QPA_PLATFORM=xcb "$app" >"$work/app.log" 2>&1 &
pids+=($!)
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Untitled' | head -n 1)
[ -n "$win" ] || { echo "FAIL: the window did not appear"; cat "$work/app.log"; exit 1; }
failures=0
# Orca writes its log in blocks: a Shift, which does nothing here, makes it
# write what it has. Only once a second, after the speech has had its time:
# a key in the middle of Orca's work can keep it from speaking.
polls=0
spoken() {
    heard "$1" | grep -qE "$2" && return 0
    polls=$((polls + 1))
    [ $((polls % 10)) -eq 0 ] && xdotool key --window "$win" shift
    return 1
}
xdotool windowfocus --sync "$win"
WAIT_SECONDS=15 wait_for spoken 1 "^Red slider" || { echo "FAIL: Orca did not speak the window"; heard 1; exit 1; }

# expect WHAT PATTERN KEY: KEY pressed, then PATTERN heard.
expect() {
    local what=$1 want=$2 key=$3
    from=$(($(wc -l <"$log") + 1))
    xdotool key --window "$win" "$key"
    if WAIT_SECONDS=10 wait_for spoken "$from" "$want"; then
        echo "ok   $what"
    else
        echo "FAIL $what: wanted /$want/, Orca said:"
        heard "$from" | sed 's/^/       /'
        failures=$((failures + 1))
    fi
}
# once WHAT: of the cells, only one was spoken since the last key.
once() {
    local cells
    cells=$(heard "$from" | grep -cE 'column [0-9]+, row [0-9]+')
    if [ "$cells" -eq 1 ]; then echo "ok   $1"; else
        echo "FAIL $1: $cells cells spoken"; heard "$from" | sed 's/^/       /'; failures=$((failures + 1)); fi
}

expect "Tab goes to the green slider" '^Green slider' Tab
expect "Tab goes to the blue slider" '^Blue slider' Tab
expect "Tab reaches the grid, a table" 'table with 18 rows 18 columns' Tab
expect "Right speaks the cell it comes to, with its state" '^column 1, row 0 check box not checked' Right
once "Right speaks that cell alone"
expect "Down speaks the cell below, not its row" '^column 1, row 1 check box not checked' Down
once "Down speaks that cell alone"
expect "Space speaks the new state" '^checked$' space
expect "Return on a set cell still speaks its state" 'checked' Return
expect "a Shift run speaks the cell it paints, painted" '^column 2, row 1 check box checked' shift+Right
once "the run speaks that cell alone"
expect "Ctrl+I says what it did, with the count" 'Inverted\. 322 of 324 pixels set' ctrl+i
expect "Undo says so, with the count" 'Undone\. 2 of 324 pixels set' ctrl+z
expect "Shift+Tab goes back to the blue slider" '^Blue slider' shift+Tab
expect "a slider's step speaks its level with its channel" 'Blue 1 of 3' Right

if [ "$failures" -ne 0 ]; then
    echo "--- editor output"; cat "$work/app.log"
    exit 1
fi
echo "PASS Orca heard every step"
