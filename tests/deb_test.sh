#!/usr/bin/env bash
# deb_test.sh BUILD_DIR: builds the Debian package and checks what it holds.
set -eu
build=$(readlink -f "$1")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$out" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
deb=$(ls "$out"/*.deb)
contents=$(dpkg-deb -c "$deb")
id=org.kamene.Kamene
status=0
for f in usr/bin/kamene usr/libexec/kamene/project1 usr/share/kamene/pozadie.png usr/share/kamene/hracnarade.png \
         usr/share/kamene/hraccakajuci.png usr/share/kamene/kamene.bmp usr/share/kamene/pozadie@2x.png \
         usr/share/kamene/kamene@2x.bmp usr/share/kamene/kamene@3x.bmp usr/share/applications/$id.desktop \
         usr/share/metainfo/$id.metainfo.xml; do
  grep -q " \./$f\$" <<<"$contents" || { echo "not in the package: $f" >&2; status=1; }
done
for size in 16 32 48 64 128 256; do
  grep -q " \./usr/share/icons/hicolor/${size}x${size}/apps/$id.png\$" <<<"$contents" \
    || { echo "not in the package: the ${size}px icon" >&2; status=1; }
done
dpkg-deb -x "$deb" "$out/root"
grep -qx "Path=/usr/share/kamene" "$out/root/usr/share/applications/$id.desktop" \
  || { echo "the packaged desktop entry's Path is not /usr/share/kamene" >&2; status=1; }
[ "$(dpkg-deb -f "$deb" Section)" = games ] || { echo "section is not games" >&2; status=1; }
depends=$(dpkg-deb -f "$deb" Depends)
grep -q fonts-liberation <<<"$depends" || { echo "does not depend on fonts-liberation: $depends" >&2; status=1; }
grep -q qt6-wayland <<<"$depends" || { echo "does not depend on qt6-wayland: $depends" >&2; status=1; }
grep -q libqt6widgets6 <<<"$depends" || { echo "no shared-library dependencies computed: $depends" >&2; status=1; }
exit $status
