#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every fuzz target for SECONDS each, side by side, from the seed corpus
# in fuzz/corpus (new inputs go to a scratch folder, not into the repo).
# Usage: fuzz.sh BUILD_DIR SECONDS
set -uo pipefail
build=$1
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The tests' list of leaks inside system libraries: a text in a face not
# named makes fontconfig keep what it found.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

declare -A corpus=([FuzzTag]=tag [FuzzFirstLine]=first_line [FuzzPicture]=picture)
pids=()
for target in "${!corpus[@]}"; do
    mkdir -p "$scratch/$target"
    "$build/fuzz/$target" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
        -artifact_prefix="$scratch/$target-" \
        "$scratch/$target" "$root/fuzz/corpus/${corpus[$target]}" >"$scratch/$target.log" 2>&1 &
    pids+=("$!:$target")
done

failed=0
passed=0
for entry in "${pids[@]}"; do
    pid=${entry%%:*}; target=${entry#*:}
    if wait "$pid"; then
        passed=$((passed + 1))
        echo "fuzz $target: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$scratch/$target.log" | grep -o '[0-9]*$') runs, no fault"
    else
        echo "fuzz $target: FAILED"; tail -n 40 "$scratch/$target.log"
        for crash in "$scratch/$target"-*; do [ -e "$crash" ] && { echo "input:"; od -c "$crash" | head -n 20; }; done
        failed=$((failed + 1))
    fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
