#!/usr/bin/env bash
# install_test.sh BUILD_DIR SMOKE_TEST: installs into a temporary prefix,
# checks that every file stands at its place, and starts the installed
# launcher from another folder under Xvfb.
set -eu
build=$1 smoke=$2
here=$(dirname "$(readlink -f "$0")")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

id=org.kamene.Kamene
expected=(
  games/kamene libexec/kamene/project1 share/man/man6/kamene.6.gz share/doc/kamene/copyright
  share/doc/kamene/changelog.gz
  share/kamene/pozadie.png share/kamene/hracnarade.png share/kamene/hraccakajuci.png share/kamene/kamene.bmp
  share/kamene/pozadie@2x.png share/kamene/kamene@2x.bmp share/kamene/hracnarade@3x.png share/kamene/kamene@3x.bmp
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml
)
for size in 16 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done
status=0
for f in "${expected[@]}"; do
  [ -f "$prefix/$f" ] || { echo "missing after install: $f" >&2; status=1; }
done
[ -x "$prefix/games/kamene" ] || { echo "the launcher is not executable" >&2; status=1; }
grep -qx "Path=$prefix/share/kamene" "$prefix/share/applications/$id.desktop" \
  || { echo "the desktop entry's Path is not the installed data folder" >&2; status=1; }
# No program searches its working folder (an empty RUNPATH entry) for
# libraries; the installed one needs no RUNPATH at all.
for program in "$build/window/project1" "$prefix/libexec/kamene/project1"; do
  readelf -d "$program" | grep -qE '\((RUNPATH|RPATH)\)' || continue
  paths=$(readelf -d "$program" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]/\2/p')
  case ":$paths:" in
    *::*) echo "$program searches the working folder for libraries (RUNPATH [$paths])" >&2; status=1 ;;
  esac
done
[ -z "$(readelf -d "$prefix/libexec/kamene/project1" | grep -E 'RUNPATH|RPATH')" ] \
  || { echo "the installed program carries a RUNPATH" >&2; status=1; }
# The launcher passes its arguments on, and the menu's action starts a game
# against the computer.
version=$("$prefix/games/kamene" --version) || { echo "the launcher's --version failed" >&2; status=1; }
case $version in kamene\ [0-9]*) ;; *) echo "the launcher does not pass --version on: $version" >&2; status=1 ;; esac
"$prefix/games/kamene" --player2 robot 2>/dev/null && { echo "the launcher ignores a bad argument" >&2; status=1; }
grep -qx "Exec=$prefix/games/kamene --player2 normal" "$prefix/share/applications/$id.desktop" \
  || { echo "the desktop entry has no action to play against the computer" >&2; status=1; }
[ $status -eq 0 ] || exit 1

cd "$(mktemp -d)"
KAMENE_LAUNCHER="$prefix/games/kamene" QT_QPA_PLATFORM=xcb "$here/xvfb-run.sh" "$smoke"
