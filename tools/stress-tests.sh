#!/usr/bin/env bash
# Runs the real-window tests again and again while busy processes load the cores, to show that
# they pass every time on a busy machine, and prints "runs: X passed, Y failed" with each
# failure's message, as it happens and again at the end. A failed run's whole output, its failure
# screenshots and the logs its tests wrote (the game's output, the X server's) are kept in
# <build>/Testing/stress/run-N. A run is one pass of ctest over the
# chosen tests, as many at once as the machine has cores, as the test command runs them; it fails
# when any test of it fails.
#   RUNS    how many runs, one after another (default 20)
#   LOAD    how many busy processes at normal priority beside them (default: the cores)
#   TESTS   ctest's -R pattern of the tests to run (default: every real-window test on X11 and
#           Wayland but the Debian package's, which builds and installs a package, and the unit
#           tests that wait on the pacing thread, the precise timer and the sound device)
#   BUILDS  the build folders whose tests run, in order (default: build, then build-windows,
#           whose real-window tests run under Wine, and build-web, whose page tests run in
#           headless Chromium, each where it has been built)
# Usage: tools/stress-tests.sh
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-20}
load=${LOAD:-$(nproc)}
linux_tests=${TESTS:-'^(core_tests|app_tests|sound_tests|installed|playthrough|corners|twocopies|languages|accessibility|shutdown|wayland|wayland_sway|wayland_mutter)$'}
windows_tests='^wine_'
web_tests='^web_'
if [[ -n ${BUILDS:-} ]]; then
    read -r -a builds <<<"$BUILDS"
else
    builds=(build)
    [[ -f build-windows/CTestTestfile.cmake ]] && builds+=(build-windows)
    [[ -f build-web/CTestTestfile.cmake ]] && builds+=(build-web)
fi
for b in "${builds[@]}"; do
    [[ -f $b/CTestTestfile.cmake ]] || { echo "stress-tests: $b has no tests (build it first)" >&2; exit 2; }
done

# The load: busy loops at normal priority, each in a process of its own, ended with this script.
busy=()
trap 'kill "${busy[@]}" 2>/dev/null || true' EXIT
trap 'exit 130' INT TERM HUP
for _ in $(seq "$load"); do
    bash -c 'while :; do :; done' &
    busy+=($!)
done

log=$(mktemp -d)
trap 'kill "${busy[@]}" 2>/dev/null || true; rm -rf "$log"' EXIT
passed=0 failed=0 failures=()
for run in $(seq "$runs"); do
    ok=1
    for b in "${builds[@]}"; do
        case $b in
        build-windows) pattern=$windows_tests ;;
        build-web) pattern=$web_tests ;;
        *) pattern=$linux_tests ;;
        esac
        started=$SECONDS result=passed messages=""
        touch "$log/started"
        if ! ctest --test-dir "$b" -R "$pattern" -j "$(nproc)" --output-on-failure >"$log/run" 2>&1; then
            ok=0 result=failed
            # The failed tests and their FAIL lines.
            messages=$(grep -E '\*\*\*(Failed|Timeout)|Exception|^FAIL' "$log/run" || echo "(no message)")
            while read -r line; do failures+=("run $run, $b: $line"); done <<<"$messages"
            # The whole output, the screenshots the failures left and the logs of the run's
            # tests, kept as evidence: a later run would overwrite them (and a folder an earlier
            # use of this tool left is emptied).
            kept=$b/Testing/stress/run-$run
            rm -rf "$kept"
            mkdir -p "$kept"
            cp "$log/run" "$kept/ctest.log"
            find "$b" -path "$b/Testing" -prune -o -newer "$log/started" \
                \( -name '*-failure.png' -o -path '*-screens/*.log' \) -exec cp {} "$kept/" \;
            failures+=("run $run, $b: output, failure screenshots and logs in $kept")
        fi
        echo "run $run, $b: $result in $((SECONDS - started)) s"
        [[ -z $messages ]] || sed 's/^/    /' <<<"$messages"
    done
    if ((ok)); then passed=$((passed + 1)); else failed=$((failed + 1)); fi
done

echo "load: $load busy processes on $(nproc) cores"
for f in "${failures[@]}"; do echo "  $f"; done
echo "runs: $passed passed, $failed failed"
((failed == 0))
