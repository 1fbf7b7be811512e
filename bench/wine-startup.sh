#!/usr/bin/env bash
# Start-up of the Windows build under Wine, against a bare Qt window built and deployed the same
# way: from exec of `wine64 <program>.exe` to the first frame whose play field shows the title
# screen's green, timed by FirstFrame (the X11 DAMAGE probe of runtime.sh: a Wine window is an
# X11 window, and its _NET_WM_PID is the pid FirstFrame started, as Wine runs the program in the
# process it was started as).
#
# The game's folder is the stripped install tools/windows/build.sh makes; the bare window's
# folder holds BareWindow.exe (stripped) with the same Qt libraries, plugins and MinGW runtime,
# copied from the game's. Everything runs under its own Xvfb with openbox, in a Wine prefix of
# its own made once with `wineboot -i` (about 14 s) and removed at the end. The Wine server is
# kept up (`wineserver -p`) and a console program holds the desktop, so that Wine's session
# (services, the desktop's explorer) starts once, before the discarded warm-ups, and not in the
# runs, as on Windows where it is always up.
#
# Usage: bench/wine-startup.sh [WINDOWS-BUILD-FOLDER]   (default: build-windows)
# Tunables (environment): RUNS (runs of each program, alternating, after one discarded warm-up
# each; 21), SETTLE (seconds of pause after each run, 0.3), LINUX_BUILD (the Release folder
# that builds FirstFrame, build-runtime), WINE (/usr/lib/wine/wine64), NO_BUILD=1, KEEP (a
# folder that keeps each run's figures and load: startup-game.txt, startup-bare.txt),
# GAME_ENV / BARE_ENV (environment assignments for that program's runs only, e.g.
# GAME_ENV="WINEDEBUG=+timestamp,+loaddll" with KEEP, whose wine-*.log then keep Wine's output
# of each run), D3D (Wine's Direct3D renderer for the prefix: D3D=no3d; unset, Wine's default,
# which creates an OpenGL context, through Mesa's llvmpipe under Xvfb, the first time a program
# asks for Direct3D: Qt does so for every top-level window it creates, to read the graphics
# adapter's name), PRIORITY (root only: a nice value, -20 at most, for this run's processes and
# Wine's, each session being weighed as a whole: PRIORITY=-20 makes other sessions' builds weigh
# little on the figures, for the few minutes of the runs, by taking the CPU from them: on a
# shared machine, leave it unset).
# Needs: the Windows build (tools/windows/build.sh), wine64, xvfb, openbox, x11-utils and
# libxcb-damage0-dev (for FirstFrame).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/.." && pwd)
windows=${1:-$source_dir/build-windows}
linux=${LINUX_BUILD:-$source_dir/build-runtime}
RUNS=${RUNS:-21}
WINE=${WINE:-/usr/lib/wine/wine64}
SETTLE=${SETTLE:-0.3}
GAME_ENV=${GAME_ENV:-}
BARE_ENV=${BARE_ENV:-}

