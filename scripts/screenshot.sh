#!/usr/bin/env bash
# Makes the README's pictures: the game (the real program under Xvfb, two
# computers playing a seeded game, the window taken a few turns in) and the
# replay window (a reviewed game at its costliest push, docs/replay.png).
# Run it again when the pictures change.
#     bash scripts/screenshot.sh [OUT.png]   (default docs/screenshot.png)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(readlink -f "${1:-docs/screenshot.png}")
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target project1 screengrab game_child
export QT_QPA_PLATFORM=xcb
# Without a window manager the window stands at (417, 271).
bash tests/xvfb-run.sh bash -c '
  cd assets
  ../build/window/project1 --player1 hard --player2 normal --seed 7 &
  game=$!
  sleep 8.4
  ../build/tests/screengrab "$0" 417 271 640 480
  status=$?
  kill $game
  exit $status
' "$out"
echo "wrote $out"
replay=$(readlink -f docs/replay.png)
own=$(mktemp -d)
(cd assets && XDG_CONFIG_HOME=$own XDG_DATA_HOME=$own bash ../tests/xvfb-run.sh ../build/tests/game_child replay "$replay")
rm -rf "$own"
echo "wrote $replay"
