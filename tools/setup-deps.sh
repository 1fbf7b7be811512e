#!/usr/bin/env bash
# Installs the Debian packages that one use of the source tree needs, and nothing more:
#   run      building the game and running it (tools/run-game.sh)
#   package  that, and building the Debian package (tools/package.sh)
#   windows  building the game for Windows and packing it (tools/windows/build.sh, package.sh):
#            MinGW-w64, the Qt source package's tools, Wine, NSIS and zip
#   web      building the game as a web page and playing it locally (tools/web/build.sh,
#            serve.sh): emscripten, the Qt source package's tools and the font subsetter
#   test     all of these, and every test and benchmark tool (tools/run-tests.sh)
# Quick and silent when everything is already present.
# Usage: tools/setup-deps.sh run|package|windows|web|test
set -euo pipefail

run=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libsdl2-dev
    # lrelease, which compiles the translations.
    qt6-l10n-tools
    # Loaded at run time: the play field's font, Qt's platform plugin for Wayland (the X11 one
    # comes with Qt itself) and Qt's own translations (its standard buttons).
    fonts-comic-neue fontconfig qt6-wayland qt6-translations-l10n
)
# dpkg-shlibdeps finds the package's library dependencies; CPack needs `file` to find the
# programs to run it on.
package=(dpkg-dev file)
# The Windows build: the cross-compiler (POSIX threads, for std::thread), dpkg-source for Qt's
# source package, CMake and Ninja; the host's Qt tools (moc, rcc, uic, lrelease) and Qt's own
# translations come with the run set. Wine runs what was built; NSIS makes the installer, zip
# the portable zip (tools/windows/package.sh).
windows=(g++-mingw-w64-x86-64-posix dpkg-dev wine wine64 nsis zip)
# The web build: Debian's emscripten (with clang-14, lld-14, binaryen and node; binaryen's
# wasm-opt also shrinks the program), dpkg-source for Qt's source package, fonttools to cut the
# page's fonts to the glyphs the game's texts use, and the fonts themselves (the run and test
# sets' Comic Neue, DejaVu and Noto CJK), brotli for the page's precompressed files; python3
# serves the page on the loopback. The browser tests drive Debian's Chromium through its
# DevTools protocol with python3-websocket.
web=(emscripten clang-14 lld-14 binaryen dpkg-dev fonttools python3-fonttools python3
    fonts-dejavu-core fonts-noto-cjk brotli)
tests=(
    libgtest-dev libgmock-dev libbenchmark-dev
    # The compiler cache the test command builds through.
    ccache
    clang-14 libclang-rt-14-dev clang-format
    xvfb xauth openbox xdotool wmctrl imagemagick x11-utils xclip
    # Three Wayland compositors, headless: Weston; sway with its screenshots, keys and a pointer
    # served over VNC; Mutter in a D-Bus session of its own, with screenshots through PipeWire.
    weston
    sway grim wtype wayvnc
    mutter dbus-daemon python3-gi pipewire wireplumber
    gstreamer1.0-tools gstreamer1.0-pipewire gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    # The accessibility test: a private D-Bus session, the desktop's accessibility bus and a
    # client that reads it.
    dbus at-spi2-core python3-pyatspi
    lintian appstream desktop-file-utils
    # The Windows cue test: a PulseAudio server of the test's own, which Wine plays into, and
    # parec, which records it.
    pulseaudio pulseaudio-utils
    # The translation checks; the fonts the banners fall back on where Comic Neue has no
    # glyphs: Cyrillic and Arabic (DejaVu), Japanese and Chinese (Noto CJK).
    python3 fonts-dejavu-core fonts-noto-cjk
    # The web page's tests: headless Chromium, the DevTools client and PIL, which reads its
    # screenshots.
    chromium python3-websocket python3-pil
)

case "${1:-}" in
run) packages=("${run[@]}") ;;
package) packages=("${run[@]}" "${package[@]}") ;;
windows) packages=("${run[@]}" "${windows[@]}") ;;
web) packages=("${run[@]}" "${web[@]}") ;;
test) packages=("${run[@]}" "${package[@]}" "${windows[@]}" "${web[@]}" "${tests[@]}") ;;
*)
    echo "usage: $0 run|package|windows|web|test" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
