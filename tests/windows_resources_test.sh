#!/usr/bin/env bash
# windows_resources_test.sh SOURCE_DIR: the Windows resource script compiles,
# and the icon holds exactly the six sizes.
set -eu
src=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# The plain C preprocessor is enough for a resource script; the MinGW
# compiler need not be installed.
x86_64-w64-mingw32-windres --preprocessor=cpp --preprocessor-arg=-DRC_INVOKED -I "$src/window" \
  "$src/window/project1.rc" -O coff -o "$out/project1.res.o"
listing=$(x86_64-w64-mingw32-windres -i "$out/project1.res.o" -O rc)
grep -q '"MAINICON" 14 /\* RT_GROUP_ICON \*/' <<<"$listing" || { echo "no icon group MAINICON" >&2; exit 1; }
[ "$(grep -c 'RT_ICON \*/' <<<"$listing")" = 6 ] || { echo "MAINICON does not hold six pictures" >&2; exit 1; }
grep -q '^1 24 /\* RT_MANIFEST \*/' <<<"$listing" || { echo "no application manifest" >&2; exit 1; }
grep -q 'Microsoft.Windows.Common-Controls"" version=""6.0.0.0' <<<"$listing" || { echo "manifest asks for no common controls 6" >&2; exit 1; }
grep -q 'level=""asInvoker""' <<<"$listing" || { echo "manifest does not run asInvoker" >&2; exit 1; }
sizes=$(icotool -l "$src/assets/icon.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | tr '\n' ' ')
[ "$sizes" = "16 32 48 64 128 256 " ] || { echo "icon sizes: $sizes" >&2; exit 1; }
