#!/usr/bin/env bash
# Builds the game for 64-bit Windows on this Debian machine: Qt for Windows once (build-qt.sh,
# cached outside the tree), a build for this machine whose programs make the sounds and the help
# pictures (build/), then build-windows/ with the project's MinGW-w64 toolchain file, and
# installs the game's folder, stripped, into build-windows/deploy/Platterdash/.
# Extra arguments go to the configure step of build-windows/ (-DBUILD_TESTING=OFF, ...).
# Usage: tools/windows/build.sh [cmake arguments]
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/setup-deps.sh windows
eval "$(tools/windows/build-qt.sh)"

host=build
if [[ ! -f $host/CMakeCache.txt ]]; then
    cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$host" --target platterdash_wavsynth platterdash_helpimages

cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    "-DCMAKE_FIND_ROOT_PATH=$qt;$gtest" "-DCMAKE_PREFIX_PATH=$qt;$gtest" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DPLATTERDASH_HOST_BUILD="$PWD/$host" "$@" >/dev/null
cmake --build build-windows
rm -rf build-windows/deploy
cmake --install build-windows --prefix build-windows/deploy/Platterdash --strip >/dev/null
echo "The game for Windows: build-windows/deploy/Platterdash/Platterdash.exe"
