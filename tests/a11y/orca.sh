#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a blind user hears: Orca itself on a private session bus with the
# AT-SPI bus, speaking through speech-dispatcher's dummy output, while the
# real editor is driven with keys as a keyboard sends them (XTEST). What
# Orca spoke is read from its debug log. Usage: orca.sh TESSORIN
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
app=$1

if [ -z "${ORCA_INSIDE:-}" ]; then
    # make test installs all of these: without one the test fails, loudly.
    for tool in Xvfb dbus-run-session xdotool xclip orca speech-dispatcher unshare /usr/libexec/at-spi-bus-launcher; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed, so Orca cannot be heard"; exit 1; }
    done
    # Orca's --replace ends every Orca of the user's on the machine: in a
    # process namespace of its own it sees none but its own, and the user's
    # screen reader goes on speaking.
    space=(unshare --pid --fork --mount-proc --kill-child)
    [ "$(id -u)" -eq 0 ] || space=(unshare --user --map-root-user --pid --fork --mount-proc --kill-child)
    "${space[@]}" true 2>/dev/null ||
        { echo "FAIL: no process namespace of the test's own (unshare), so Orca could end the user's"; exit 1; }
    ORCA_INSIDE=1 exec "${space[@]}" dbus-run-session -- bash "$0" "$@"
fi

source "$here/../harness.sh"
start_xvfb
# A window manager, as a desktop has: it gives the window back its focus
# when a dialog closes.
start_openbox || { echo "FAIL: openbox did not start"; exit 1; }

# The dummy output module takes the speech; Orca's own settings start from
# its defaults, in the scratch folder, not the user's.
export HOME="$work/home" XDG_DATA_HOME="$work/data"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher"
printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n' >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
# No echo of the keys typed: what is said of the editor is what is checked,
# and echoing every key of a path keeps Orca from answering Qt in time.
mkdir -p "$XDG_DATA_HOME/orca"
cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'JSON'
{"general": {"enableKeyEcho": false, "enableEchoByCharacter": false, "enableEchoByWord": false,
             "enableEchoBySentence": false, "profile": ["Default", "default"]},
 "keybindings": {}, "pronunciations": {},
 "profiles": {"default": {"profile": ["Default", "default"], "enableKeyEcho": false,
                          "enableEchoByCharacter": false, "enableEchoByWord": false}}}
JSON

start_atspi_bus || { echo "FAIL: the AT-SPI bus did not start"; cat "$work/bus.log"; exit 1; }

log=$work/orca.log
orca --replace --debug-file="$log" >"$work/orca.out" 2>&1 &
pids+=($!)
# What Orca said since line FROM of its log, one utterance a line.
# Keys echoed as typed (a Shift, say) are left out.
heard() {
    tail -n +"$1" "$log" 2>/dev/null | sed -n "s/.*SPEECH OUTPUT: '\(.*\)' *{'established.*/\1/p" |
        grep -vE '^((left|right) )?(shift|control|alt) *$|^space *$'
}
said() { heard 1 | grep -qE "$1"; }
# Whether Orca's log has a line matching PATTERN since line FROM.
logged() { tail -n +"$1" "$log" 2>/dev/null | grep -qE "$2"; }
WAIT_SECONDS=60 wait_for said '^Screen reader on' ||
    { echo "FAIL: Orca did not start"; cat "$work/orca.out"; tail -n 20 "$log" 2>/dev/null; exit 1; }

# A glyph file to load and save back.
printf 'kU%53s\n' '' | tr ' ' '.' >"$work/corner.gly"
# Started in the scratch folder, where the file dialog opens.
(cd "$work" && QT_QPA_PLATFORM=xcb exec "$app") >"$work/app.log" 2>&1 &
pids+=($!)
win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Untitled' | head -n 1)
[ -n "$win" ] || { echo "FAIL: the window did not appear"; cat "$work/app.log"; exit 1; }
failures=0
# Orca writes its log in blocks: a Shift, which does nothing here, makes it
# write what it has. Only once a second, after the speech has had its time:
# a key in the middle of Orca's work can keep it from speaking.
polls=0
spoken() {
    heard "$1" | grep -qE "$2" && return 0
    polls=$((polls + 1))
    [ $((polls % 10)) -eq 0 ] && xdotool key shift
    return 1
}
xdotool windowfocus --sync "$win"
WAIT_SECONDS=60 wait_for spoken 1 "^Red slider" || { echo "FAIL: Orca did not speak the window"; heard 1; exit 1; }

