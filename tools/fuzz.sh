#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for the given number of seconds (default 30).
# New inputs go to build-fuzz/corpus-<target>; the seeds kept in fuzz/corpus/<target> are read
# but never written. Any crash, leak, timeout or failed check fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}

cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build build-fuzz

for target in settings wave; do
    mkdir -p "build-fuzz/corpus-$target"
    echo "== ${target}_fuzzer for ${seconds} s"
    log="build-fuzz/${target}.log"
    rc=0
    SDL_AUDIODRIVER=dummy "build-fuzz/${target}_fuzzer" "build-fuzz/corpus-$target" \
        "fuzz/corpus/$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/${target}-" >"$log" 2>&1 || rc=$?
    grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|==[0-9]+==|SUMMARY|artifact)' "$log" || true
    if [[ $rc -ne 0 ]]; then
        tail -40 "$log"
        echo "${target}_fuzzer failed (exit $rc); the input is under build-fuzz/${target}-*"
        exit 1
    fi
done
