#!/usr/bin/env bash
# Builds every benchmark in Release and runs each, printing the medians of a few repetitions.
# Usage: bash tools/bench.sh [name-substring]   (build folder: build-bench/; REPS=5 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
BUILD=${BUILD:-build-bench}
REPS=${REPS:-5}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DBJ_BENCH=ON >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
export SDL_AUDIODRIVER=dummy
# With a display (Xvfb is enough) the frame benchmark also draws in an "opengl" window.
if [ -z "${DISPLAY:-}" ]; then export SDL_VIDEODRIVER=offscreen; fi
for program in "$BUILD"/bench/*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  case "$(basename "$program")" in *"${1:-}"*) ;; *) continue ;; esac
  echo "== $(basename "$program")"
  # One core, so the figures do not depend on what else the machine runs.
  taskset -c 0 "$program" --benchmark_repetitions="$REPS" --benchmark_report_aggregates_only=true \
    2>&1 | grep -E '_median|^Benchmark|^-' | grep -v '^-'
done
