#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs into a staging folder and checks what a desktop finds there: the
# entry claims glyph files, and opening one starts the editor showing it.
# Then builds the Debian package, has lintian judge it and looks inside.
# Usage: install_test.sh BUILD_DIR
set -uo pipefail
build=$(realpath "$1")
for tool in desktop-file-validate appstreamcli update-mime-database update-desktop-database xdg-mime \
            cpack dpkg-deb lintian Xvfb xdotool xclip; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/../harness.sh"
stage=$work
failures=0
passed=0
ok() { passed=$((passed + 1)); echo "ok   $1"; }
fail() { failures=$((failures + 1)); echo "FAIL $1"; }
expect() { if eval "$2"; then ok "$1"; else fail "$1"; fi; }

DESTDIR="$stage/root" cmake --install "$build" --prefix /usr >"$stage/install.log" 2>&1 || { cat "$stage/install.log"; exit 1; }
root=$stage/root/usr
id=org.tessorin.Tessorin

for f in bin/tessorin bin/glyphtag share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/mime/packages/$id.xml share/icons/hicolor/scalable/apps/$id.svg \
         share/man/man1/tessorin.1.gz share/man/man1/glyphtag.1.gz share/doc/tessorin/copyright \
         share/tessorin/translations/tessorin_de.qm share/tessorin/translations/tessorin_fr.qm; do
    expect "installs $f" "[ -s '$root/$f' ]"
done
for size in 16 32 48 64 128 256; do
    png=$root/share/icons/hicolor/${size}x${size}/apps/$id.png
    # Width and height stand in the PNG header at bytes 16 to 23.
    dims=$(od -An -tu1 -j16 -N8 "$png" 2>/dev/null | tr -s ' ')
    expect "icon ${size}x$size" "[ '$dims' == ' 0 0 $((size / 256)) $((size % 256)) 0 0 $((size / 256)) $((size % 256))' ]"
    expect "glyph file icon ${size}x$size" "[ -s '$root/share/icons/hicolor/${size}x${size}/mimetypes/application-x-tessorin-glyph.png' ]"
done
expect "the desktop entry is valid" "desktop-file-validate '$root/share/applications/$id.desktop'"
expect "the desktop entry claims glyph files" "grep -q '^MimeType=application/x-tessorin-glyph;' '$root/share/applications/$id.desktop'"
expect "the metainfo is valid" "appstreamcli validate --no-net '$root/share/metainfo/$id.metainfo.xml' >/dev/null"
expect "the metainfo carries this version" "grep -q 'release version=\"$("$root/bin/tessorin" --version | cut -d' ' -f2)\"' '$root/share/metainfo/$id.metainfo.xml'"
expect "both programs report one version" "[ \"\$('$root/bin/tessorin' --version | cut -d' ' -f2)\" = \"\$('$root/bin/glyphtag' --version | cut -d' ' -f2)\" ]"
# By hand, without DESTDIR, the caches come up to date as well.
cmake --install "$build" --prefix "$stage/by-hand" >"$stage/by-hand.log" 2>&1 || { cat "$stage/by-hand.log"; exit 1; }
expect "by hand: the file type is known" "grep -q 'application/x-tessorin-glyph:\\*.gly' '$stage/by-hand/share/mime/globs2'"
expect "by hand: the entry is in the desktop database" "grep -q 'application/x-tessorin-glyph=$id.desktop' '$stage/by-hand/share/applications/mimeinfo.cache'"
expect "by hand: the icons are in the cache" "[ -s '$stage/by-hand/share/icons/hicolor/icon-theme.cache' ]"
expect "a staged install leaves the caches to the package" "[ ! -e '$root/share/mime/globs2' ] && [ ! -e '$root/share/icons/hicolor/icon-theme.cache' ]"
for size in 16 48 256; do
    expect "the glyph file icon is a page, not the application icon, at ${size}x$size" \
        "! cmp -s '$root/share/icons/hicolor/${size}x${size}/mimetypes/application-x-tessorin-glyph.png' '$root/share/icons/hicolor/${size}x${size}/apps/$id.png'"
done
for lang in de fr; do
    for key in Name GenericName Comment; do
        expect "the desktop entry has $key[$lang]" "grep -q '^$key\[$lang\]=.' '$root/share/applications/$id.desktop'"
    done
    expect "the metainfo has a summary and a description in $lang" \
        "grep -q '<summary xml:lang=\"$lang\">' '$root/share/metainfo/$id.metainfo.xml' && grep -q '<p xml:lang=\"$lang\">' '$root/share/metainfo/$id.metainfo.xml'"
