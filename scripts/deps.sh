#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages of the named groups of scripts/packages.txt
# that are not yet installed; does nothing (and asks no server) when all of
# them are. Usage: deps.sh GROUP...
set -euo pipefail
list="$(dirname "$0")/packages.txt"

wanted=()
for group in "$@"; do
    while read -r name; do wanted+=("$name"); done < <(
        awk -v group="[$group]" '/^\[/ { on = ($0 == group); next } on && !/^#/ { for (i = 1; i <= NF; i++) print $i }' "$list")
done

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
if [ "$(id -u)" -eq 0 ]; then as_root=(); elif command -v sudo >/dev/null 2>&1; then as_root=(sudo); else as_root=(none); fi
updated=
install() {
    [ $# -eq 0 ] && return 0
    echo "Installing missing packages: $*"
    [ "${as_root[*]-}" = none ] && { echo "Need root (or sudo) to install: $*" >&2; exit 1; }
    export DEBIAN_FRONTEND=noninteractive
    [ -n "$updated" ] || { "${as_root[@]}" apt-get update; updated=1; }
    "${as_root[@]}" apt-get install -y --no-install-recommends "$@"
}

# Names tied to the compiler's version wait until the compiler is there.
plain=() versioned=()
for name in "${wanted[@]}"; do
    case $name in *@clang*) versioned+=("$name") ;; *) installed "$name" || plain+=("$name") ;; esac
done
install "${plain[@]+"${plain[@]}"}"
if [ ${#versioned[@]} -gt 0 ]; then
    major=$(clang --version 2>/dev/null | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)
    [ -n "$major" ] || { echo "clang is needed to name: ${versioned[*]}" >&2; exit 1; }
    missing=()
    for name in "${versioned[@]}"; do
        name=${name//@clang/$major}
        installed "$name" || missing+=("$name")
    done
    install "${missing[@]+"${missing[@]}"}"
fi