# expect WHAT PATTERN KEY...: the keys typed, then PATTERN heard.
expect() {
    local what=$1 want=$2
    shift 2
    from=$(($(wc -l <"$log") + 1))
    [ $# -gt 0 ] && xdotool key "$@"
    if WAIT_SECONDS=30 wait_for spoken "$from" "$want"; then
        echo "ok   $what"
    else
        echo "FAIL $what: wanted /$want/, Orca said:"
        heard "$from" | sed 's/^/       /'
        failures=$((failures + 1))
    fi
}
# also WHAT PATTERN: heard since the same keys as the last expect.
also() {
    if WAIT_SECONDS=30 wait_for spoken "$from" "$2"; then echo "ok   $1"; else
        echo "FAIL $1: wanted /$2/, Orca said:"; heard "$from" | sed 's/^/       /'; failures=$((failures + 1)); fi
}
# count WHAT PATTERN N: of what was heard since the last key, N lines match.
count() {
    local lines
    lines=$(heard "$from" | grep -cE "$2")
    if [ "$lines" -eq "$3" ]; then echo "ok   $1"; else
        echo "FAIL $1: $lines lines, not $3"; heard "$from" | sed 's/^/       /'; failures=$((failures + 1)); fi
}

from=1
also "the window is heard with the program's name" 'Tessorin'
expect "Tab goes to the green slider" '^Green slider' Tab
expect "Tab goes to the blue slider" '^Blue slider' Tab
also "which tells its channel and range" 'Blue level of the colour, 0 to 3'
expect "a slider's step is heard as its level" '^1$' Right
also "and the colour it makes, as picked" 'Colour 1: red 0, green 0, blue 1'
count "the level is heard once" '(^|[^a-z])1($|[^0-9])' 2
expect "Tab reaches the grid and names the cell" '^row 1, column 1 check box not checked' Tab
expect "the first Space is heard" '^checked$' space
expect "an arrow at the edge says so" 'Edge' Up
expect "Right speaks the cell it comes to, from 1, with its state" '^row 1, column 2 check box not checked' Right
count "Right speaks that cell alone" 'row [0-9]+, column [0-9]+' 1
expect "Down speaks the cell below, not its row" '^row 2, column 2 check box not checked' Down
count "Down speaks that cell alone" 'row [0-9]+, column [0-9]+' 1
expect "Return on a set cell still speaks its state" 'checked' Return
expect "a Shift run speaks the cell it paints, painted" '^row 2, column 3 check box checked' shift+Right
count "the run speaks that cell alone" 'row [0-9]+, column [0-9]+' 1
expect "Ctrl+I says what it did, with the count" 'Inverted\. 321 of 324 pixels set' ctrl+i
expect "Undo says so, with the count" 'Undone\. 3 of 324 pixels set' ctrl+z
expect "Copy says so" 'Copied' ctrl+c
expect "Paste says so, with the count" 'Pasted\. 3 of 324 pixels set' ctrl+v
expect "Open asks for the file" 'dialog' ctrl+o
from=$(($(wc -l <"$log") + 1))
xdotool type --delay 20 corner.gly
# Return once Orca has taken in the typing, the caret after the tenth
# character: a reader that far behind is in a flood, and in one it drops
# every notice, as it would for a user typing ahead of it.
WAIT_SECONDS=30 wait_for logged "$from" 'Dequeued object:text-caret-moved \[text \| [^]]*\] \(10,'
expect "Load says what it opened, with the count" 'Opened corner\.gly\. 1 of 324 pixels set' Return
also "back in the grid, its cell is heard" '^row 2, column 3 check box not checked'
expect "Save says what it saved" 'Saved corner\.gly' ctrl+s
clip_put hello
expect "a refused paste is told in a message" 'Glyph tag not equal to 55 bytes \(5\)' ctrl+v
expect "back from the message, the cell is heard" '^row 2, column 3 check box not checked' Return

if [ "$failures" -ne 0 ]; then
    echo "--- editor output"; cat "$work/app.log"
    exit 1
fi
echo "PASS Orca heard every step"
