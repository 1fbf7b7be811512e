#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: the unit, window, sound,
# asset and real-window tests and the build checks on the normal build, then the unit, window
# and sound tests again on a build with AddressSanitizer and UndefinedBehaviorSanitizer, where
# any report fails, then the fuzzers. Beside all that, at the lowest priority, it builds the game
# for Windows (packed as a zip and an installer) and as a web page; last it runs their tests side
# by side: the unit, window and installer tests under Wine, and the page in headless Chromium.
# Every build here treats a compiler warning as an error, and a test whose tools are missing
# stops the run instead of being skipped. Says how long each phase took.
set -euo pipefail
cd "$(dirname "$0")/.."
begin=$SECONDS mark=$SECONDS
phase_done() {
    echo "== $1: $((SECONDS - mark)) s"
    mark=$SECONDS
}

tools/setup-deps.sh test
phase_done "packages"

# Every build of this run compiles through ccache, whose cache lives outside the clone and is
# kept between runs and clones: a rebuild after a change, a fresh clone and the subproject
# test's nested build of the game (built with the flags of build/) compile only what is new.
# An object may come from another build folder (the folder is not hashed: the debug information
# may name that folder); the test programs' precompiled header is cached too. Paths inside the
# clone are hashed relative to it (CCACHE_BASEDIR), so a clone in another folder finds the
# objects of this one; without that every absolute -I and source path, and the Release flags'
# -ffile-prefix-map, would differ.
export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/platterdash/ccache}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-2G}
export CCACHE_NOHASHDIR=1
export CCACHE_BASEDIR=$PWD
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# The starting value of every build's launcher, tools/package.sh's too.
export CMAKE_CXX_COMPILER_LAUNCHER=ccache
strict=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# The package test's build (tools/package.sh) too.
export PLATTERDASH_WARNINGS_AS_ERRORS=ON

