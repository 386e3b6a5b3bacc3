#!/usr/bin/env bash
# Plays one turn against the computer with the keyboard while Debian's
# screen reader (Orca, not installed by setup.sh) runs, started after the
# game as a player would start it, and prints what Orca says: its speech
# log. No audio is needed; a silent stand-in for the speech server's client
# takes Orca's speech. Usage: [KEYS="Up Up Return"] scripts/orca-speech.sh
# [BUILD_DIR]; KEYS are xdotool's key names, pressed 1.5 s apart.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
command -v orca >/dev/null || { echo "orca is missing: install the Debian package orca" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/turn.sh" <<INNER
#!/usr/bin/env bash
cd "$here/assets"
QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 LANGUAGE= "$build/window/project1" --seed 11 --player2 normal 2>/dev/null &
game=\$!
xdotool search --sync --name '^Form1\$' >/dev/null
sleep 1
PYTHONPATH="$here/scripts/speechd-stub" /usr/bin/python3 /usr/bin/orca --debug-file="$work/orca.debug" >/dev/null 2>&1 &
orca=\$!
sleep 6
xdotool search --name '^Form1\$' windowactivate --sync
sleep 2
for key in ${KEYS:-Up Up Return}; do xdotool key \$key; sleep 1.5; done
sleep 10
kill \$orca \$game
INNER
chmod +x "$work/turn.sh"
XVFB_WM=openbox "$here/tests/own-config.sh" "$here/tests/a11y-run.sh" "$here/tests/xvfb-run.sh" "$work/turn.sh" >/dev/null 2>&1
grep "SPEECH OUTPUT" "$work/orca.debug" | sed -e 's/^[0-9:.]* - SPEECH OUTPUT: //' -e "s/{'established': False}//"
