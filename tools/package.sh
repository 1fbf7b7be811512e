#!/usr/bin/env bash
# Installs what is missing, then builds the Debian package players install: a Release build in
# build-package/ with Debian's hardening flags, laid out as Debian lays out games, packed by
# CPack. Prints the package's path: build-package/platterdash_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-deps.sh package

flags=$(tools/release-flags.sh)
mapfile -t release <<<"$flags"
# Under the test command (which sets both variables) a warning stops this build as it stops the
# others, and the compiler cache hands it the objects the test build compiled with the same
# flags.
cmake -S . -B build-package -G Ninja "${release[@]}" -DBUILD_TESTING=OFF -DPLATTERDASH_BENCH=OFF \
    -DCMAKE_COMPILE_WARNING_AS_ERROR="${PLATTERDASH_WARNINGS_AS_ERRORS:-OFF}" \
    -DCMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-}" \
    -DCMAKE_INSTALL_PREFIX=/usr -DPLATTERDASH_COMMAND_DIR=games \
    -DPLATTERDASH_GAME_DIR=lib/games/platterdash >/dev/null
cmake --build build-package
(cd build-package && cpack -G DEB >cpack.log 2>&1) || { cat build-package/cpack.log; exit 1; }

deb=$(ls -t build-package/platterdash_*.deb | head -1)
echo "$deb ($(du -k "$deb" | cut -f1) KiB)"