if [[ -z "${WINE_BENCH_INNER:-}" ]]; then
    missing=()
    for tool in xvfb-run openbox xprop "$WINE"; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    pkg-config --exists xcb-damage 2>/dev/null || missing+=("xcb-damage headers")
    if [[ ${#missing[@]} -gt 0 ]]; then
        echo "missing: ${missing[*]}" >&2
        echo "apt-get install wine64 xvfb xauth openbox x11-utils libxcb-damage0-dev" >&2
        exit 1
    fi
    if [[ -z "${NO_BUILD:-}" ]]; then
        if [[ -f "$windows/CMakeCache.txt" ]]; then
            cmake "$windows" -DPLATTERDASH_BENCH=ON >/dev/null
            cmake --build "$windows" >/dev/null
        else
            (cd "$source_dir" && tools/windows/build.sh -DBUILD_TESTING=OFF -DPLATTERDASH_BENCH=ON)
        fi
        cmake --build "$windows" --target BareWindow >/dev/null
        [[ -f "$linux/CMakeCache.txt" ]] ||
            cmake -S "$source_dir" -B "$linux" -G Ninja -DCMAKE_BUILD_TYPE=Release \
                -DBUILD_TESTING=OFF -DPLATTERDASH_BENCH=ON >/dev/null
        cmake --build "$linux" --target FirstFrame >/dev/null
    fi
    for file in "$windows/Platterdash.exe" "$windows/BareWindow.exe" "$linux/FirstFrame"; do
        [[ -f "$file" ]] || { echo "missing $file" >&2; exit 1; }
    done
    windows=$(cd "$windows" && pwd)
    LINUX_BUILD=$(cd "$linux" && pwd)
    export WINE_BENCH_INNER=1 LINUX_BUILD
    if [[ -n "${PRIORITY:-}" ]]; then
        # A session of its own, so that the priority applies to this run's processes alone.
        exec setsid -w xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$windows"
    fi
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$windows"
fi

# Gives the scheduler's group (autogroup) of each process named its PRIORITY as nice value:
# with autogroups, a nice value weighs only inside its session's group, and each session weighs
# alike, however many processes another session runs.
raise() {
    local pid
    for pid in "$@"; do
        echo "$PRIORITY" >"/proc/$pid/autogroup" || fail "cannot set the priority (root only)"
    done
}

work=$(mktemp -d)
export E2E_SHOTS=$work/shots
source "$source_dir/tests/e2e/lib/desktop.sh"
if [[ -n "${PRIORITY:-}" ]]; then raise $$; fi
export WINEPREFIX=$work/prefix WINEDEBUG=${WINEDEBUG:--all}
wineserver=$(dirname "$WINE")/wineserver
WM_PID=""
trap '"$wineserver" -k 2>/dev/null || true; kill $WM_PID 2>/dev/null || true; rm -rf "$work"' EXIT

# The two folders, as a player would have them.
cmake --install "$windows" --prefix "$work/game" --strip >/dev/null
cmake --install "$windows" --component bench --prefix "$work/bare" --strip >/dev/null
(cd "$work/game" && cp -r ./*.dll platforms styles "$work/bare/")

load() { cut -d' ' -f1-3 /proc/loadavg; }

start_wm
# The server stays up from the start (-p), with the prefix's services once wineboot has
# started them.
mkdir "$WINEPREFIX"
"$wineserver" -p
t0=$(date +%s.%N)
"$WINE" wineboot -i >/dev/null 2>&1
echo "Wine prefix made in $(awk -v a="$t0" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }') s"
if [[ -n "${D3D:-}" ]]; then
    "$WINE" reg add 'HKCU\Software\Wine\Direct3D' /v renderer /t REG_SZ /d "$D3D" /f >/dev/null 2>&1
    echo "Direct3D renderer: $D3D"
fi
# A console program holds the desktop: without a program on it, Wine ends the desktop's
# explorer a second after the last window's program ends, and the next start would pay for
# starting it again. Its input is a FIFO that never ends.
mkfifo "$work/hold"
exec 8<>"$work/hold"
"$WINE" cmd <&8 >/dev/null 2>&1 &

# Prints "median min p10 p90 max" of the numbers on standard input.
stats() {
    sort -g | awk '{ v[NR] = $1 } END {
        printf "median %.4g  min %.4g  p10 %.4g  p90 %.4g  max %.4g (n=%d)",
            (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), v[1],
            v[int(0.1 * (NR - 1) + 1.5)], v[int(0.9 * (NR - 1) + 1.5)], v[NR], NR }'
}

keep=${KEEP:-$work}
mkdir -p "$keep"
rm -f "$keep"/startup-{game,bare}.txt
# Times one start of program $4 (named $2: game or bare) with the environment assignments $3;
# appends "<ms to the frame> <CPU ms of the process by then> <load>" to startup-$2.txt unless
# $1 is "warm-up".
run() {
    local environment=() log=/dev/null figures
    [[ -n "$3" ]] && read -ra environment <<<"$3"
    [[ -n "${KEEP:-}" ]] && log=$keep/wine-$2-$1.log
    # The game's settings are written beside it at the end of a run: every start reads none.
    rm -f "$work/game/Settings.ini"
    figures=$(env "${environment[@]}" "$LINUX_BUILD/FirstFrame" --timeout 60 -- "$WINE" "$4" \
        2>"$log" 8<&- | awk '/^first_frame_ms/ { print $2, $6 }')
    [[ -n "$figures" ]] || fail "$2: no first frame (run $1)"
    [[ $1 == warm-up ]] || echo "$figures $(load)" >>"$keep/startup-$2.txt"
}

echo "Start-up under Wine: exec to the title screen's green on the window, ms ($RUNS runs each, alternating)"
echo "  load before: $(load)"
# The first start of each reads its files from disk and starts the desktop's explorer.
run warm-up game "$GAME_ENV" "$work/game/Platterdash.exe"
run warm-up bare "$BARE_ENV" "$work/bare/BareWindow.exe"
# Wine's server and its services start sessions of their own: they get the priority too.
if [[ -n "${PRIORITY:-}" ]]; then
    for pid in $(pgrep -f 'wineserver|\.exe'); do
        grep -qzx "WINEPREFIX=$WINEPREFIX" "/proc/$pid/environ" 2>/dev/null && raise "$pid"
    done
    # (A process may end while its file is read: the count stands.)
    groups=$(cat /proc/[0-9]*/autogroup 2>/dev/null | grep " nice $PRIORITY\$" | sort -u |
        wc -l) || true
    echo "  priority: nice $PRIORITY for the groups of $groups sessions"
fi
# Pairs in turn game first and bare first (so neither always follows the other's exit), with a
# pause after each run for the X server, the window manager and Wine to finish with the last
# program.
for i in $(seq "$RUNS"); do
    if ((i % 2)); then
        run "$i" game "$GAME_ENV" "$work/game/Platterdash.exe"
        sleep "$SETTLE"
        run "$i" bare "$BARE_ENV" "$work/bare/BareWindow.exe"
    else
        run "$i" bare "$BARE_ENV" "$work/bare/BareWindow.exe"
        sleep "$SETTLE"
        run "$i" game "$GAME_ENV" "$work/game/Platterdash.exe"
    fi
    sleep "$SETTLE"
done
ratio() { awk -v g="$(awk '{ print $2 }' <<<"$1")" -v b="$(awk '{ print $2 }' <<<"$2")" \
    'BEGIN { printf "%.3f", g / b }'; }
game=$(cut -d' ' -f1 "$keep/startup-game.txt" | stats)
bare=$(cut -d' ' -f1 "$keep/startup-bare.txt" | stats)
echo "  Platterdash.exe   $game"
echo "  BareWindow.exe    $bare"
echo "  ratio of medians $(ratio "$game" "$bare") (goal: at most 1.05)   (load after: $(load))"
# The CPU time the program's own process had used when its frame showed, all threads.
game=$(cut -d' ' -f2 "$keep/startup-game.txt" | stats)
bare=$(cut -d' ' -f2 "$keep/startup-bare.txt" | stats)
echo "  CPU of the process by then, ms:"
echo "  Platterdash.exe   $game"
echo "  BareWindow.exe    $bare"
echo "  ratio of medians $(ratio "$game" "$bare")"
# Each round's game against the same round's bare window: what the load of the moment does to
# both cancels out.
paired() {
    paste -d' ' "$keep/startup-game.txt" "$keep/startup-bare.txt" |
        awk -v c="$1" '{ print $c / $(c + NF / 2) }' | stats
}
echo "  game / bare of the same round, wall: $(paired 1)"
echo "  game / bare of the same round, CPU:  $(paired 2)"