done
expect "the installed editor helps in German" "LANG=de_DE.UTF-8 '$root/bin/tessorin' --help | grep -q '^Aufruf: tessorin \[Optionen\] \[DATEI\]'"
expect "the installed glyphtag helps in French" "LANG=fr_FR.UTF-8 '$root/bin/glyphtag' --help | grep -q '^Usage : glyphtag COMMANDE'"
# Without the build tree: its catalogues hidden from the installed programs
# alone, by an empty folder mounted over them in a namespace of their own,
# so that only what was installed can speak.
mkdir -p "$stage/empty"
without_build() {
    unshare --mount --map-root-user sh -c 'mount --bind "$1" "$2" && shift 2 && exec "$@"' sh \
        "$stage/empty" "$build/translations" "$@"
}
if without_build true 2>/dev/null; then
    expect "the build tree's catalogues are out of the installed programs' sight" \
        "[ -n \"\$(ls '$build/translations'/*.qm)\" ] && [ -z \"\$(without_build ls '$build/translations')\" ]"
    expect "without the build tree, the installed editor helps in German" \
        "LANG=de_DE.UTF-8 without_build '$root/bin/tessorin' --help | grep -q '^Aufruf: tessorin \[Optionen\] \[DATEI\]'"
    expect "without the build tree, the installed glyphtag helps in German" \
        "LANG=de_DE.UTF-8 without_build '$root/bin/glyphtag' --help | grep -q '^Aufruf: glyphtag BEFEHL'"
else
    echo "skip the installed programs without the build tree: no mount namespace can be had here"
fi
expect "the manual page names the licence" "zcat '$root/share/man/man1/tessorin.1.gz' | grep -q 'MIT licence'"

# A desktop of its own: the staged data first in the search path.
export XDG_DATA_HOME="$stage/home/share" XDG_DATA_DIRS="$root/share:/usr/share" XDG_CONFIG_HOME="$stage/home/config"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
expect "the glyph file type registers" "update-mime-database '$root/share/mime' 2>/dev/null && grep -q 'application/x-tessorin-glyph:\\*.gly' '$root/share/mime/globs2'"
expect "the desktop database takes the entry" "update-desktop-database '$root/share/applications' && grep -q 'application/x-tessorin-glyph=$id.desktop' '$root/share/applications/mimeinfo.cache'"
expect "glyph files open in the editor by default" "[ \"\$(XDG_CURRENT_DESKTOP=X-Generic xdg-mime query default application/x-tessorin-glyph)\" = '$id.desktop' ]"

# Opening a glyph file from the entry shows that glyph.
start_xvfb
red="kU$(printf '%53s' '' | tr ' ' '.')"
printf '%s\r\n' "$red" >"$stage/red corner.gly"
export PATH="$root/bin:$PATH"
if command -v gio >/dev/null; then
    gio launch "$root/share/applications/$id.desktop" "$stage/red corner.gly" >"$stage/app.log" 2>&1 &
else
    # The entry's Exec line, expanded by hand.
    exec_line=$(sed -n 's/^Exec=//p' "$root/share/applications/$id.desktop")
    ${exec_line%% *} "$stage/red corner.gly" >"$stage/app.log" 2>&1 &
fi
pids+=($!)
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^red corner.gly' | head -n 1)
shown=
if [ -n "$win" ]; then
    pids+=($(xdotool getwindowpid "$win" 2>/dev/null))
    sleep 0.5
    clip_put "(not copied yet)"
    xdotool windowfocus --sync "$win" 2>/dev/null; xdotool key --window "$win" ctrl+c
    for _ in $(seq 50); do
        shown=$(xclip -selection clipboard -o 2>/dev/null) && [ -n "$shown" ] && [ "$shown" != "(not copied yet)" ] && break
        sleep 0.1
    done
fi
expect "opening a glyph file from the entry shows it" "[ '$shown' = '$red' ]"

# The package.
(cd "$stage" && cpack --config "$(realpath "$build")/CPackConfig.cmake" -B "$stage/pkg" >"$stage/cpack.log" 2>&1) || { cat "$stage/cpack.log"; fail "cpack builds the package"; }
deb=$(ls "$stage"/pkg/tessorin_*.deb 2>/dev/null | head -n 1)
expect "the package is named tessorin_VERSION_ARCH.deb" "[ -n '$deb' ]"
if [ -n "$deb" ]; then
    depends=$(dpkg-deb -f "$deb" Depends)
    expect "the package depends on Qt 6 Widgets" "grep -q 'libqt6widgets6' <<<'$depends'"
    expect "the package depends on Qt 6 Gui (with the xcb plugin)" "grep -q 'libqt6gui6' <<<'$depends'"
    expect "the package recommends the caption font, Qt's Wayland platform and Qt's catalogues" \
        "[ \"\$(dpkg-deb -f '$deb' Recommends)\" = 'fonts-liberation, qt6-wayland, qt6-translations-l10n' ]"
    expect "the package does not insist on the font" "! grep -q 'fonts-liberation' <<<'$depends'"
    contents=$(dpkg-deb -c "$deb")
    for f in ./usr/bin/tessorin ./usr/bin/glyphtag ./usr/share/applications/$id.desktop ./usr/share/mime/packages/$id.xml \
             ./usr/share/tessorin/translations/tessorin_de.qm; do
        expect "the package holds $f" "grep -q ' $f\$' <<<'$contents'"
    done
    lintian "$deb" >"$stage/lintian.log" 2>&1
    expect "lintian finds nothing to say" "! grep -E '^(E|W): ' '$stage/lintian.log'"
    grep -E '^(E|W|I): ' "$stage/lintian.log"
fi
echo "install: $passed passed, $failures failed"
[ "$failures" -eq 0 ]
