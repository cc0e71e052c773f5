#!/usr/bin/env bash
# The tests again, built with AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
BUILD=${BUILD:-build-asan}
cmake -S . -B "$BUILD" -DBJ_WERROR=ON -DBJ_SANITIZE=ON -DBJ_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp
# The JVM test loads our library into java, which an ASan runtime cannot join: it runs in the plain build.
ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)" -LE jvm
