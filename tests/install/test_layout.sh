#!/bin/sh
# Installs the build into a temporary DESTDIR and checks the installed tree:
# the program, its run-time folders, the menu entry, the icons, the AppStream
# metainfo, the manual page and the documents.
#   test_layout.sh <build folder> <source folder>
set -eu
build="$1"
source="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
DESTDIR="$work" cmake --install "$build" --prefix /usr >/dev/null
usr="$work/usr"
id=example.lumoki.kwibo

[ -x "$usr/bin/kwibo" ] || fail "no program in bin/"
for folder in Beeld Geluid; do
  diff -r "$source/assets/$folder" "$usr/share/kwibo/$folder" || fail "share/kwibo/$folder differs from assets/$folder"
done
cmp "$source/assets/Data/Help.txt" "$usr/share/kwibo/Data/Help.txt" || fail "Help.txt differs"
[ -f "$usr/share/kwibo/Data/scores1.dat" ] && [ ! -s "$usr/share/kwibo/Data/scores1.dat" ] \
  || fail "share/kwibo/Data/scores1.dat is not an empty seed table"
for file in share/man/man6/kwibo.6 share/doc/kwibo/README.md share/doc/kwibo/CREDITS.md share/doc/kwibo/LICENSE \
            share/icons/hicolor/scalable/apps/$id.svg; do
  [ -s "$usr/$file" ] || fail "missing $file"
done
for side in 48 64 128 256; do
  icon="$usr/share/icons/hicolor/${side}x${side}/apps/$id.png"
  [ "$(identify -format '%wx%h' "$icon")" = "${side}x${side}" ] || fail "$icon is not $side pixels square"
done

desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop-file-validate"
grep -qx "Icon=$id" "$usr/share/applications/$id.desktop" || fail "the desktop entry names another icon"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
echo "PASS: installed layout, desktop entry and metainfo"
