#!/usr/bin/env bash
# Builds the game as a web page on this Debian machine: Qt for WebAssembly once (build-qt.sh,
# cached outside the tree), a build for this machine whose programs make the sounds and the help
# pictures (build/), then build-web/ with Debian's emscripten, whose deploy/ folder is the page:
# serve it with tools/web/serve.sh, or put it on any static web host as it is (README.md says
# what a host should send with it: the precompressed forms, the types, the caching).
# Extra arguments go to the configure step of build-web/ (-DBUILD_TESTING=OFF, ...).
# Usage: tools/web/build.sh [cmake arguments]
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/setup-deps.sh web
eval "$(tools/web/build-qt.sh)"
cache=${PLATTERDASH_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/platterdash}
# shellcheck source=tools/web/emscripten-env.sh
source tools/web/emscripten-env.sh

host=build
if [[ ! -f $host/CMakeCache.txt ]]; then
    cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$host" --target platterdash_wavsynth platterdash_helpimages

# Qt's toolchain file loads emscripten's own and finds Qt's packages in the cached prefix. A
# folder configured with another prefix (a Qt built with another configure line) is configured
# afresh: CMake would keep the packages it found there.
fresh=()
if [[ -f build-web/CMakeCache.txt ]] &&
    ! grep -qxF "Qt6_DIR:PATH=$qt/lib/cmake/Qt6" build-web/CMakeCache.txt; then
    fresh=(--fresh)
fi
# The program is linked for size (-Oz: link-time optimisation of Qt's code with the game's, then
# binaryen): every first visit downloads all of it before the first frame.
cmake "${fresh[@]}" -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_CXX_FLAGS_RELEASE=-Oz -DNDEBUG" \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DPLATTERDASH_HOST_BUILD="$PWD/$host" "$@" >/dev/null
cmake --build build-web
echo "The game as a web page: build-web/deploy/Platterdash.html (tools/web/serve.sh plays it)"
