#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the glyphtag lines of the README as written, from the top of a copy
# of the source tree's examples: each must succeed. Usage: readme.sh SOURCE GLYPHTAG
set -uo pipefail
source_dir=$1
tool_dir=$(dirname "$2")
source "$(dirname "$0")/../harness.sh"
cp -r "$source_dir/examples" "$work/"
cd "$work" || exit 1
export PATH="$tool_dir:$PATH"
lines=$(sed -n '/^## glyphtag/,/^## /p' "$source_dir/README.md" | sed -n 's/^    \(glyphtag .*\)$/\1/p')
[ -n "$lines" ] || { echo "FAIL no glyphtag lines in the README"; exit 1; }
failures=0
while IFS= read -r line; do
    if bash -c "$line" >"$work/out.txt" 2>&1; then
        echo "ok   $line"
    else
        echo "FAIL $line"; cat "$work/out.txt"; failures=$((failures + 1))
    fi
done <<<"$lines"
[ "$failures" -eq 0 ]
