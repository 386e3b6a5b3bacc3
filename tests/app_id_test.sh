#!/usr/bin/env bash
# app_id_test.sh PROGRAM: run as a Wayland client (tests/weston-run.sh) in the
# folder of the pictures, the game's window gives the desktop entry's name as
# its app id, so that docks show the game's own name and icon.
set -u
log=$(mktemp)
trap 'rm -f "$log"' EXIT
WAYLAND_DEBUG=client "$1" 2>"$log" &
game=$!
for _ in $(seq 100); do
  grep -q 'xdg_toplevel@[0-9]*\.set_app_id' "$log" && break
  sleep 0.05
done
kill $game 2>/dev/null
wait $game 2>/dev/null
said=$(grep -o 'set_app_id("[^"]*")' "$log" | head -n 1)
if [ "$said" != 'set_app_id("org.kamene.Kamene")' ]; then
  echo "the window's app id is not org.kamene.Kamene: ${said:-none set}" >&2
  exit 1
fi
