#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the clipboard tests on Qt's X11 platform under an Xvfb of their own.
# Usage: clipboard.sh CLIPBOARD_TESTS
set -uo pipefail
for tool in Xvfb xclip; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/../harness.sh"
start_xvfb
QT_QPA_PLATFORM=xcb "$1" --gtest_brief=1 "${@:2}"
