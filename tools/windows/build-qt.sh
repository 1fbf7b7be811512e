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

# Qt is built once a machine: through a compiler cache its thousand objects would only push
# out the game's.
unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER

# The key: the configure line, the toolchain file, the exact Debian source version that is
# built (a security update of qt6-base builds anew) and the exact versions of the MinGW-w64
# packages (the compiler's own --version says only "12-posix").
mingw_packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix gcc-mingw-w64-base
    mingw-w64-x86-64-dev binutils-mingw-w64-x86-64)
key_of() {
    { printf '%s\n' "$@"; cat "$toolchain"
      dpkg-query -W -f='${Package} ${Version}\n' "${mingw_packages[@]}"; } |
        sha256sum | cut -c1-12
}

for tool in x86_64-w64-mingw32-g++-posix ninja cmake /usr/lib/qt6/libexec/moc; do
    command -v "$tool" >/dev/null || {
        echo "build-qt: $tool is missing (tools/setup-deps.sh windows installs it)" >&2
        exit 1
    }
done

source_version=$("$root/tools/qt-source.sh" version "$cache")
say "Qt source: qt6-base $source_version"
qt_prefix=$cache/qt-$qt_version-mingw64-$(key_of "$source_version" "${qt_configure[@]}")
if [[ ! -f $qt_prefix/.complete ]]; then
    work=$cache/work-qt-$qt_version
    src=$work/qtbase
    if [[ $(cat "$src/.extracted" 2>/dev/null) != "$source_version" ]]; then
        say "fetching Debian's qt6-base $source_version source package"
        rm -rf "$work"
        mkdir -p "$work"
        "$root/tools/qt-source.sh" extract "$cache" "$source_version" "$src"
        echo "$source_version" >"$src/.extracted"
    fi
    say "configuring Qt $qt_version for Windows (about a minute)"
    rm -rf "$qt_prefix" "$work/build"
    cmake -S "$src" -B "$work/build" "${qt_configure[@]}" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$qt_prefix" >"$work/configure.log" 2>&1 || {
        tail -n 40 "$work/configure.log" >&2
        exit 1
    }
    say "building Qt $qt_version for Windows (about 40 minutes on two cores; log: $work/build.log)"
    # Ninja's [done/total] lines show the progress, one line a minute.
    cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 &
    pid=$!
    seconds=0
    while kill -0 "$pid" 2>/dev/null; do
        sleep 5
        ((seconds += 5)) && ((seconds % 60 == 0)) || continue
        line=$(grep -o '^\[[0-9]*/[0-9]*\]' "$work/build.log" | tail -n1 || true)
        [[ -z $line ]] || say "Qt build step ${line//[\[\]]/}"
    done
    if ! wait "$pid"; then
        tail -n 40 "$work/build.log" >&2
        exit 1
    fi
    cmake --install "$work/build" >/dev/null
    touch "$qt_prefix/.complete"
    rm -rf "$work"
    say "Qt for Windows is in $qt_prefix"
fi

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
