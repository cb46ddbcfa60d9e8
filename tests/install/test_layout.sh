#!/bin/sh
# Installs the build into a temporary DESTDIR and checks the installed tree:
# the program, its run-time folders, the menu entry, the icons, the AppStream
# metainfo with its screenshot, the manual page and the documents.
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
for side in 16 22 24 32 48 64 128 256; do
  icon="$usr/share/icons/hicolor/${side}x${side}/apps/$id.png"
  [ "$(identify -format '%wx%h' "$icon")" = "${side}x${side}" ] || fail "$icon is not $side pixels square"
done

entry="$usr/share/applications/$id.desktop"
hints=$(desktop-file-validate "$entry") || fail "desktop-file-validate: $hints"
[ -z "$hints" ] || fail "desktop-file-validate: $hints"
grep -qx "Icon=$id" "$entry" || fail "the desktop entry names another icon"
# The windows' WM_CLASS carries the entry's own name, which ties them to it.
grep -qx "StartupWMClass=$id" "$entry" || fail "the desktop entry's StartupWMClass is not $id"

metainfo="$usr/share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
# The screenshot that the metainfo links to is the one the package ships:
# the same file, at the size the metainfo gives.
image='//screenshot[@type="default"]/image[@type="source"]'
url=$(xmllint --xpath "string($image)" "$metainfo")
size=$(xmllint --xpath "concat($image/@width, 'x', $image/@height)" "$metainfo")
shot="$usr/share/kwibo/screenshots/${url##*/}"
[ -n "$url" ] && [ -f "$shot" ] || fail "the metainfo's screenshot '$url' is not shipped in share/kwibo/screenshots"
cmp "$source/assets/screenshots/${url##*/}" "$shot" || fail "the shipped screenshot differs from assets/screenshots"
[ "$(identify -format '%wx%h' "$shot")" = "$size" ] || fail "the screenshot is not $size pixels, as the metainfo says"
echo "PASS: installed layout, desktop entry and metainfo"
