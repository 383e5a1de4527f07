#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A newcomer's first steps on a fresh copy of the source: `make run` with no
# display stops at the display, and what it built installs, with glyphtag
# doing what the README shows. Usage: fresh_run.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
source "$(dirname "$0")/../harness.sh"

# The files a clone would have, as they stand in the working tree.
copy=$work/tessorin
mkdir -p "$copy"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done | tar --null -T - -cf -) |
        tar -xf - -C "$copy"
else
    cp -r "$source_dir/." "$copy" && rm -rf "$copy"/build*
fi

failures=0
check() {  # check NAME EXPECTED ACTUAL
    if [ "$2" == "$3" ]; then echo "ok   $1"; else
        echo "FAIL $1"; echo "     expected: $2"; echo "     actual:   $3"; failures=$((failures + 1)); fi
}

env -u DISPLAY -u WAYLAND_DISPLAY make -C "$copy" run >"$work/run.log" 2>&1
check "make run stops at the display" \
    "tessorin: cannot open the window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)" \
    "$(grep '^tessorin:' "$work/run.log" | tail -n 1)"
cmake --install "$copy/build" --prefix "$work/prefix" >"$work/install.log" 2>&1
check "what make run built installs" "0" "$?"
for file in bin/tessorin bin/glyphtag share/man/man1/tessorin.1.gz share/man/man1/glyphtag.1.gz; do
    check "installed: $file" "yes" "$([ -s "$work/prefix/$file" ] && echo yes)"
done
bash "$(dirname "$0")/../glyphtag/readme.sh" "$copy" "$work/prefix/bin/glyphtag"
check "the README's glyphtag lines, installed" "0" "$?"
[ "$failures" -eq 0 ] || { echo "--- make run"; tail -n 20 "$work/run.log"; cat "$work/install.log"; }
[ "$failures" -eq 0 ]
