#!/usr/bin/env bash
# translations_test.sh LUPDATE LRELEASE SOURCE_DIR: fails when a language's
# .ts file lacks a translation of a text the game shows, or still holds one
# of a text the game no longer has. The .ts files are left as they are.
set -euo pipefail
lupdate=$1 lrelease=$2 src=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$src"/translations/*.ts "$work"/
# As the build's lupdate reads them: the game's texts, not the terminal's.
"$lupdate" -source-language sk -locations none -silent \
  -extensions cpp,ui "$src/platform" "$src/game" "$src/window" -ts "$work"/*.ts
status=0
for ts in "$work"/*.ts; do
  name=$(basename "$ts")
  missing=$(grep -c 'type="unfinished"' "$ts" || true)
  gone=$(grep -c -E 'type="(vanished|obsolete)"' "$ts" || true)
  if [ "$missing" != 0 ] || [ "$gone" != 0 ]; then
    echo "$name: $missing text(s) without a translation, $gone translation(s) of texts the game no longer has"
    echo "  run: cmake --build build --target update_translations, then translate them in translations/$name"
    status=1
  fi
  "$lrelease" -silent "$ts" -qm "$work/${name%.ts}.qm"
  [ -s "$work/${name%.ts}.qm" ] || { echo "$name: lrelease made nothing"; status=1; }
done
[ $status -eq 0 ] && echo "translations: every text translated in $(ls "$work"/*.ts | wc -l) languages"
exit $status
