#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The editor on a Wayland desktop, natively: a headless Weston, Qt's Wayland
# platform, and the protocol traffic to show that the window came up.
# Usage: wayland.sh TESSORIN
set -uo pipefail
app=$1
command -v weston >/dev/null || { echo "SKIP: weston is not installed"; exit 77; }

source "$(dirname "$0")/../harness.sh"
WAIT_SECONDS=10
failures=0
passed=0
check() {  # check NAME EXPECTED ACTUAL
    if [ "$2" == "$3" ]; then passed=$((passed + 1)); echo "ok   $1"
    else failures=$((failures + 1)); echo "FAIL $1"; echo "     expected: $2"; echo "     actual:   $3"; fi
}

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY
weston --backend=headless-backend.so --socket=tessorin-test --idle-time=0 >"$work/weston.log" 2>&1 &
pids+=($!)
wait_for [ -S "$XDG_RUNTIME_DIR/tessorin-test" ] || { echo "SKIP: weston did not start"; cat "$work/weston.log"; exit 77; }

WAYLAND_DISPLAY=tessorin-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$app" >"$work/app.out" 2>"$work/app.log" &
app_pid=$!
pids+=($app_pid)
app_id() { grep -q 'xdg_toplevel@[0-9]*\.set_app_id("org.tessorin.Tessorin")' "$work/app.log"; }
# A buffer attached to a surface, then that surface committed.
painted() {
    awk '/ -> wl_surface@[0-9]+\.attach\(wl_buffer@/ { match($0, /wl_surface@[0-9]+/); s[substr($0, RSTART, RLENGTH)] = 1 }
         / -> wl_surface@[0-9]+\.commit\(\)/ { match($0, /wl_surface@[0-9]+/); if (s[substr($0, RSTART, RLENGTH)]) found = 1 }
         END { exit !found }' "$work/app.log"
}
wait_for app_id
check "the window says it is org.tessorin.Tessorin" "yes" "$(app_id && echo yes || echo no)"
wait_for painted
check "the window commits a drawn buffer" "yes" "$(painted && echo yes || echo no)"
sleep 2
check "the editor stays up" "running" "$(kill -0 "$app_pid" 2>/dev/null && echo running || echo gone)"
check "it runs on Wayland, not X" "0" "$(grep -c 'xcb' "$work/app.log")"
kill -TERM "$app_pid"
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then
    check "SIGTERM ends the editor" "ended" "running"
else
    wait "$app_pid"; status=$?
    check "SIGTERM ends the editor cleanly" "0" "$status"
fi
[ "$failures" -eq 0 ] || { echo "--- editor output"; grep -v '^\[' "$work/app.log" | tail -20; }
echo "wayland: $passed passed, $failures failed"
[ "$failures" -eq 0 ]
