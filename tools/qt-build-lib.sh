# Sourced by tools/windows/build-qt.sh and tools/web/build-qt.sh: building a Qt of ours from
# Debian's qt6-base source package (tools/qt-source.sh) once a machine, into a prefix of the
# cache keyed by everything that changes it. The caller sets root, cache, qt_version, toolchain
# (the CMake toolchain file), toolchain_packages (the Debian packages of the cross compiler),
# qt_configure (the configure line) and say (its progress lines on stderr); optionally
# qt_prepare (a command run with the unpacked source's folder before it is configured) and
# qt_prepare_key (what changes what that command does), and PLATTERDASH_QT_JOBS (the build's
# jobs, every core unless given).

# Qt is built once a machine: through a compiler cache its thousand objects would only push
# out the game's.
unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER

# need_tools <setup-deps.sh argument> <tool>...: fails, naming it, when a tool is missing.
need_tools() {
    local setup=$1 tool
    shift
    for tool in "$@"; do
        command -v "$tool" >/dev/null || {
            say "$tool is missing (tools/setup-deps.sh $setup installs it)"
            exit 1
        }
    done
}

# key_of <value>...: the key of a prefix, 12 hex digits of the values given (the configure line,
# the exact Debian source version that is built, so that a security update of qt6-base builds
# anew), the toolchain file and the exact versions of the toolchain's packages (a compiler's own
# --version does not tell a Debian rebuild).
key_of() {
    { printf '%s\n' "$@"; cat "$toolchain"
      dpkg-query -W -f='${Package} ${Version}\n' "${toolchain_packages[@]}"; } |
        sha256sum | cut -c1-12
}

# build_qt <prefix> <work> <system> <configure time> <build time>: unless the prefix is complete,
# builds qt6-base $source_version with qt_configure and the toolchain in the scratch folder
# <work> (its unpacked source kept there until the build succeeds) and installs it into the
# prefix. The times are what the progress lines promise.
build_qt() {
    local prefix=$1 work=$2 system=$3 configure_time=$4 build_time=$5
    local src=$work/qtbase pid seconds line
    local stamp="$source_version${qt_prepare_key:+ $qt_prepare_key}"
    [[ ! -f $prefix/.complete ]] || return 0
    if [[ $(cat "$src/.extracted" 2>/dev/null) != "$stamp" ]]; then
        say "fetching Debian's qt6-base $source_version source package"
        rm -rf "$work"
        mkdir -p "$work"
        "$root/tools/qt-source.sh" extract "$cache" "$source_version" "$src"
        if [[ -n ${qt_prepare_key:-} ]]; then "${qt_prepare[@]}" "$src"; fi
        echo "$stamp" >"$src/.extracted"
    fi
    say "configuring Qt $qt_version for $system ($configure_time)"
    rm -rf "$prefix" "$work/build"
    cmake -S "$src" -B "$work/build" "${qt_configure[@]}" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$prefix" >"$work/configure.log" 2>&1 || {
        tail -n 40 "$work/configure.log" >&2
        exit 1
    }
    say "building Qt $qt_version for $system ($build_time; log: $work/build.log)"
    # Ninja's [done/total] lines show the progress, one line a minute.
    cmake --build "$work/build" --parallel "${PLATTERDASH_QT_JOBS:-$(nproc)}" >"$work/build.log" 2>&1 &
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
    touch "$prefix/.complete"
    rm -rf "$work"
    say "Qt for $system is in $prefix"
}
