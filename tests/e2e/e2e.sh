#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drives the real editor on a real X server as a user does: mouse, keys, the
# system clipboard, the file dialogs and the message boxes. The whole session
# runs twice: on a bare X server, and under a window manager (openbox), as on
# a desktop. Usage: e2e.sh TESSORIN GLYPHTAG
set -uo pipefail

app=$1
glyphtag=$2
for tool in Xvfb xdotool xclip xwininfo convert compare; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

source "$(dirname "$0")/../harness.sh"

failures=0
mode=
check() {  # check NAME EXPECTED ACTUAL
    if [ "$2" == "$3" ]; then
        echo "ok   [$mode] $1"
    else
        echo "FAIL [$mode] $1"; echo "     expected: $2"; echo "     actual:   $3"
        echo "     windows:  $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | paste -sd '|')"
        failures=$((failures + 1))
    fi
}
dots() { printf '%*s' "$1" '' | tr ' ' '.'; }
# The main window's title as X has it, WM_NAME: the file and its mark.
title() { xprop -id "$win" WM_NAME 2>/dev/null | sed -n 's/^WM_NAME([A-Z_]*) = "\(.*\)"$/\1/p'; }
zs() { printf 'z%.0s' $(seq "$1"); }

crop() {  # crop SHOT X Y W H OUT
    convert "$1" -crop "$4x$5+$2+$3" +repage "$6"
}

