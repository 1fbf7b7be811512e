#!/usr/bin/env bash
# The real program at run time, beside a bare Qt window where that makes sense:
#   1. start-up: fork to the first frame of the title screen on the window (FirstFrame);
#   2. idle cost: CPU time on the title screen over a while, as a share of one core;
#   3. pacing: gaps between presented steps during a game at Speed 100 and 10 (FrameTimes).
# Builds what it needs in a Release folder, runs everything under its own Xvfb with openbox
# (it starts one when run outside X) and prints the figures with the load average of the moment.
#
# Usage: bench/runtime.sh [BUILD-FOLDER]       (default: build-runtime beside this repository's
#                                              CMakeLists.txt)
# Tunables (environment): RUNS (start-up runs of each program, 21), IDLE_S (seconds, 10), STEPS (200),
# SPEEDS ("100 10"), ONLY (any of "startup idle pacing", all when empty), NO_BUILD=1,
# GAPS_DIR (keeps each run's gaps there, one per line, as gaps-<speed>.txt),
# ALSO (another copy of the game whose start-up is timed in the same runs, against the built
# one: ALSO=/usr/games/platterdash for the installed package).
# Needs: xvfb, openbox, xdotool, x11-utils and libxcb-damage0-dev (for the probes).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/.." && pwd)
build=${1:-$source_dir/build-runtime}
RUNS=${RUNS:-21}
IDLE_S=${IDLE_S:-10}
STEPS=${STEPS:-200}
SPEEDS=${SPEEDS:-100 10}
ONLY=${ONLY:-startup idle pacing}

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
            cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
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
WM_PID="" APP_PID=""
cleanup() {
    [[ -n "$APP_PID" ]] && kill "$APP_PID" 2>/dev/null
    [[ -n "$WM_PID" ]] && kill "$WM_PID" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

export SDL_AUDIODRIVER=dummy
export XDG_RUNTIME_DIR=$work/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The programs run from a folder of their own: the game writes Settings.ini beside itself.
cp "$build/Platterdash" "$build/BareWindow" "$work/"
cp -r "$build/Sound" "$build/Help" "$work/"

load() { cut -d' ' -f1-3 /proc/loadavg; }

openbox >/dev/null 2>&1 &
WM_PID=$!
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
    sleep 0.1
done
# Openbox announces itself before it manages windows.
sleep 0.5

# Prints "median min p10 p90 max" of the numbers on standard input.
stats() {
    sort -g | awk '{ v[NR] = $1 } END {
        printf "median %.1f  min %.1f  p10 %.1f  p90 %.1f  max %.1f (n=%d)",
            (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), v[1],
            v[int(0.1 * (NR - 1) + 1.5)], v[int(0.9 * (NR - 1) + 1.5)], v[NR], NR }'
}

# Starts $1 in the background and waits for its window, named $2; sets APP_PID and WID.
start_app() {
    "$1" >"$work/app.log" 2>&1 &
    APP_PID=$!
    WID=""
    for _ in $(seq 100); do
        WID=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -1 || true)
        [[ -n "$WID" ]] && return 0
        sleep 0.1
    done
    echo "no window $2" >&2
    exit 1
}

stop_app() {
    kill "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
    rm -f "$work/Settings.ini"
}

# CPU time (user + system, all threads) in clock ticks, and voluntary context switches summed
# over the threads (each one a wake-up after a wait).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
wakeups() { cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s }'; }
# Time on a CPU in ns summed over the threads: the same cost as the ticks, finer grained.
run_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { printf "%.0f", s }'; }

idle() {
    local program=$1 name=$2 hz t0 t1 w0 w1 n0 n1
    hz=$(getconf CLK_TCK)
    start_app "$work/$program" "$name"
    # Past start-up: only the steady title screen counts.
    sleep 2
    t0=$(cpu_ticks "$APP_PID")
    w0=$(wakeups "$APP_PID")
    n0=$(run_ns "$APP_PID")
    sleep "$IDLE_S"
    t1=$(cpu_ticks "$APP_PID")
    w1=$(wakeups "$APP_PID")
    n1=$(run_ns "$APP_PID")
    printf '  %-12s CPU %5.2f %% of one core (schedstat %5.2f %%)   %6.0f wake-ups/s   threads %d   (load %s)\n' \
        "$program" "$(awk -v d=$((t1 - t0)) -v hz="$hz" -v s="$IDLE_S" 'BEGIN { print 100 * d / hz / s }')" \
        "$(awk -v d=$((n1 - n0)) -v s="$IDLE_S" 'BEGIN { print 100 * d / 1e9 / s }')" \
        "$(awk -v d=$((w1 - w0)) -v s="$IDLE_S" 'BEGIN { print d / s }')" \
        "$(ls /proc/"$APP_PID"/task | wc -l)" "$(load)"
    stop_app
}

