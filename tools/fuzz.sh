#!/usr/bin/env bash
# Builds every libFuzzer target with clang-14 and runs each for FUZZ_SECONDS (default 60), several at once.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
BUILD=${BUILD:-build-fuzz}
SECONDS_EACH=${FUZZ_SECONDS:-60}
CC=clang-14 CXX=clang++-14 cmake -S . -B "$BUILD" -DBJ_FUZZ=ON -DBJ_BENCH=OFF -DBJ_SDL=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow" >/dev/null
targets=$(cmake --build "$BUILD" --target help | sed -n 's/^\.\.\. \(fuzz_[A-Za-z0-9_]*\).*/\1/p')
if [ -z "$targets" ]; then echo "fuzz: no targets"; exit 0; fi
cmake --build "$BUILD" -j"$(nproc)" --target $targets
mkdir -p "$BUILD/fuzz-logs"
pids=(); names=()
for t in $targets; do
  name=${t#fuzz_}
  corpus="$BUILD/fuzz-corpus/$name"; mkdir -p "$corpus"
  seeds=fuzz/corpus/$name; [ -d "$seeds" ] || seeds=""
  "$BUILD/fuzz/$t" -max_total_time="$SECONDS_EACH" -rss_limit_mb=2048 -timeout=10 \
      "$corpus" $seeds >"$BUILD/fuzz-logs/$name.log" 2>&1 &
  pids+=($!); names+=("$name")
done
failed=0; passed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    passed=$((passed+1)); echo "fuzz ${names[$i]}: clean ($(grep -o 'Done [0-9]* runs' "$BUILD/fuzz-logs/${names[$i]}.log" | tail -1))"
  else
    failed=$((failed+1)); echo "fuzz ${names[$i]}: FINDING"; tail -40 "$BUILD/fuzz-logs/${names[$i]}.log"
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