session() {
    mode=$1
    local wm=$2
    start_xvfb
    if [ "$wm" = openbox ]; then
        command -v openbox >/dev/null || { echo "SKIP: openbox is not installed"; exit 77; }
        start_openbox
    fi

    QT_QPA_PLATFORM=xcb "$app" >"$work/app.log" 2>&1 &
    local app_pid=$!
    pids+=($app_pid)
    win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Untitled' | head -n 1)
    [ -n "$win" ] || { echo "FAIL [$mode] the window did not appear"; cat "$work/app.log"; failures=$((failures + 1)); stop_all; return; }
    sleep 0.5
    at_drawn_size "$win"
    read -r wx wy < <(controls "$win")

    # Clicks on controls by their place in the window.
    click() { xdotool mousemove $((wx + $1)) $((wy + $2)) click 1; sleep 0.15; }
    button() {
        case $1 in
            Load) click 348 28 ;; Save) click 412 28 ;; Clear) click 348 196 ;; Fill) click 412 196 ;;
            Copy) click 348 236 ;; Paste) click 412 236 ;; Mirror) click 280 136 ;; Invert) click 280 112 ;;
            Sdown) click 280 88 ;;
        esac
    }
    # The zoom image sits at (17, 24) in the window; cells are 12 pixels.
    zx=$((wx + 17)); zy=$((wy + 24))
    drag() {  # drag BUTTON then x y pairs in zoom coordinates
        local b=$1; shift
        xdotool mousemove $((zx + $1)) $((zy + $2)) mousedown "$b"; shift 2; sleep 0.05
        while [ $# -gt 0 ]; do xdotool mousemove $((zx + $1)) $((zy + $2)); sleep 0.05; shift 2; done
        xdotool mouseup "$b"; sleep 0.15
    }
    # X delivers the clicks in order, so only the clipboard's answer is
    # waited for: anything but the stand-in put there before the click.
    copied() {
        local before="(not copied yet)"
        clip_put "$before"
        button Copy
        local text=
        for _ in $(seq 100); do
            text=$(xclip -selection clipboard -o 2>/dev/null) && [ -n "$text" ] && [ "$text" != "$before" ] && break
            sleep 0.1
        done
        printf '%s' "$text"
    }
    # Answers the file dialog NAME with PATH, as a user types it. A window
    # manager may take a moment to give a new window the keyboard, and keys
    # sent before then are lost, so the whole name is typed again while the
    # dialog stays up.
    answer_dialog() {  # answer_dialog NAME PATH
        local dialog
        dialog=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
        [ -n "$dialog" ] || return 1
        for _ in 1 2 3; do
            timeout 3 xdotool windowactivate --sync "$dialog" 2>/dev/null || timeout 3 xdotool windowfocus --sync "$dialog"
            sleep 0.2
            xdotool key ctrl+a; xdotool type --delay 10 "$2"; sleep 0.2; xdotool key Return
            WAIT_SECONDS=10 wait_for windows_are -eq 0 "^$1\$" && return 0
        done
        return 1
    }
    # Keys to the window itself: a dialog just closed may have had the focus.
    window_key() { xdotool windowfocus --sync "$win" 2>/dev/null; sleep 0.1; xdotool key "$@"; }
    cancel_dialog() {  # cancel_dialog NAME: Escape, as a user would
        local dialog
        dialog=$(xdotool search --onlyvisible --name "^$1\$" | head -n 1)
        for _ in 1 2 3; do
            timeout 3 xdotool windowactivate --sync "$dialog" 2>/dev/null || timeout 3 xdotool windowfocus --sync "$dialog"
            sleep 0.2; xdotool key Escape
            WAIT_SECONDS=5 wait_for windows_are -eq 0 "^$1\$" && return 0
        done
        return 1
    }
    # A message box is up: it is drawn on screen (text and OK button, not
    # one flat colour), lies over the window, and KEY (Return) closes it.
    # Boxes are titled Tessorin alone; the window names its glyph's file.
    message_box() {  # message_box NAME [KEY]
        local key=${2:-Return}
        WAIT_SECONDS=10 wait_for windows_are -gt 0 '^Tessorin$'
        if [ "$(windows '^Tessorin$')" -lt 1 ]; then
            check "$1 raises a message box" "1" "$(windows '^Tessorin$')"
            return
        fi
        local box
        box=$(xdotool search --onlyvisible --name '^Tessorin$' | head -n 1)
        sleep 0.5
        local bx by bw bh
        read -r bx by bw bh < <(place "$box")
        screen_shot "$work/shot.png"
        crop "$work/shot.png" "$bx" "$by" "$bw" "$bh" "$work/box.png"
        cp "$work/box.png" "$work/box-$mode-${1// /-}.png"
        # Face, text and the button's frame and icon: dozens of colours.
        local colours
        colours=$(convert "$work/box.png" -format '%k' info:)
        check "$1: the box is drawn on screen" "drawn" "$([ "$colours" -ge 8 ] && echo drawn || echo "$colours colour(s)")"
        local px py ww wh
        read -r px py ww wh < <(place "$win")
        local dx=$((bx + bw / 2 - px - ww / 2)) dy=$((by + bh / 2 - py - wh / 2))
        check "$1: the box is centred over the window" "yes" \
            "$([ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] && echo yes || echo "off by $dx, $dy")"
        xdotool windowfocus --sync "$box" 2>/dev/null; xdotool key "$key"
        wait_for windows_are -eq 0 '^Tessorin$'
        check "$1: $key closes the box" "0" "$(windows '^Tessorin$')"
    }

    check "starts empty" "$(dots 55)" "$(copied)"

    # Left drag along row 0 over cells 0..3, then down two rows at once, and
    # out to the left on row 2: the grab keeps the moves, -5 still falls in
    # column 0, and the cells between two positions are painted too.
    drag 1 6 6 18 6 30 6 42 6 42 30 -5 30
    check "left drag paints, also outside" ".w..2..w..$(dots 45)" "$(copied)"
    # A right drag clears (1,0), paints nothing while outside (where -5 would
    # fall in column 0), and clears (3,2) alone when it comes back in.
    drag 3 18 6 -5 6 -5 30 42 30
    check "right drag clears, not outside" ".g..2..s..$(dots 45)" "$(copied)"

    button Mirror
    check "mirror" "$(printf '.%s%s%s' '..B' '..6' '..5')$(dots 45)" "$(copied)"
    button Sdown
    check "shift down" "$(printf '.%s%s%s%s' '...' '..B' '..6' '..5')$(dots 42)" "$(copied)"

    # What each change repainted is on screen: the preview reads back as the
    # glyph, and the centre of each zoom cell is the preview's pixel.
    screen_shot "$work/shot.png"
    crop "$work/shot.png" $((wx + 261)) $((wy + 24)) 18 18 "$work/preview.png"
    crop "$work/shot.png" "$zx" "$zy" 216 216 "$work/zoom.png"
    convert "$work/zoom.png" -sample 18x18 "$work/cells.png"
    check "the preview on screen" "$(printf '.%s%s%s%s' '...' '..B' '..6' '..5')$(dots 42)" \
        "$("$glyphtag" from-image "$work/preview.png" 2>&1)"
    check "the zoom grid on screen" "0" "$(compare -metric AE "$work/cells.png" "$work/preview.png" null: 2>&1)"

    # A right press on the frame beside the grid, dragged in, clears.
    button Fill
    drag 3 -4 6 6 6 18 6
    check "right drag from beside the grid clears once in" ".D$(zs 53)" "$(copied)"
    # A left press there captures the mouse: dragged in, it paints nothing.
    button Clear
    drag 1 -4 6 6 6 18 6
    check "left drag from beside the grid paints nothing" "$(dots 55)" "$(copied)"

    # Return on the focused button clicks it: Invert, then Return inverts back.
    button Invert
    xdotool key Return; sleep 0.2
    check "Return clicks the focused button" "$(dots 55)" "$(copied)"

    # At start the red slider had the focus; after a click elsewhere it looks
    # like the green one.
    button Clear
    sleep 0.3
    screen_shot "$work/shot.png"
    crop "$work/shot.png" $((wx + 360)) $((wy + 72)) 49 25 "$work/red.png"
    crop "$work/shot.png" $((wx + 360)) $((wy + 104)) 49 25 "$work/green.png"
    check "one control looks focused after a click" "0" "$(compare -metric AE "$work/red.png" "$work/green.png" null: 2>&1)"

    red="kU$(dots 53)"
    clip_put "$red"
    button Paste
    check "paste a tag" "$red" "$(copied)"

    clip_put "J$(dots 54)"$'\r\n'
    button Paste
    check "paste a tag with a line break" "J$(dots 54)" "$(copied)"

    clip_put "$(dots 54)"
    button Paste
    message_box "rejected paste"
    check "a bad paste keeps the glyph" "J$(dots 54)" "$(copied)"

    button Fill
    button Save
    answer_dialog 'Save As' "$work/full-$mode" && wait_for [ -s "$work/full-$mode.gly" ]
    check "save adds .gly and writes tag and CR LF" "$(printf 'J%s\r\n' "$(zs 54)" | od -An -c)" "$(od -An -c "$work/full-$mode.gly" 2>/dev/null)"

    # The glyph has its file now: Save As asks for another.
    window_key ctrl+shift+s
    answer_dialog 'Save As' "$work/no-such-folder/glyph.gly"
    message_box "failed save"
    check "the title names the glyph's file" "full-$mode.gly — Tessorin" "$(title)"

    # Saving over another file asks; No goes back to the dialog.
    printf 'someone else'"'"'s\r\n' >"$work/other-$mode.gly"
    window_key ctrl+shift+s
    answer_dialog 'Save As' "$work/other-$mode.gly"
    message_box "replacing another file" Escape
    WAIT_SECONDS=10 wait_for windows_are -eq 1 '^Save As$'
    check "No goes back to the dialog" "1" "$(windows '^Save As$')"
    cancel_dialog 'Save As'
    check "and leaves the other file as it was" "someone else's" "$(tr -d '\r' <"$work/other-$mode.gly")"

    button Clear
    button Load
    answer_dialog Open "$work/full-$mode.gly"
    check "load it back" "J$(zs 54)" "$(copied)"

    printf 'not a tag\r\n' >"$work/bad-$mode.gly"
    button Load
    answer_dialog Open "$work/bad-$mode.gly"
    message_box "rejected load"
    check "a bad file keeps the glyph" "J$(zs 54)" "$(copied)"

    # A glyph painted and saved with the keyboard alone: Shift+Tab from
    # Clear reaches the grid, whose cursor then shows.
    button Clear
    xdotool key shift+Tab ctrl+Home Return Right Right space keydown shift key Down Down keyup shift
    sleep 0.3
    screen_shot "$work/shot.png"
    pixel() { convert "$work/shot.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6; }
    local cx=$((zx + 2 * 12)) cy=$((zy + 2 * 12))
    check "the cursor shows on its cell, dark and light rings" "000000 FFFFFF 000000" \
        "$(pixel "$cx" "$cy") $(pixel $((cx + 1)) $((cy + 1))) $(pixel $((cx + 2)) $((cy + 2)))"
    cp "$work/shot.png" "$work/box-$mode-keyboard-cursor.png"
    window_key ctrl+shift+s
    answer_dialog 'Save As' "$work/keys-$mode" && wait_for [ -s "$work/keys-$mode.gly" ]
    check "painted and saved with keys alone" "Jc..6..6..$(dots 45)" "$(head -c 55 "$work/keys-$mode.gly" 2>/dev/null)"

    # Copy offers the picture too: another program reads it as the PNG
    # glyphtag renders of the same tag, pixel for pixel.
    copied >/dev/null
    xclip -selection clipboard -t image/png -o >"$work/pasted-$mode.png" 2>/dev/null
    "$glyphtag" render "Jc..6..6..$(dots 45)" -o "$work/rendered-$mode.png"
    check "Copy's picture, read by another program" "0" \
        "$(compare -metric AE "$work/pasted-$mode.png" "$work/rendered-$mode.png" null: 2>&1)"

    # Ctrl+Z after a Clear brings the painting back.
    button Clear
    drag 1 6 6 18 6 18 18
    local painted
    painted=$(copied)
    button Clear
    xdotool key ctrl+z; sleep 0.2
    check "ctrl+z undoes a Clear" "$painted" "$(copied)"
    xdotool key ctrl+shift+z; sleep 0.2
    check "ctrl+shift+z redoes it" "J$(dots 54)" "$(copied)"

    # Closing unsaved work asks; Escape cancels and keeps the window.
    button Invert
    xdotool windowfocus --sync "$win"; xdotool key ctrl+q
    message_box "close with unsaved work" Escape
    check "cancel keeps the editor" "running" "$(kill -0 "$app_pid" 2>/dev/null && echo running)"
    # Once saved, Ctrl+Q below closes without a question.
    window_key ctrl+shift+s
    answer_dialog 'Save As' "$work/kept-$mode" && wait_for [ -s "$work/kept-$mode.gly" ]
    check "the saved glyph" "J$(zs 54)" "$(head -c 55 "$work/kept-$mode.gly" 2>/dev/null)"

    xdotool windowfocus --sync "$win"; xdotool key ctrl+q
    for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$app_pid" 2>/dev/null; then
        check "ctrl+q closes the editor" "closed" "running"
    else
        wait "$app_pid"; local status=$?
        check "ctrl+q closes the editor cleanly" "0" "$status"
    fi
    [ "$failures" -eq 0 ] || { echo "--- editor output"; cat "$work/app.log"; }
    stop_all
}

session bare none
session wm openbox

# A file from the command line is the glyph's file: painted, Ctrl+S writes
# it at once, and the title shows the unsaved mark until then.
mode=own-file
start_xvfb
start_openbox
printf 'kU%s\r\n' "$(dots 53)" >"$work/smiley.gly"
QT_QPA_PLATFORM=xcb "$app" "$work/smiley.gly" >"$work/app.log" 2>&1 &
pids+=($!)
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^smiley.gly' | head -n 1)
check "the window opens titled by its file, and the program" "smiley.gly — Tessorin" "$(title)"
sleep 0.5
at_drawn_size "$win"
read -r wx wy < <(controls "$win")
xdotool mousemove $((wx + 17 + 12 * 5 + 6)) $((wy + 24 + 6)) click 1
wait_for bash -c "xprop -id $win WM_NAME | grep -qF 'smiley.gly*'"
check "painted, the title has the mark" "smiley.gly* — Tessorin" "$(title)"
screen_shot "$work/box-$mode-title-unsaved.png"
xdotool key ctrl+s
wait_for bash -c "! grep -q '^kU\.\.\.' '$work/smiley.gly'"
check "ctrl+s writes the file at once" "kV$(dots 53)" "$(head -c 55 "$work/smiley.gly")"
sleep 0.5
check "with no dialog" "0" "$(windows '^Save As$')"
check "and the mark goes" "smiley.gly — Tessorin" "$(title)"
screen_shot "$work/box-$mode-title-saved.png"
stop_all

# A file from the command line that cannot be opened is told in a box over
# the window, and on standard error.
mode=missing
start_xvfb
start_openbox
QT_QPA_PLATFORM=xcb "$app" "$work/missing.gly" >"$work/app.log" 2>&1 &
pids+=($!)
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Untitled' | head -n 1)
read -r wx wy < <(controls "$win")
message_box "a missing file from the command line"
check "and on standard error" "tessorin: $work/missing.gly: No such file or directory" "$(head -n 1 "$work/app.log")"
stop_all
if [ -n "${E2E_KEEP:-}" ]; then cp "$work"/box-*.png "$E2E_KEEP"/ 2>/dev/null; fi
echo "e2e: $failures failed"
[ "$failures" -eq 0 ]
