#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them all: prints each figure beside
# its floor and writes the tables to bench/RESULTS.md. With --only computer,
# only the computer player's section is measured and rewritten.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKAMENE_BENCH=ON -DKAMENE_TESTS=OFF >/dev/null
cmake --build build-bench -j "$(nproc)"
# Settings and kept games of its own, never the machine user's.
tests/own-config.sh python3 bench/run_benchmarks.py build-bench "$@"
