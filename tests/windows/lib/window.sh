# Helpers for driving the game built for Windows in a real window under Wine: Xvfb with openbox,
# xdotool and ImageMagick as in the X11 tests (tests/e2e/lib/desktop.sh), the game copied from the build's
# deploy folder into a scratch folder, run by the user of wine.sh in a prefix of its own.
# Sourced by the scripts in this folder, which run inside `xvfb-run -a`.
source "$(dirname "${BASH_SOURCE[0]}")/../../e2e/lib/desktop.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"

# Starts a test: $work (removed at exit, with whatever Wine and the game left running) holding
# the prefix ($prefix, copied from the template in $1), the user's home and runtime folder, and
# the game's folder copied from $2 ($game, $exe, $settings beside it). The user may use the
# display. The window manager runs.
begin_wine_test() {
    local template=$1 deploy=$2
    work=$(mktemp -d)
    SCRATCH=$work
    chmod 755 "$work"
    GAME_PID="" WM_PID=""
    trap end_wine_test EXIT
    set -E
    trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
    prefix=$work/prefix home=$work/home runtime=$work/runtime game=$work/game
    [[ -d $template/prefix ]] || fail "no template prefix in $template (the wine_prefix test makes it)"
    wine_prefix_copy "$template/prefix" "$prefix"
    mkdir -p "$home"
    mkdir -m 0700 "$runtime"
    cp -a "$deploy" "$game"
    exe=$game/Platterdash.exe
    settings=$game/Settings.ini
    xauth -f "${XAUTHORITY:-$HOME/.Xauthority}" extract "$home/Xauthority" "$DISPLAY"
    mapfile -t wine_environment < <(wine_env "$prefix" "$home")
    wine_environment+=(DISPLAY="$DISPLAY" XAUTHORITY="$home/Xauthority" XDG_RUNTIME_DIR="$runtime")
    start_wm
}

end_wine_test() {
    local rc=$?
    wine_end "$prefix" || rc=1
    [[ -z $GAME_PID ]] || kill -9 "$GAME_PID" 2>/dev/null || true
    [[ -z $WM_PID ]] || kill "$WM_PID" 2>/dev/null || true
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
    exit $rc
}

# Gives the user the files of the test, after the script has written its own into them.
hand_over() {
    wine_hand_over "$home" "$runtime" "$game"
}

# Runs a Windows program as the user in the test's prefix, in the foreground, with any extra
# environment given before it (NAME=value...).
wine_run() {
    "${wine_as_user[@]}" env -i "${wine_environment[@]}" "$@"
}

# The folder of the user's own settings: %LOCALAPPDATA%\Platterdash.
user_settings() {
    echo "$prefix/drive_c/users/$(wine_user_name)/AppData/Local/Platterdash/Settings.ini"
}

# Starts the game as the user, with any extra environment given (NAME=value...), and waits for
# its window; sets GAME_PID, WID and the play field's place (FX, FY). Its output goes to
# $E2E_SHOTS/$GAME_LOG_NAME.
start_wine_game() {
    hand_over
    "${wine_as_user[@]}" env -i "${wine_environment[@]}" "$@" "$WINE" "$exe" \
        >"$E2E_SHOTS/${GAME_LOG_NAME:-wine-game.log}" 2>&1 &
    GAME_PID=$!
    WID=""
    # Wine starts its services in a fresh prefix first: the window takes a few seconds.
    wait_until 60 window_named '^Platterdash$' >/dev/null || fail "no game window"
    activate_window "$(window_named '^Platterdash$')"
}

# Waits until the game has ended, with exit code 0 (expect_exit of desktop.sh, for longer: Wine
# ends a process slowly); with "killed", ended whatever its code: the end of a Windows session
# ends every program that has answered it.
expect_game_exit() {
    wait_until 20 eval '! kill -0 "$GAME_PID" 2>/dev/null' || fail "the game did not end"
    if [[ ${1:-} == killed ]]; then
        { wait "$GAME_PID"; } 2>/dev/null || true
    else
        expect_exit
    fi
    GAME_PID=""
}

# In a game: clicks a dish that stands alone, found on the screen by its colours, runs the
# command given (if any), and waits until the next step draws the table without it.
# Dishes land at random, now and then all touching another: then a new game (F2, a click)
# deals them again.
take_a_dish() {
    local deal dx dy
    for deal in 1 2 3 4 5; do
        field_shot
        if read -r dx dy < <(find_dishes | head -1); then
            click_field "$dx" "$dy"
            [[ $# -eq 0 ]] || "$@"
            wait_until 5 dish_gone "$dx" "$dy" || fail "the dish at ($dx,$dy) is still there"
            return 0
        fi
        xdotool key F2
        wait_until 3 ready_shown || fail "no Ready screen after F2"
        click_field 200 300
        expect_pixel 0 0 00E000
    done
    fail "no dish standing alone on the table in five games"
}
dish_gone() {
    field_shot
    ! find_dishes | grep -qx "$1 $2"
}

# Moves the pointer off the table, above the window or else below it.
leave_field() {
    if ((FY > 80)); then
        xdotool mousemove $((FX + 192)) $((FY - 60))
    else
        xdotool mousemove $((FX + 192)) $((FY + 380))
    fi
}
