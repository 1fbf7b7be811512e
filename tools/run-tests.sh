#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: the unit, window, sound,
# asset and real-window tests and the build checks on the normal build, then the unit, window
# and sound tests again on a build with AddressSanitizer and UndefinedBehaviorSanitizer, where
# any report fails. Every build here treats a compiler warning as an error, and a test whose
# tools are missing stops the run instead of being skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-deps.sh test
strict=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${strict[@]}" \
    -DBUILD_TESTING=ON -DPLATTERDASH_REQUIRE_TEST_TOOLS=ON -DPLATTERDASH_BENCH=OFF >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${strict[@]}" \
    -DPLATTERDASH_SANITIZE=ON -DPLATTERDASH_BENCH=OFF >/dev/null
cmake --build build-sanitize --target core_tests app_tests sound_tests nomodule_tests
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize -R '^(core_tests|app_tests|sound_tests|nomodule_tests)$' \
    --output-on-failure -j "$(nproc)"

# Every input read from disk, fuzzed for a short fixed time. Configured here first so that
# its build too fails on a warning (tools/fuzz.sh keeps what is cached).
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 "${strict[@]}" >/dev/null
tools/fuzz.sh 30
