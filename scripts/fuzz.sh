#!/usr/bin/env bash
# Fuzzes the PNG and BMP readers, the game's record reader, its settings
# reader and what a network game receives side by side for SECONDS each
# (default 60), seeded from the game's pictures, a record, a settings file,
# a network game's lines and what fuzzing found before:
#   bash scripts/fuzz.sh [SECONDS]
# Builds with clang (libFuzzer, AddressSanitizer, UBSan) in build-fuzz/. An
# input that crashes, leaks, hangs or allocates too much is saved in
# build-fuzz/found-FORMAT/; copy it into tests/fuzz/found/ once mended.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-60}
command -v clang++ >/dev/null || { echo "clang++ is missing: install the Debian packages clang and libclang-rt-14-dev (scripts/setup.sh does)" >&2; exit 1; }
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DKAMENE_FUZZ=ON -DKAMENE_TESTS=OFF >/dev/null
cmake --build build-fuzz --target fuzz_png fuzz_bmp fuzz_record fuzz_settings fuzz_net

FORMATS=(png bmp record settings net)
pids=()
for format in "${FORMATS[@]}"; do
  corpus=build-fuzz/corpus-$format found=build-fuzz/found-$format
  mkdir -p "$corpus" "$found"
  if [ "$format" = record ]; then
    cp tests/fuzz/*.kamene "$corpus"/
    cp tests/fuzz/found/*.kamene "$corpus"/ 2>/dev/null || true
  elif [ "$format" = settings ]; then
    cp tests/fuzz/*.conf "$corpus"/
    cp tests/fuzz/found/*.conf "$corpus"/ 2>/dev/null || true
  elif [ "$format" = net ]; then
    cp tests/fuzz/*.net "$corpus"/
    cp tests/fuzz/found/*.net "$corpus"/ 2>/dev/null || true
  else
    cp assets/*.$format "$corpus"/
    cp tests/fuzz/found/*.$format "$corpus"/ 2>/dev/null || true
  fi
  dict=()
  [ -f tests/fuzz/$format.dict ] && dict=(-dict=tests/fuzz/$format.dict)
  # 100 MB for one allocation, 5 s for one input: beyond either is a fault.
  ./build-fuzz/tests/fuzz/fuzz_$format "${dict[@]}" -max_total_time="$SECONDS_EACH" -malloc_limit_mb=100 \
      -rss_limit_mb=2048 -timeout=5 -max_len=300000 -artifact_prefix="$found/" -print_final_stats=1 \
      "$corpus" >"build-fuzz/fuzz-$format.log" 2>&1 &
  pids+=($!)
done
passed=0 failed=0
for k in "${!FORMATS[@]}"; do
  format=${FORMATS[$k]}
  if wait "${pids[$k]}"; then
    passed=$((passed + 1))
    echo "fuzz_$format: $(grep -E '^stat::number_of_executed_units' build-fuzz/fuzz-$format.log | awk '{print $2}') inputs, nothing found"
  else
    failed=$((failed + 1))
    echo "fuzz_$format found a fault; its log:" >&2
    tail -n 40 "build-fuzz/fuzz-$format.log" >&2
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
