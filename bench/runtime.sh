#!/usr/bin/env bash
# The real program at run time, beside a bare Qt window where that makes sense:
#   1. start-up: fork to the first frame of the title screen on the window (FirstFrame);
#   1b. memory on the title screen, and whether any of SDL is mapped there;
#   2. idle cost: wake-ups a second over all threads, and of each thread, and CPU share, on each
#      still screen (title, Ready, result, minimised outside a game) and during a game at Speed
#      100 with the sound on, between cues;
#   3. pacing: gaps between presented steps during a game at Speed 100 and 10 (FrameTimes).
# Builds what it needs in a Release folder, runs everything under its own Xvfb with openbox
# (it starts one when run outside X) and prints the figures with the load average of the moment.
# Driving the game uses the real-window tests' helpers (tests/e2e/lib/desktop.sh).
#
# Usage: bench/runtime.sh [BUILD-FOLDER]       (default: build-runtime beside this repository's
#                                              CMakeLists.txt)
# Tunables (environment): RUNS (start-up runs of each program, 21), MEMORY_RUNS (5), IDLE_S (seconds a screen is
# measured, 10), STEPS (200), SPEEDS ("100 10"), ONLY (any of "startup memory idle pacing", all when
# empty), NO_BUILD=1, GAPS_DIR (keeps each run's gaps there, one per line, as
# gaps-<speed>.txt), ALSO (another copy of the game, measured in the same runs against the built
# one: ALSO=/usr/games/platterdash for the installed package, or an older build's executable;
# its folder's Sound/ and Help/ go with it), ALSO_ENV (environment assignments for ALSO's
# start-up runs: ALSO=build-runtime/Platterdash ALSO_ENV="LANGUAGE=de" measures the start in
# German against the same build in English).
# Needs: xvfb, openbox, xdotool, x11-utils and libxcb-damage0-dev (for the probes).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/.." && pwd)
build=${1:-$source_dir/build-runtime}
RUNS=${RUNS:-21}
IDLE_S=${IDLE_S:-10}
STEPS=${STEPS:-200}
SPEEDS=${SPEEDS:-100 10}
MEMORY_RUNS=${MEMORY_RUNS:-5}
ONLY=${ONLY:-startup memory idle pacing}
ALSO=${ALSO:-}
ALSO_ENV=${ALSO_ENV:-}

