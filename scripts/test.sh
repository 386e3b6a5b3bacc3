#!/usr/bin/env bash
# Builds the game twice, normally and with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the whole test suite in both; then
# fuzzes every reader of outside input for a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
JOBS=$(nproc)

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS"
  ctest --test-dir "$dir" --output-on-failure -j "$JOBS"
}

echo "== normal build"
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== sanitizer build"
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DKAMENE_SANITIZE=ON
echo "== fuzzing the picture readers, the record, the settings and the network game"
bash scripts/fuzz.sh 60