if [[ " $ONLY " == *" startup "* ]]; then
    echo "Start-up: fork to the title screen's green on the window, ms ($RUNS runs each, alternating)"
    echo "  load before: $(load)"
    # The bare window once more with the game's sound library (and all it pulls in) loaded
    # beside it: how much of the difference is the dynamic loader's.
    sdl=$(ldd "$work/Platterdash" | awk '/libSDL2/ { print $3 }')
    rm -f "$work"/startup-*.txt "$work/Settings.ini"
    # One discarded run each: the first start reads the files from disk.
    "$build/FirstFrame" -- "$work/Platterdash" >/dev/null
    "$build/FirstFrame" -- "$work/BareWindow" >/dev/null
    [[ -n "${ALSO:-}" ]] && "$build/FirstFrame" -- "$ALSO" >/dev/null
    for _ in $(seq "$RUNS"); do
        rm -f "$work/Settings.ini"
        "$build/FirstFrame" -- "$work/Platterdash" | awk '{ print $2 }' >>"$work/startup-game.txt"
        "$build/FirstFrame" -- "$work/BareWindow" | awk '{ print $2 }' >>"$work/startup-bare.txt"
        if [[ -n "$sdl" ]]; then
            "$build/FirstFrame" -- env LD_PRELOAD="$sdl" "$work/BareWindow" |
                awk '{ print $2 }' >>"$work/startup-bare-sdl.txt"
        fi
        if [[ -n "${ALSO:-}" ]]; then
            "$build/FirstFrame" -- "$ALSO" | awk '{ print $2 }' >>"$work/startup-also.txt"
        fi
    done
    game=$(stats <"$work/startup-game.txt")
    bare=$(stats <"$work/startup-bare.txt")
    echo "  Platterdash       $game"
    echo "  BareWindow        $bare"
    if [[ -s "$work/startup-bare-sdl.txt" ]]; then
        echo "  BareWindow+SDL2   $(stats <"$work/startup-bare-sdl.txt")"
    fi
    gm=$(awk '{ print $2 }' <<<"$game")
    bm=$(awk '{ print $2 }' <<<"$bare")
    echo "  ratio of medians $(awk -v g="$gm" -v b="$bm" 'BEGIN { printf "%.2f", g / b }') (aim: at most 1.3)   (load after: $(load))"
    if [[ -s "$work/startup-also.txt" ]]; then
        also=$(stats <"$work/startup-also.txt")
        echo "  $ALSO   $also"
        echo "  ratio of medians to the built Platterdash $(awk -v a="$(awk '{ print $2 }' <<<"$also")" \
            -v g="$gm" 'BEGIN { printf "%.2f", a / g }')"
    fi
fi

if [[ " $ONLY " == *" idle "* ]]; then
    echo "Idle: CPU time on the title screen over $IDLE_S s"
    idle Platterdash '^Platterdash$'
    idle BareWindow '^BareWindow$'
fi

if [[ " $ONLY " == *" pacing "* ]]; then
    echo "Pacing: gaps between presented frames during a game, $STEPS steps"
    for speed in $SPEEDS; do
        printf '[Settings]\r\nValues=%d,0,-1,0,6,8,-1,100,100,\r\n' "$speed" >"$work/Settings.ini"
        start_app "$work/Platterdash" '^Platterdash$'
        xdotool windowactivate --sync "$WID" >/dev/null 2>&1 || true
        sleep 0.5
        geometry=$(xwininfo -id "$WID")
        fx=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$geometry")
        fy=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$geometry")
        height=$(awk '/Height:/ { print $NF }' <<<"$geometry")
        fy=$((fy + height - 320))
        # Space: the Ready screen; one click on it starts the game, and no click after that
        # (a click on a fork ends it). The pointer stays on the field throughout.
        xdotool key space
        sleep 0.3
        xdotool mousemove $((fx + 192)) $((fy + 300)) click 1
        timeout=$(( STEPS * speed * 3 / 1000 + 10 ))
        result=$("$build/FrameTimes" --frames "$STEPS" --timeout "$timeout" \
            --gaps "${GAPS_DIR:-$work}/gaps-$speed.txt" "$WID") || { echo "  Speed $speed: no pacing figures" >&2; exit 1; }
        echo "  Speed $speed: $result   (load $(load))"
        stop_app
    done
fi
