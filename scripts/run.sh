#!/usr/bin/env bash
# Builds the game and starts it in the folder that holds its pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --run-only
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target project1
cd assets
exec ../build/window/project1 "$@"
