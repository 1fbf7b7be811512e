#!/usr/bin/env bash
# Installs what is missing, then builds the Debian package players install: a Release build in
# build-package/ with Debian's hardening flags, laid out as Debian lays out games, packed by
# CPack. Prints the package's path: build-package/platterdash_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-deps.sh package

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# CMake reads no CPPFLAGS: the preprocessor's flags (_FORTIFY_SOURCE) join the compiler's.
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DPLATTERDASH_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" \
    -DCMAKE_INSTALL_PREFIX=/usr -DPLATTERDASH_COMMAND_DIR=games \
    -DPLATTERDASH_GAME_DIR=lib/games/platterdash >/dev/null
cmake --build build-package
(cd build-package && cpack -G DEB >cpack.log 2>&1) || { cat build-package/cpack.log; exit 1; }

deb=$(ls -t build-package/platterdash_*.deb | head -1)
echo "$deb ($(du -k "$deb" | cut -f1) KiB)"
