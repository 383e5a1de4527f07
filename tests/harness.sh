# SPDX-License-Identifier: MIT
# What the shell tests share, sourced by each: a scratch folder, every
# process they start ended by its id, waiting without sleeping blindly, and
# an X server of their own.
work=$(mktemp -d)
pids=()
stop_all() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
    pids=()
}
trap 'stop_all; rm -rf "$work"' EXIT
# Settings and caches (the file dialog's history, say) stay in the scratch
# folder: not the user's, and not shared by sessions that run at once.
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"

# wait_for COMMAND...: until it succeeds, for up to WAIT_SECONDS (5). The
# command runs anew each time: a "$(...)" in its words would be read once.
wait_for() {
    local tries=$(( ${WAIT_SECONDS:-5} * 10 ))
    for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.1; done
    return 1
}

# start_xvfb: an X server on a free display (SCREEN_SIZE, 1024x768), as DISPLAY, and a private
# XDG_RUNTIME_DIR beside it. Its framebuffer is the file
# $FRAMEBUFFER, in xwd format: what a monitor would show (screen_shot).
start_xvfb() {
    FRAMEBUFFER_DIR=$(mktemp -d "$work/framebuffer-XXXXXX")
    Xvfb -displayfd 3 -screen 0 "${SCREEN_SIZE:-1024x768}x24" -nolisten tcp -fbdir "$FRAMEBUFFER_DIR" \
        3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    wait_for [ -s "$work/display" ]
    export DISPLAY=":$(cat "$work/display")"
    rm -f "$work/display"
    # A display number comes free again when its server ends: the folder is
    # new for every server all the same.
    XDG_RUNTIME_DIR=$(mktemp -d "$work/runtime-XXXXXX")
    export XDG_RUNTIME_DIR
    FRAMEBUFFER=$FRAMEBUFFER_DIR/Xvfb_screen0
}

# start_openbox: a window manager on DISPLAY, waited for until it owns the
# screen's window manager selection; its first start on a machine busy with
# every other test may take a while.
# One that gave up on a new server, too busy to answer yet, is started again.
start_openbox() {
    local try
    for try in 1 2 3; do
        openbox >"$work/openbox.log" 2>&1 &
        pids+=($!)
        WAIT_SECONDS=20 wait_for bash -c "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || ! kill -0 $!" &&
            kill -0 $! 2>/dev/null && return 0
    done
    cat "$work/openbox.log"
    return 1
}

# start_atspi_bus: the accessibility bus on the session bus, waited for until
# it answers; fails, its log in $work/bus.log, when it does not.
start_atspi_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
    pids+=($!)
    WAIT_SECONDS=20 wait_for dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1
}

# screen_shot OUT.png: the screen from the framebuffer, with the pointer,
# which Xvfb draws into it, moved to the corner first.
screen_shot() {
    xdotool mousemove 0 0
    sleep 0.1
    convert "xwd:$FRAMEBUFFER" "$1"
}

# clip_put TEXT: TEXT on the clipboard, served by xclip. xclip's parent
# exits before its child claims the clipboard, so the claim is waited for:
# a Copy clicked in between would lose to it, and the clipboard stay stale.
clip_put() {
    printf '%s' "$1" | xclip -selection clipboard
    wait_for clip_holds "$1"
}
clip_holds() { cmp -s <(xclip -selection clipboard -o 2>/dev/null) <(printf '%s' "$1"); }

# windows NAME: how many visible windows have a name that matches NAME.
windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
# windows_are OP COUNT NAME: whether they number OP COUNT, as test's -eq,
# -gt...; for wait_for.
windows_are() { [ "$(windows "$3")" "$1" "$2" ]; }

# place WINDOW -> X Y W H: where a window's client area is on the screen, as
# X has it; a window manager's frame puts it elsewhere than the window asked.
place() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
                             /^  Width/{w=$2} /^  Height/{h=$2} END{print x, y, w, h}'
}
client_size() { place "$1" | cut -d' ' -f3-; }

# at_drawn_size WINDOW: the editor starts with 24-pixel cells where they fit
# its screen; Ctrl+0 gives it the layout as drawn, 12-pixel cells, waited
# for. MENU_H is then the height of its menu bar.
at_drawn_size() {
    xdotool windowfocus --sync "$1" key ctrl+0
    wait_for client_width_is "$1" 445
    MENU_H=$(( $(client_size "$1" | cut -d' ' -f2) - 281 ))
}
client_width_is() { [ "$(client_size "$1" | cut -d' ' -f1)" = "$2" ]; }
# controls WINDOW -> X Y: where the area under the menu bar, which the layout
# counts from, is on the screen.
controls() { local x y; read -r x y _ _ < <(place "$1"); echo "$x $((y + ${MENU_H:-0}))"; }
client_size_is() { [ "$(client_size "$1")" = "$2" ]; }
