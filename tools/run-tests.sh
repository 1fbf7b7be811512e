#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: the unit, window, sound,
# asset and real-window tests on the normal build, then the unit, window and sound tests again
# on a build with AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-deps.sh test

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPLATTERDASH_TESTS=ON -DPLATTERDASH_BENCH=OFF >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPLATTERDASH_SANITIZE=ON -DPLATTERDASH_BENCH=OFF >/dev/null
cmake --build build-sanitize --target core_tests app_tests sound_tests nomodule_tests
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize -R '^(core_tests|app_tests|sound_tests|nomodule_tests)$' \
    --output-on-failure

# Every input read from disk, fuzzed for a short fixed time.
tools/fuzz.sh 30
