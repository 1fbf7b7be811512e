#!/usr/bin/env bash
# Builds what the Windows build links and the host cannot give it, once per machine, into a
# cache outside the source tree: Qt 6.4.2 for 64-bit Windows (Core, Gui, Widgets, Test and the
# Windows platform plugin) from Debian's own qt6-base source package (tools/qt-source.sh), and
# GoogleTest from Debian's /usr/src/googletest. Each prefix is keyed by the exact source version,
# the compiler packages' versions and the configure line, so a change of any builds a new one and
# an unchanged one is reused at once.
# Prints two lines, "qt=<prefix>" and "gtest=<prefix>"; progress goes to stderr.
# Usage: tools/windows/build-qt.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
toolchain=$root/cmake/mingw-w64-x86_64.cmake
cache=${PLATTERDASH_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/platterdash}
qt_version=6.4.2
mkdir -p "$cache"

# One build at a time per cache; a second caller waits and then finds the prefix complete.
exec 9>"$cache/.lock"
flock 9

say() { echo "build-qt: $*" >&2; }

# The Windows host tools (moc, rcc, uic) are Debian's own Qt of the same version.
qt_configure=(
    -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    # What the game and its tests use, nothing more.
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=ON -DFEATURE_vulkan=OFF
    -DFEATURE_jpeg=OFF
    # Debian's tarball leaves out the Wintab headers.
    -DFEATURE_tabletevent=OFF
    # Nothing of the host's libraries: the bundled copies are built for Windows.
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
)
gtest_configure=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -Dgtest_disable_pthreads=OFF)

# shellcheck source=tools/qt-build-lib.sh
source "$root/tools/qt-build-lib.sh"
# The compiler's own --version says only "12-posix".
toolchain_packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix gcc-mingw-w64-base
    mingw-w64-x86-64-dev binutils-mingw-w64-x86-64)
need_tools windows x86_64-w64-mingw32-g++-posix ninja cmake /usr/lib/qt6/libexec/moc

source_version=$("$root/tools/qt-source.sh" version "$cache")
say "Qt source: qt6-base $source_version"
qt_prefix=$cache/qt-$qt_version-mingw64-$(key_of "$source_version" "${qt_configure[@]}")
build_qt "$qt_prefix" "$cache/work-qt-$qt_version" Windows "about a minute" \
    "about 40 minutes on two cores"

gtest_version=$(sed -n 's/^set(GOOGLETEST_VERSION \([0-9.]*\)).*/\1/p' /usr/src/googletest/CMakeLists.txt | head -n1)
gtest_prefix=$cache/googletest-${gtest_version:-unknown}-mingw64-$(key_of "$gtest_version" "${gtest_configure[@]}")
if [[ ! -f $gtest_prefix/.complete ]]; then
    say "building GoogleTest for Windows"
    work=$cache/work-googletest
    rm -rf "$work" "$gtest_prefix"
    cmake -S /usr/src/googletest -B "$work" "${gtest_configure[@]}" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$gtest_prefix" >/dev/null
    cmake --build "$work" >/dev/null
    cmake --install "$work" >/dev/null
    touch "$gtest_prefix/.complete"
    rm -rf "$work"
fi

echo "qt=$qt_prefix"
echo "gtest=$gtest_prefix"
