#!/usr/bin/env bash
# Makes the README's picture of the game: the real program under Xvfb, two
# computers playing a seeded game, the window taken a few turns in. Run it
# again when the pictures change.
#     bash scripts/screenshot.sh [OUT.png]   (default docs/screenshot.png)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(readlink -f "${1:-docs/screenshot.png}")
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target project1 screengrab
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
