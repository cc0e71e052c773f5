#!/usr/bin/env bash
# Builds everything and runs every test: installs missing packages, configures, builds, runs CTest.
# Usage: bash tools/test.sh            (build folder: build/)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
BUILD=${BUILD:-build}
cmake -S . -B "$BUILD" -DBJ_WERROR=ON ${CMAKE_ARGS:-} >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
export SDL_AUDIODRIVER=dummy
ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)" ${CTEST_ARGS:-}
