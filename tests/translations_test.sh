#!/usr/bin/env bash
# translations_test.sh LUPDATE LRELEASE SOURCE_DIR: fails when a language's
# .ts file lacks a translation of a text the game shows, or still holds one
# of a text the game no longer has, or when our mending of Qt's own texts
# (translations/qt/) lacks one of Qt's standard buttons. The .ts files are
# left as they are.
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
# Our mending of Qt's own translations covers every standard button Qt has
# (as its German translation, which is whole, lists them).
lconvert=$(dirname "$lupdate")/lconvert
qt_ts=/usr/share/qt6/translations/qtbase_de.qm
buttons() { sed -n '/<name>QPlatformTheme<\/name>/,/<\/context>/p' "$1" | sed -n 's:.*<source>\(.*\)</source>.*:\1:p' | sort; }
"$lconvert" -i "$qt_ts" -of ts -o "$work/qt_de.ts"
for ts in "$src"/translations/qt/*.ts; do
  name=$(basename "$ts")
  lacking=$(comm -23 <(buttons "$work/qt_de.ts") <(buttons "$ts"))
  if [ -n "$lacking" ]; then
    echo "$name lacks Qt's buttons: $(echo $lacking)"; status=1
  fi
  if grep -q -E 'type="unfinished"|<translation></translation>' "$ts"; then
    echo "$name: a button without a translation"; status=1
  fi
  "$lrelease" -silent "$ts" -qm "$work/$name.qm"
  [ -s "$work/$name.qm" ] || { echo "$name: lrelease made nothing"; status=1; }
done
[ $status -eq 0 ] && echo "translations: every text translated in $(ls "$work"/kamene_*.ts | wc -l) languages, and Qt's buttons in $(ls "$src"/translations/qt/*.ts | wc -l)"
exit $status
