#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What `make package` would do, without doing it: install only the run and
# package groups, and build without tests or benchmarks.
# Usage: package_target.sh SOURCE_DIR
set -uo pipefail
plan=$(make -n -C "$1" package BUILD_DIR=/nonexistent 2>&1)
failures=0
expect() {  # expect NAME PATTERN: the plan has a line like it
    if grep -qE -- "$2" <<<"$plan"; then echo "ok   $1"; else echo "FAIL $1"; failures=$((failures + 1)); fi
}
refuse() {  # refuse NAME PATTERN: no line like it
    if grep -qE -- "$2" <<<"$plan"; then echo "FAIL $1"; failures=$((failures + 1)); else echo "ok   $1"; fi
}
expect "installs the run and package groups" 'scripts/deps.sh run package$'
refuse "installs no test tools" 'deps.sh .*test'
expect "configures without tests" '-DBUILD_TESTING=OFF'
expect "configures without benchmarks" '-DTESSORIN_BUILD_BENCH=OFF'
refuse "configures nothing with tests" '-DBUILD_TESTING=ON'
expect "packs" 'cpack'
[ "$failures" -eq 0 ] || { echo "--- plan"; echo "$plan"; }
[ "$failures" -eq 0 ]
