#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The editor as a German and a French user start it: LANG set, under a window
# manager, on a private session bus with the AT-SPI bus. What it says is read
# over AT-SPI and checked against the catalogues by language_check.py.
# SHOTS=DIR keeps the screenshots there.
# Usage: language.sh TESSORIN CATALOGUE_SOURCES
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
app=$1
sources=$2
python=/usr/bin/python3  # the system's, which has pyatspi

if [ -z "${LANGUAGE_INSIDE:-}" ]; then
    for tool in Xvfb openbox dbus-run-session xdotool xclip xwininfo convert localedef locale \
                /usr/lib/qt6/bin/lconvert /usr/libexec/at-spi-bus-launcher; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
    done
    "$python" -c 'import pyatspi' 2>/dev/null || { echo "FAIL: pyatspi is not installed"; exit 1; }
    LANGUAGE_INSIDE=1 exec dbus-run-session -- bash "$0" "$@"
fi

source "$here/../harness.sh"
shots=${SHOTS:-$work/shots}
mkdir -p "$shots"

# The C library's locales, made in the scratch folder where the system has
# none: LOCPATH then holds both, since it replaces the system's folder.
if ! { locale -a | grep -qix 'de_DE.utf8' && locale -a | grep -qix 'fr_FR.utf8'; }; then
    mkdir -p "$work/locales"
    for name in de_DE fr_FR; do
        localedef -i "$name" -f UTF-8 "$work/locales/$name.UTF-8" >"$work/localedef.log" 2>&1 ||
            { echo "FAIL: could not generate $name.UTF-8"; cat "$work/localedef.log"; exit 1; }
    done
    export LOCPATH=$work/locales
fi

start_xvfb
start_openbox || { echo "FAIL: openbox did not start"; exit 1; }
start_atspi_bus || { echo "FAIL: the AT-SPI bus did not start"; cat "$work/bus.log"; exit 1; }

status=0
for name in de_DE fr_FR; do
    language=${name%_*}
    echo "--- $name.UTF-8"
    /usr/lib/qt6/bin/lconvert -i "/usr/share/qt6/translations/qtbase_$language.qm" -o "$work/qtbase_$language.ts" ||
        { echo "FAIL: Qt's $language catalogue is not installed"; exit 1; }
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$name.UTF-8" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "$app" >"$work/app-$language.log" 2>&1 &
    pid=$!
    pids+=($pid)
    win=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name . | head -n 1)
    [ -n "$win" ] || { echo "FAIL the window did not appear"; cat "$work/app-$language.log"; exit 1; }
    at_drawn_size "$win"
    LANGUAGE_WINDOW=$win LANGUAGE_SHOTS=$shots FRAMEBUFFER=$FRAMEBUFFER \
        "$python" "$here/language_check.py" "$language" "$sources/tessorin_$language.ts" "$work/qtbase_$language.ts" ||
        { status=1; echo "--- editor output"; cat "$work/app-$language.log"; }
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
done
exit "$status"
