#!/usr/bin/env bash
# Installs what is missing for building and running (none of the test tools), builds the game
# in build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF -DPLATTERDASH_BENCH=OFF >/dev/null
# Everything the build makes without the tests: the game, its sounds and help, its manual page.
cmake --build build
exec build/Platterdash
