#!/usr/bin/env bash
# Builds the desktop game and starts it in a window: set-up, configure and build build/ (target blackjack), run.
# Every argument goes to the game, e.g.  bash tools/play.sh --size 1024x768 --seed 1609459200
# (bash tools/play.sh --help lists the options).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
BUILD=${BUILD:-build}
cmake -S . -B "$BUILD" -DBJ_WERROR=ON ${CMAKE_ARGS:-} >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target blackjack
exec "$BUILD/platform/desktop/blackjack" --assets "$PWD/assets" "$@"
