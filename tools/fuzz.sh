#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for the given number of seconds (default 30),
# side by side where there are cores for both.
# New inputs go to build-fuzz/corpus-<target>; the seeds kept in fuzz/corpus/<target> are read
# but never written. Any crash, leak, timeout or failed check fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}

cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build build-fuzz

# Runs one target for the given time; its log is build-fuzz/<target>.log.
fuzz() {
    local target=$1
    mkdir -p "build-fuzz/corpus-$target"
    SDL_AUDIODRIVER=dummy "build-fuzz/${target}_fuzzer" "build-fuzz/corpus-$target" \
        "fuzz/corpus/$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/${target}-" >"build-fuzz/$target.log" 2>&1
}

# Each target is one process on one core: with two cores or more they run side by side, each
# for the whole time, and the run takes the time of one. None outlives this script.
targets=(settings wave)
pids=() codes=()
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
for i in "${!targets[@]}"; do
    fuzz "${targets[i]}" &
    pids[i]=$!
    if [[ $(nproc) -lt 2 ]]; then
        codes[i]=0
        wait "${pids[i]}" || codes[i]=$?
    fi
done
failed=0
for i in "${!targets[@]}"; do
    target=${targets[i]}
    if [[ -z "${codes[i]:-}" ]]; then
        codes[i]=0
        wait "${pids[i]}" || codes[i]=$?
    fi
    log="build-fuzz/${target}.log"
    echo "== ${target}_fuzzer for ${seconds} s"
    grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|==[0-9]+==|SUMMARY|artifact)' "$log" || true
    if [[ ${codes[i]} -ne 0 ]]; then
        tail -40 "$log"
        echo "${target}_fuzzer failed (exit ${codes[i]}); the input is under build-fuzz/${target}-*"
        failed=1
    fi
done
exit "$failed"
