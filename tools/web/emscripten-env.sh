# Sourced by the web build's scripts: Debian's emscripten as Qt for WebAssembly expects to find
# it. Debian's python3 and node come first on the PATH (emcc runs both), NODE_PATH reaches
# Debian's acorn, and EMSDK names a folder laid out as an emscripten SDK: a `.emscripten` that
# says where the compiler is, and `upstream/emscripten` holding links to each entry of
# /usr/share/emscripten, with emcc and em++ from /usr/bin. Qt's CMake files find the toolchain
# file and the compiler's version through it, when Qt is built and when the game is.
# Needs: $cache (the folder the web build caches into).
export PATH=/usr/bin:/bin:$PATH
export NODE_PATH=/usr/share/nodejs
export EMSDK=$cache/emsdk
mkdir -p "$EMSDK/upstream/emscripten"
echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" >"$EMSDK/.emscripten"
for entry in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do
    ln -sfn "$entry" "$EMSDK/upstream/emscripten/$(basename "$entry")"
done
ln -sfn /usr/bin/emcc "$EMSDK/upstream/emscripten/emcc"
ln -sfn /usr/bin/em++ "$EMSDK/upstream/emscripten/em++"
# The Debian packages the web build is made with; their exact versions key every cached build.
web_toolchain_packages=(emscripten clang-14 lld-14 binaryen nodejs)