if [[ -z "${RUNTIME_BENCH_INNER:-}" ]]; then
    missing=()
    for tool in xvfb-run openbox xdotool xwininfo xprop; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    pkg-config --exists xcb-damage 2>/dev/null || missing+=("xcb-damage headers")
    if [[ ${#missing[@]} -gt 0 ]]; then
        echo "missing: ${missing[*]}" >&2
        echo "apt-get install xvfb xauth openbox xdotool x11-utils libxcb-damage0-dev" >&2
        exit 1
    fi
    if [[ -z "${NO_BUILD:-}" ]]; then
        [[ -f "$build/CMakeCache.txt" ]] ||
            cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
                -DBUILD_TESTING=OFF -DPLATTERDASH_BENCH=ON >/dev/null
        cmake --build "$build" --target Platterdash BareWindow FirstFrame FrameTimes >/dev/null
    fi
    for tool in Platterdash BareWindow FirstFrame FrameTimes; do
        [[ -x "$build/$tool" ]] || { echo "missing $build/$tool" >&2; exit 1; }
    done
    build=$(cd "$build" && pwd)
    export RUNTIME_BENCH_INNER=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build"
fi

work=$(mktemp -d)
export E2E_SHOTS=$work/shots
source "$source_dir/tests/e2e/lib/desktop.sh"
GAME_PID="" WM_PID=""
trap 'kill -9 $GAME_PID 2>/dev/null || true; kill $WM_PID 2>/dev/null || true; rm -rf "$work"' EXIT

export SDL_AUDIODRIVER=dummy
export XDG_RUNTIME_DIR=$work/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The programs run from copies in folders of their own: the game writes Settings.ini beside
# itself.
install_copy "$build" "$work/game"
cp "$build/BareWindow" "$work/"
games=("$work/game/Platterdash")
if [[ -n "$ALSO" ]]; then
    also=$(readlink -f "$ALSO")
    install_copy "$(dirname "$also")" "$work/also"
    cp "$also" "$work/also/Platterdash"
    games+=("$work/also/Platterdash")
fi

load() { cut -d' ' -f1-3 /proc/loadavg; }

start_wm

# Prints "median min p10 p90 max" of the numbers on standard input.
stats() {
    sort -g | awk '{ v[NR] = $1 } END {
        printf "median %.1f  min %.1f  p10 %.1f  p90 %.1f  max %.1f (n=%d)",
            (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), v[1],
            v[int(0.1 * (NR - 1) + 1.5)], v[int(0.9 * (NR - 1) + 1.5)], v[NR], NR }'
}

# Starts the game at $1 over a settings file holding values $2 (the position is not restored)
# and waits for its window; sets GAME_PID, WID, FX and FY.
start_with() {
    printf '[Settings]\r\nValues=%s\r\n\r\n' "$2" >"$(dirname "$1")/Settings.ini"
    GAME_LOG=$work/game.log start_game "$1"
}

stop_game() {
    kill "$GAME_PID" 2>/dev/null || true
    wait "$GAME_PID" 2>/dev/null || true
    GAME_PID=""
}

# CPU time (user + system, all threads) in clock ticks, and voluntary context switches summed
# over the threads (each one a wake-up after a wait).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
wakeups() { cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s }'; }
# Time on a CPU in ns summed over the threads: the same cost as the ticks, finer grained.
run_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { printf "%.0f", s }'; }

# One line a thread: its id, its name ("main" for the main thread; Qt's X reader is
# QXcbEventQueue, the pacing thread QThread, SDL's audio thread SDLAudioP<n>) and its voluntary
# context switches so far.
thread_wakeups() {
    local task
    for task in /proc/"$1"/task/*; do
        printf '%s %s %s\n' "${task##*/}" "$([[ ${task##*/} == "$1" ]] && echo main || tr ' ' _ <"$task/comm")" \
            "$(awk '/^voluntary_ctxt_switches/ { print $2 }' "$task/status" 2>/dev/null || echo 0)"
    done | sort
}

# Measures process $1 for IDLE_S seconds and prints one line labelled $2, then the wake-ups a
# second of each thread that woke. A thread that started meanwhile counts from its start; one
# that ended meanwhile is missing there, as it is from the total.
measure() {
    local pid=$1 label=$2 hz t0 t1 w0 w1 n0 n1
    hz=$(getconf CLK_TCK)
    thread_wakeups "$pid" >"$work/threads-before"
    t0=$(cpu_ticks "$pid") w0=$(wakeups "$pid") n0=$(run_ns "$pid")
    sleep "$IDLE_S"
    t1=$(cpu_ticks "$pid") w1=$(wakeups "$pid") n1=$(run_ns "$pid")
    thread_wakeups "$pid" >"$work/threads-after"
    printf '    %-24s %7.1f wake-ups/s   CPU %5.2f %% of one core (schedstat %5.2f %%)   threads %d   (load %s)\n' \
        "$label" "$(awk -v d=$((w1 - w0)) -v s="$IDLE_S" 'BEGIN { print d / s }')" \
        "$(awk -v d=$((t1 - t0)) -v hz="$hz" -v s="$IDLE_S" 'BEGIN { print 100 * d / hz / s }')" \
        "$(awk -v d=$((n1 - n0)) -v s="$IDLE_S" 'BEGIN { print 100 * d / 1e9 / s }')" \
        "$(ls /proc/"$pid"/task | wc -l)" "$(load)"
    join -a 2 -e 0 -o 2.2,1.3,2.3 "$work/threads-before" "$work/threads-after" |
        awk -v s="$IDLE_S" '{ d = ($3 - $2) / s; if (d > 0) printf "%s %.1f, ", $1, d }' |
        sed 's/, $//; s/^/        by thread: /; s/$/\n/' | grep -v ': $' || true
}

if [[ " $ONLY " == *" startup "* ]]; then
    echo "Start-up: fork to the title screen's green on the window, ms ($RUNS runs each, alternating)"
    echo "  load before: $(load)"
    # The bare window once more with the game's sound library (and all it pulls in) loaded
    # beside it: what loading it at start costs (the game loads it with its sound module, once
    # a game starts; older builds linked it).
    sdl=$(ldd "$work/game/Platterdash" $(ls "$work/game/libplatterdash_audio.so" 2>/dev/null) |
        awk '/libSDL2/ { print $3; exit }')
    # One discarded run each: the first start reads the files from disk.
    for program in "${games[@]}" "$work/BareWindow"; do "$build/FirstFrame" -- "$program" >/dev/null; done
    for _ in $(seq "$RUNS"); do
        for i in "${!games[@]}"; do
            rm -f "$(dirname "${games[$i]}")/Settings.ini"
            environment=()
            [[ $i -eq 1 && -n "$ALSO_ENV" ]] && read -ra environment <<<"$ALSO_ENV"
            env "${environment[@]}" "$build/FirstFrame" -- "${games[$i]}" |
                awk '{ print $2 }' >>"$work/startup-game-$i.txt"
        done
        "$build/FirstFrame" -- "$work/BareWindow" | awk '{ print $2 }' >>"$work/startup-bare.txt"
        if [[ -n "$sdl" ]]; then
            "$build/FirstFrame" -- env LD_PRELOAD="$sdl" "$work/BareWindow" |
                awk '{ print $2 }' >>"$work/startup-bare-sdl.txt"
        fi
    done
    game=$(stats <"$work/startup-game-0.txt")
    bare=$(stats <"$work/startup-bare.txt")
    echo "  Platterdash       $game"
    echo "  BareWindow        $bare"
    if [[ -s "$work/startup-bare-sdl.txt" ]]; then
        echo "  BareWindow+SDL2   $(stats <"$work/startup-bare-sdl.txt")"
    fi
    gm=$(awk '{ print $2 }' <<<"$game")
    bm=$(awk '{ print $2 }' <<<"$bare")
    echo "  ratio of medians $(awk -v g="$gm" -v b="$bm" 'BEGIN { printf "%.2f", g / b }') (aim: at most 1.05)   (load after: $(load))"
    if [[ -n "$ALSO" ]]; then
        also_stats=$(stats <"$work/startup-game-1.txt")
        echo "  $ALSO ${ALSO_ENV:+($ALSO_ENV) }  $also_stats"
        echo "  ratio of medians to the built Platterdash $(awk -v a="$(awk '{ print $2 }' <<<"$also_stats")" \
            -v g="$gm" 'BEGIN { printf "%.2f", a / g }')"
    fi
fi

if [[ " $ONLY " == *" memory "* ]]; then
    echo "Memory on the title screen, 2 s after the window shows, MB (median of $MEMORY_RUNS runs each)"
    # Resident set, proportional set (shared pages divided among their users), and the shared
    # objects of SDL mapped.
    memory_of() {
        printf '%s %s %s\n' "$(awk '/^VmRSS:/ { print $2 / 1024 }' "/proc/$1/status")" \
            "$(awk '/^Pss:/ { print $2 / 1024 }' "/proc/$1/smaps_rollup")" \
            "$(grep -c -E '/libSDL2[^/]*$' "/proc/$1/maps" || true)"
    }
    for i in "${!games[@]}"; do
        for _ in $(seq "$MEMORY_RUNS"); do
            start_with "${games[$i]}" "100,0,0,0,6,8,-1,0,0,"
            sleep 2
            memory_of "$GAME_PID" >>"$work/memory-game-$i.txt"
            stop_game
        done
    done
    for _ in $(seq "$MEMORY_RUNS"); do
        "$work/BareWindow" >/dev/null 2>&1 &
        bare_pid=$!
        wait_until 10 window_named '^BareWindow$' >/dev/null || fail "no BareWindow"
        sleep 2
        memory_of "$bare_pid" >>"$work/memory-bare.txt"
        kill "$bare_pid"
        wait "$bare_pid" 2>/dev/null || true
    done
    median_of() { cut -d' ' -f"$2" "$1" | stats | awk '{ print $2 }'; }
    bare_rss=$(median_of "$work/memory-bare.txt" 1)
    for i in "${!games[@]}"; do
        rss=$(median_of "$work/memory-game-$i.txt" 1)
        printf '  %-40s RSS %6.1f (%.2f x bare)   PSS %6.1f   SDL mappings %s\n' "${games[$i]}" \
            "$rss" "$(awk -v g="$rss" -v b="$bare_rss" 'BEGIN { print g / b }')" \
            "$(median_of "$work/memory-game-$i.txt" 2)" "$(median_of "$work/memory-game-$i.txt" 3)"
    done
    printf '  %-40s RSS %6.1f                PSS %6.1f   (aim: the game at most 1.05 x)   (load %s)\n' \
        "$work/BareWindow" "$bare_rss" "$(median_of "$work/memory-bare.txt" 2)" "$(load)"
fi

if [[ " $ONLY " == *" idle "* ]]; then
    echo "Idle: each screen measured for $IDLE_S s once it is drawn (all threads of the process)"
    for program in "${games[@]}"; do
        echo "  $program"
        start_with "$program" "100,0,0,0,6,8,-1,0,0,"
        sleep 2
        measure "$GAME_PID" "title"
        xdotool key space
        sleep 1
        measure "$GAME_PID" "Ready"
        # The click that starts a game plays no cue: once the device's quiet time has passed this is
        # a game between cues, with the sound on.
        click_field 192 300
        sleep 3
        measure "$GAME_PID" "during a game (Speed 100)"
        # The pointer leaves the field: the result, once the game-over cue has played out.
        xdotool mousemove $((FX + 192)) $((FY - 200))
        sleep 3
        measure "$GAME_PID" "result"
        xdotool windowminimize "$WID"
        sleep 1
        measure "$GAME_PID" "minimised, outside a game"
        stop_game
    done
    echo "  $work/BareWindow"
    "$work/BareWindow" >/dev/null 2>&1 &
    bare_pid=$!
    wait_until 10 window_named '^BareWindow$' >/dev/null || fail "no BareWindow"
    sleep 2
    measure "$bare_pid" "its one screen"
    kill "$bare_pid"
    wait "$bare_pid" 2>/dev/null || true
fi

if [[ " $ONLY " == *" pacing "* ]]; then
    echo "Pacing: gaps between presented frames during a game, $STEPS steps"
    for program in "${games[@]}"; do
        echo "  $program"
        for speed in $SPEEDS; do
            start_with "$program" "$speed,0,0,0,6,8,-1,0,0,"
            # Space: the Ready screen; one click on it starts the game, and no click after that
            # (a click on a fork ends it). The pointer stays on the field throughout.
            xdotool key space
            sleep 0.3
            click_field 192 300
            timeout=$((STEPS * speed * 3 / 1000 + 10))
            result=$("$build/FrameTimes" --frames "$STEPS" --timeout "$timeout" \
                --gaps "${GAPS_DIR:-$work}/gaps-$speed.txt" "$WID") ||
                fail "Speed $speed: no pacing figures"
            echo "    Speed $speed: $result   (load $(load))"
            stop_game
        done
    done
fi
