#!/usr/bin/env bash
# Starts and closes the built game again and again in a real window, four ways in turn: Game >
# Exit from the keyboard; the close box; the close box during a running game; the close box the
# moment the window exists, while the program may still be starting. Every run must end by itself
# (within 15 s) with exit code 0 and leave a freshly written Settings.ini (the teardown ran to its end).
# Run inside `xvfb-run -a`. Usage: shutdown.sh <build folder> [cycles, default 100]
source "$(dirname "$0")/lib/desktop.sh"
build=$(cd "$1" && pwd)
cycles=${2:-100}
begin_test

start_wm
install_copy "$build" "$work/game"
settings=$work/game/Settings.ini
log=$work/game.log
kinds=("menu Exit" "close box" "close box during a game" "close box at once")

# Starts the game without waiting for anything; sets GAME_PID.
launch() {
    SDL_AUDIODRIVER=dummy "$work/game/Platterdash" >>"$log" 2>&1 &
    GAME_PID=$!
}

# Waits for the game's window to show and to have the focus; sets WID, FX and FY.
wait_active() {
    WID=""
    wait_until 10 eval 'WID=$(window_named "^Platterdash$")' || fail "cycle $cycle: no game window"
    # A new window gets the focus from the window manager; asked for once more where it has
    # not yet, and waited for either way.
    if ! wait_until 2 window_active "$WID"; then
        xdotool windowactivate "$WID" >/dev/null 2>&1 || true
        wait_until 10 window_active "$WID" || fail "cycle $cycle: the window did not get the focus"
    fi
    local cx cy height
    read -r cx cy < <(client_position)
    height=$(xwininfo -id "$WID" | awk '/Height:/ {print $NF}')
    FX=$cx
    FY=$((cy + height - 320))
}

# Asks the window manager to close the game's window until it has taken the request.
close_box() {
    wait_until 5 eval 'wmctrl -c Platterdash 2>/dev/null' || fail "cycle $cycle: wmctrl found no window"
}

# Waits up to 15 s for the game to end (a hang, not a slow machine, takes longer); it must end
# by itself, with exit code 0.
expect_clean_exit() {
    if ! wait_until 15 eval '! kill -0 $GAME_PID 2>/dev/null'; then
        shot "shutdown-hang-$cycle"
        fail "cycle $cycle (${kinds[$1]}): the game did not end within 15 s (screenshot shutdown-hang-$cycle.png)"
    fi
    local took=$(((${EPOCHREALTIME/./} - asked) / 1000))
    ((took <= slowest)) || slowest=$took
    local rc=0
    wait "$GAME_PID" || rc=$?
    GAME_PID=""
    ((rc < 128)) || fail "cycle $cycle (${kinds[$1]}): killed by signal $((rc - 128))"
    ((rc == 0)) || fail "cycle $cycle (${kinds[$1]}): exit code $rc"
    [[ -s "$settings" ]] || fail "cycle $cycle (${kinds[$1]}): no Settings.ini written at exit"
}

started=$EPOCHREALTIME
# The longest time from a close request to the end of the process, in ms.
slowest=0
for ((cycle = 1; cycle <= cycles; cycle++)); do
    kind=$(((cycle - 1) % 4))
    # The window opens where the window manager puts it, and the file must be written anew.
    rm -f "$settings"
    launch
    case $kind in
    0)
        wait_active
        menu g x
        ;;
    1)
        wait_active
        close_box
        ;;
    2)
        wait_active
        xdotool key space
        wait_until 10 ready_shown || fail "cycle $cycle: no Ready screen"
        click_field 192 200
        wait_until 10 pixel_is 0 0 00E000 || fail "cycle $cycle: no game started"
        close_box
        ;;
    3)
        close_box
        ;;
    esac
    asked=${EPOCHREALTIME/./}
    expect_clean_exit "$kind"
done
elapsed=$(((${EPOCHREALTIME/./} - ${started/./}) / 1000))
echo "shutdown: $cycles cycles in ${elapsed} ms; the slowest exit took ${slowest} ms after the request"
if [[ -s "$log" ]]; then
    echo "the game wrote:"
    sort "$log" | uniq -c
fi
