#!/usr/bin/env bash
# Builds Qt 6.4.2 for WebAssembly once per machine, into a cache outside the source tree, from
# Debian's own qt6-base source package (tools/qt-source.sh) with Debian's emscripten: Core, Gui,
# OpenGL, Widgets and the WebAssembly platform plugin, static, without threads (the page then
# needs no cross-origin isolation and any static host serves it). The prefix is keyed by the
# exact source version, the configure line and the exact versions of the toolchain's packages,
# so a change of any builds a new one and an unchanged one is reused at once.
# Prints one line, "qt=<prefix>"; progress goes to stderr.
# Usage: tools/web/build-qt.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cache=${PLATTERDASH_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/platterdash}
qt_version=6.4.2
mkdir -p "$cache"

# One build at a time per cache; a second caller waits and then finds the prefix complete. The
# lock is the web build's own: the Windows Qt may build beside it.
exec 9>"$cache/.lock-web"
flock 9

say() { echo "build-qt-web: $*" >&2; }

# shellcheck source=tools/web/emscripten-env.sh
source "$root/tools/web/emscripten-env.sh"
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

# The host tools (moc, rcc, uic) are Debian's own Qt of the same version.
qt_configure=(
    -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DFEATURE_rpath=OFF
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    # No threads: the game's pacing runs as a timer on the browser's loop.
    -DFEATURE_thread=OFF
    # Built for size: every player downloads all of it before the first frame. The code is
    # kept as LLVM bitcode (link-time optimisation), so the program's link keeps only what the
    # game reaches and optimises it with the game's own code.
    -DFEATURE_optimize_size=ON -DCMAKE_C_FLAGS=-flto -DCMAKE_CXX_FLAGS=-flto
    # What the game uses, nothing more. OpenGL stays on: the platform plugin draws windows
    # through it (WebGL).
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_opengl=ON
    # Nor the MIME database (the type's names stay: the platform plugin needs them), PDF, ODF
    # and Markdown, GIF and animations, nor the widgets and dialogs no window of the game shows.
    -DFEATURE_mimetype_database=OFF -DFEATURE_pdf=OFF -DFEATURE_textodfwriter=OFF
    -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_gif=OFF
    -DFEATURE_movie=OFF -DFEATURE_graphicsview=OFF -DFEATURE_mdiarea=OFF
    -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_dial=OFF
    -DFEATURE_lcdnumber=OFF -DFEATURE_wizard=OFF -DFEATURE_fontdialog=OFF
    -DFEATURE_colordialog=OFF -DFEATURE_filedialog=OFF -DFEATURE_fontcombobox=OFF
    -DFEATURE_columnview=OFF -DFEATURE_undoview=OFF -DFEATURE_keysequenceedit=OFF
    -DFEATURE_syntaxhighlighter=OFF -DFEATURE_splashscreen=OFF -DFEATURE_toolbox=OFF
    -DFEATURE_treewidget=OFF -DFEATURE_treeview=OFF -DFEATURE_tablewidget=OFF
    -DFEATURE_tableview=OFF
    # Nothing of the host's libraries: the bundled copies are built for WebAssembly.
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
)

# shellcheck source=tools/qt-build-lib.sh
source "$root/tools/qt-build-lib.sh"
toolchain_packages=("${web_toolchain_packages[@]}")
need_tools web emcc em++ node ninja cmake /usr/lib/qt6/libexec/moc

# The faces Qt compiles into the program cut to the scripts the page can show, and the styles'
# largest pictures left out; the script and fontTools' version are part of the key.
qt_prepare=(/usr/bin/python3 "$root/tools/web/slim-qt-source.py")
qt_prepare_key=$({ cat "$root/tools/web/slim-qt-source.py"
    dpkg-query -W -f='${Version}' python3-fonttools; } | sha256sum | cut -c1-12)

source_version=$("$root/tools/qt-source.sh" version "$cache")
say "Qt source: qt6-base $source_version"
qt_prefix=$cache/qt-$qt_version-wasm-$(key_of "$source_version" "${qt_configure[@]}" \
    "$qt_prepare_key")
build_qt "$qt_prefix" "$cache/work-qt-$qt_version-wasm" WebAssembly "about 3 minutes" \
    "about 15 minutes on two cores"

echo "qt=$qt_prefix"