# Builds that run beside the tests, at the lowest priority, each in a process group of its own
# that ends with this script whatever happens: the real-window tests spend most of their time
# waiting on the screen, and these builds take the cores they leave.
background=()
trap 'for group in "${background[@]}"; do kill -- "-$group" 2>/dev/null || true; done' EXIT
trap 'exit 130' INT TERM HUP
# A new session is a new scheduling group of its own (the kernel's autogroups), which would get
# an equal share of the cores whatever the nice value of its processes: the group's own nice
# value is set too.
beside() {
    setsid -w bash -c 'echo 19 >/proc/self/autogroup 2>/dev/null || true; exec nice -n 19 "$@"' \
        beside "$@" &
    background+=($!)
}
# Waits for the job beside the tests that $1 leads (a session of its own). Once no test runs
# beside it, the lowest priority only holds it back on a machine busy with other work, where it
# would get a sliver of a core and the run would not end: it is given this script's own priority
# again, every process of it and its scheduling group. Raising a priority needs the right to do
# so (root has it); without it the job goes on as it was.
await() {
    local own group members
    own=$(nice)
    read -r _ _ group </proc/self/autogroup 2>/dev/null || group=""
    mapfile -t members < <(pgrep -s "$1")
    ((${#members[@]} == 0)) || renice -n "$own" -p "${members[@]}" >/dev/null 2>&1 || true
    [[ -z $group ]] || echo "$group" >"/proc/$1/autogroup" 2>/dev/null || true
    wait "$1"
}

# The game for Windows and the game as a web page, each against a Qt of its own built once a
# machine into the cache outside the clone (Qt for Windows about 40 minutes on two cores, Qt for
# WebAssembly about 15; at once when there already), then cross-built: for Windows with
# MinGW-w64, its folder packed as a zip and an installer (tools/windows/package.sh); for the web
# with Debian's emscripten into the page's folder (tools/web/build.sh). One after the other, in
# one job, started before the Linux build: on a fresh machine the two Qt builds are the longest
# work of the run. The game's two builds build the tools of build/ they need, and two builds in
# one folder at once would collide: they wait until the Linux build has ended (the lock
# build-windows/.linux-build, which this script holds meanwhile).
mkdir -p build-windows build-web
exec {linux_build}>build-windows/.linux-build
flock "$linux_build"
cross_builds() {
    # step <name> <log> <command...>: the command's output in the log, its failure named.
    step() {
        local name=$1 log=$2
        shift 2
        "$@" >"$log" 2>&1 || { echo "$name failed: $log"; return 1; }
    }
    step "Qt for Windows" build-windows/qt.log tools/windows/build-qt.sh &&
        step "Qt for WebAssembly" build-web/qt.log tools/web/build-qt.sh &&
        flock build-windows/.linux-build true &&
        step "the Windows build" build-windows/build.log tools/windows/package.sh "$@" &&
        step "the web build" build-web/build.log tools/web/build.sh "$@"
}
export -f cross_builds
# The job gets no copy of the lock's descriptor: the lock ends with the Linux build.
beside bash -c 'cross_builds "$@"' cross_builds "${strict[@]}" -DPLATTERDASH_REQUIRE_TEST_TOOLS=ON \
    >build-windows/cross-builds.log 2>&1 {linux_build}>&-
cross_build=$!

# The Debian package's Release flags: the tests run the game as it ships, and the package test
# finds its objects in the cache.
flags=$(tools/release-flags.sh)
mapfile -t release <<<"$flags"
cmake -S . -B build -G Ninja "${release[@]}" "${strict[@]}" \
    -DBUILD_TESTING=ON -DPLATTERDASH_REQUIRE_TEST_TOOLS=ON -DPLATTERDASH_BENCH=OFF >/dev/null
cmake --build build
exec {linux_build}>&-
phase_done "build"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${strict[@]}" \
    -DPLATTERDASH_SANITIZE=ON -DPLATTERDASH_BENCH=OFF >/dev/null
beside cmake --build build-sanitize --target core_tests app_tests sound_tests nomodule_tests \
    >build-sanitize/build.log 2>&1
sanitize_build=$!
ctest --test-dir build --output-on-failure -j "$(nproc)"
phase_done "tests (the sanitizer build beside them)"

await "$sanitize_build" || { tail -60 build-sanitize/build.log; exit 1; }
phase_done "the rest of the sanitizer build"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize -R '^(core_tests|app_tests|sound_tests|nomodule_tests)$' \
    --output-on-failure -j "$(nproc)"
phase_done "sanitizer tests"

# Every input read from disk, fuzzed for a short fixed time. Configured here first so that
# its build too fails on a warning (tools/fuzz.sh keeps what is cached).
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 "${strict[@]}" >/dev/null
tools/fuzz.sh 30
phase_done "fuzzing"

# The game for Windows and as a web page, once built beside the tests above; then their tests
# side by side: every test of build-windows/ under Wine, each in a prefix of its own (the unit
# and window tests, the game in a real window and the installer), and the page's tests in
# headless Chromium, one browser at a time, which need no display and take little of the time
# the Windows tests spend waiting on Wine.
if ! await "$cross_build"; then
    cat build-windows/cross-builds.log
    for log in build-windows/qt.log build-web/qt.log build-windows/build.log build-web/build.log; do
        grep -q . "$log" 2>/dev/null && { echo "--- $log"; tail -40 "$log"; }
    done
    exit 1
fi
phase_done "the rest of the Windows and web builds"
ctest --test-dir build-web --output-on-failure >build-web/tests.log 2>&1 &
web_tests=$!
windows_result=0 web_result=0
ctest --test-dir build-windows --output-on-failure -j "$(nproc)" || windows_result=$?
wait "$web_tests" || web_result=$?
cat build-web/tests.log
phase_done "Windows tests under Wine and web page tests in Chromium, side by side"
((windows_result == 0 && web_result == 0)) || exit 1
echo "== all: $((SECONDS - begin)) s"
