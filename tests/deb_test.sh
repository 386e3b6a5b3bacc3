#!/usr/bin/env bash
# deb_test.sh BUILD_DIR SOURCE_DIR: builds the Debian package and checks
# what it holds, that Debian's checker (lintian) finds no error and no
# warning in it, that the game it installs starts and its manual page
# renders, and that its changelog and its metainfo tell the same releases.
set -eu
build=$(readlink -f "$1") src=$(readlink -f "$2")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$out" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
deb=$(ls "$out"/*.deb)
contents=$(dpkg-deb -c "$deb")
id=org.kamene.Kamene
status=0
fail() { echo "$*" >&2; status=1; }
for f in usr/games/kamene usr/libexec/kamene/project1 usr/share/kamene/pozadie.png usr/share/kamene/hracnarade.png \
         usr/share/kamene/hraccakajuci.png usr/share/kamene/kamene.bmp usr/share/kamene/pozadie@2x.png \
         usr/share/kamene/kamene@2x.bmp usr/share/kamene/kamene@3x.bmp usr/share/applications/$id.desktop \
         usr/share/metainfo/$id.metainfo.xml usr/share/man/man6/kamene.6.gz usr/share/doc/kamene/copyright \
         usr/share/doc/kamene/changelog.gz; do
  grep -q " \./$f\$" <<<"$contents" || fail "not in the package: $f"
done
for size in 16 32 48 64 128 256; do
  grep -q " \./usr/share/icons/hicolor/${size}x${size}/apps/$id.png\$" <<<"$contents" \
    || fail "not in the package: the ${size}px icon"
done
dpkg-deb -x "$deb" "$out/root"
grep -qx "Path=/usr/share/kamene" "$out/root/usr/share/applications/$id.desktop" \
  || fail "the packaged desktop entry's Path is not /usr/share/kamene"
grep -qx "Exec=/usr/games/kamene" "$out/root/usr/share/applications/$id.desktop" \
  || fail "the packaged desktop entry does not start /usr/games/kamene"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"
depends=$(dpkg-deb -f "$deb" Depends)
grep -q fonts-liberation <<<"$depends" || fail "does not depend on fonts-liberation: $depends"
grep -q qt6-wayland <<<"$depends" && fail "depends on qt6-wayland, which it only recommends: $depends"
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -q qt6-wayland <<<"$recommends" || fail "does not recommend qt6-wayland: $recommends"
grep -q libqt6widgets6 <<<"$depends" || fail "no shared-library dependencies computed: $depends"
# Stripped in the package, symbols kept in the build tree.
readelf -S "$out/root/usr/libexec/kamene/project1" | grep -q '\.symtab' && fail "the packaged program is not stripped"
readelf -S "$build/window/project1" | grep -q '\.symtab' || fail "the build tree's program lost its symbols"

# Debian's checker: nothing but what the README lists as accepted.
if command -v lintian >/dev/null; then
  said=$(lintian --allow-root --pedantic "$deb" 2>&1 || true)
  echo "$said"
  grep -E '^(E|W): ' <<<"$said" && fail "lintian finds errors or warnings in the package"
else
  fail "lintian is missing: install the Debian package lintian (scripts/setup.sh does)"
fi

# The game as the package installs it starts (here from where it was
# unpacked: the launcher finds the program beside it).
help=$("$out/root/usr/games/kamene" --help) || fail "/usr/games/kamene --help failed"
grep -q "^Usage: kamene" <<<"$help" || fail "/usr/games/kamene --help says: $help"
zcat "$out/root/usr/share/man/man6/kamene.6.gz" >"$out/kamene.6"
LC_ALL=C MANWIDTH=80 man --warnings -l "$out/kamene.6" >"$out/page" 2>"$out/warnings" || fail "man -l failed"
[ -s "$out/page" ] && [ ! -s "$out/warnings" ] || { cat "$out/warnings" >&2; fail "the manual page does not render cleanly"; }

# The same releases in the changelog and in the metainfo, newest first.
from_changelog=$(zcat "$out/root/usr/share/doc/kamene/changelog.gz" | sed -n 's/^kamene (\([^)]*\)).*/\1/p')
from_metainfo=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$out/root/usr/share/metainfo/$id.metainfo.xml")
[ "$from_changelog" = "$from_metainfo" ] \
  || fail "the changelog's releases ($(echo $from_changelog)) are not the metainfo's ($(echo $from_metainfo))"
[ "$(head -n1 <<<"$from_changelog")" = "$(dpkg-deb -f "$deb" Version)" ] || fail "the newest release is not the package's version"
exit $status
