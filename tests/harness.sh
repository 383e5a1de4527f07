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

# wait_for COMMAND...: until it succeeds, for up to WAIT_SECONDS (5).
wait_for() {
    local tries=$(( ${WAIT_SECONDS:-5} * 10 ))
    for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.1; done
    return 1
}

# start_xvfb: an X server on a free display, as DISPLAY, and a private
# XDG_RUNTIME_DIR beside it.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    wait_for [ -s "$work/display" ]
    export DISPLAY=":$(cat "$work/display")"
    rm -f "$work/display"
    # A display number comes free again when its server ends: the folder is
    # new for every server all the same.
    XDG_RUNTIME_DIR=$(mktemp -d "$work/runtime-XXXXXX")
    export XDG_RUNTIME_DIR
}
