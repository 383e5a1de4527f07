#!/usr/bin/env bash
# Installs into a staging folder and checks what a desktop finds there; then
# builds the Debian package and looks inside it. Usage: install_test.sh BUILD_DIR
set -uo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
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
         share/man/man1/tessorin.1 share/man/man1/glyphtag.1; do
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
expect "the desktop entry claims no file type" "! grep -q '^MimeType=' '$root/share/applications/$id.desktop'"
expect "the metainfo is valid" "appstreamcli validate --no-net '$root/share/metainfo/$id.metainfo.xml' >/dev/null"
cp -r "$root/share/mime" "$stage/mime"
expect "the glyph file type registers" "update-mime-database '$stage/mime' 2>/dev/null && grep -q 'application/x-tessorin-glyph:\\*.gly' '$stage/mime/globs2'"

# The package.
(cd "$stage" && cpack --config "$(realpath "$build")/CPackConfig.cmake" -B "$stage/pkg" >"$stage/cpack.log" 2>&1) || { cat "$stage/cpack.log"; fail "cpack builds the package"; }
deb=$(ls "$stage"/pkg/tessorin_*.deb 2>/dev/null | head -n 1)
expect "the package is named tessorin_VERSION_ARCH.deb" "[ -n '$deb' ]"
if [ -n "$deb" ]; then
    depends=$(dpkg-deb -f "$deb" Depends)
    expect "the package depends on Qt 6 Widgets" "grep -q 'libqt6widgets6' <<<'$depends'"
    expect "the package depends on Qt 6 Gui (with the xcb plugin)" "grep -q 'libqt6gui6' <<<'$depends'"
    contents=$(dpkg-deb -c "$deb")
    for f in ./usr/bin/tessorin ./usr/bin/glyphtag ./usr/share/applications/$id.desktop ./usr/share/mime/packages/$id.xml; do
        expect "the package holds $f" "grep -q ' $f\$' <<<'$contents'"
    done
fi
echo "install: $passed passed, $failures failed"
[ "$failures" -eq 0 ]
