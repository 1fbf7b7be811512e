# Helpers for the game on a headless Wayland compositor: a scratch folder an unprivileged user
# can use, commands run as that user in process groups of their own that end with the test, the
# play field found in a screenshot of the whole output and the screens read from it.
# Sourced by the Wayland scripts after desktop.sh; each defines `screenshot <file.png>`.

# Every command a test starts runs as this user: sway refuses root, and the game should meet
# the compositor as a player's session would. Without root, as whoever runs the test.
if [[ $(id -u) -eq 0 ]]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    user_owner=nobody:nogroup
else
    as_user=()
    user_owner=""
fi
app_id=io.github.platterdash.Platterdash

# Starts a test: $work (removed at exit) holding the user's home, its runtime folder and a copy
# of the built game in $work/game ($game, with $settings beside it). Whatever runs when the
# test ends, however it ends, is ended: each process group `spawn` started.
begin_wayland_test() {
    build=$(cd "$1" && pwd)
    work=$(mktemp -d)
    SCRATCH=$work
    chmod 755 "$work"
    spawned=() GAME_PID=""
    trap end_wayland_test EXIT
    # A command that fails outside any check ends the test through `set -e`: say which.
    set -E
    trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
    home=$work/home runtime=$work/runtime
    mkdir -p "$home"
    mkdir -m 0700 "$runtime"
    install_copy "$build" "$work/game"
    game=$work/game/Platterdash
    settings=$work/game/Settings.ini
    # The environment of every command the user runs; the scripts add the compositor's.
    user_env=(PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8)
}

end_wayland_test() {
    local pid _
    for pid in "${spawned[@]}"; do kill -TERM -- "-$pid" 2>/dev/null || true; done
    for _ in $(seq 30); do
        local alive=0
        for pid in "${spawned[@]}"; do kill -0 -- "-$pid" 2>/dev/null && alive=1; done
        ((alive)) || break
        sleep 0.1
    done
    for pid in "${spawned[@]}"; do kill -KILL -- "-$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}

# Gives the user the files of the test (after the script has written its own into them).
hand_over() {
    [[ -z "$user_owner" ]] || chown -R "$user_owner" "$home" "$runtime" "$work/game"
}

# Runs a command as the user, in the foreground.
user_run() {
    "${as_user[@]}" env -i "${user_env[@]}" "$@"
}

# Starts a command as the user in a process group of its own, its output in $1; sets SPAWNED.
spawn() {
    local log=$1
    shift
    "${as_user[@]}" env -i "${user_env[@]}" setsid "$@" >"$log" 2>&1 &
    SPAWNED=$!
    spawned+=("$SPAWNED")
}

# Starts the game through Qt's Wayland plugin, with any extra environment given; sets GAME_PID.
# Its output goes to $work/game.log.
start_wayland_game() {
    spawn "$work/game.log" env QT_QPA_PLATFORM=wayland SDL_AUDIODRIVER=dummy "$@" "$game"
    GAME_PID=$SPAWNED
}

# Whether the compositor logged in $1 saw the game name itself with the desktop entry's id.
app_id_in() {
    grep -q "set_app_id(\"$app_id\")" "$1"
}

# Finds the play field in the screenshot $SHOT: the bounding box of the tablecloth's three
# greens, on every screen, is the whole 384 x 320 field. Sets FX and FY, the field's corner on
# the output. A compositor may still move a window after it first shows, so every screenshot
# is searched afresh.
locate_field() {
    local box
    box=$(convert "$SHOT" -fill black -opaque '#FFFFFF' \
        -fill white -opaque '#00E000' -opaque '#00C000' -opaque '#00A000' \
        -fill black +opaque '#FFFFFF' -format '%@' info: 2>/dev/null)
    [[ "$box" =~ ^384x320\+([0-9]+)\+([0-9]+)$ ]] || return 1
    FX=${BASH_REMATCH[1]}
    FY=${BASH_REMATCH[2]}
}

# Takes a screenshot into $SHOT and finds the play field on it; false while there is none.
SHOT=""
field_shown() {
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended: $(tail -5 "$work/game.log")"
    SHOT=$work/shot.png
    rm -f "$SHOT"
    screenshot "$SHOT" || return 1
    locate_field
}

# Like field_shown, twice with the field in the same place: the compositor has placed the window.
field_settled() {
    field_shown || return 1
    local x=$FX y=$FY
    field_shown && [[ $FX == "$x" && $FY == "$y" ]]
}

# Takes a screenshot into $SHOT and cuts the play field out of it into $FIELD, which desktop.sh's
# field_pixel, field_count and find_dishes read.
field_now() {
    SHOT=$work/shot.png
    rm -f "$SHOT"
    screenshot "$SHOT" || fail "no screenshot"
    locate_field || fail "no play field on the output"
    FIELD=$work/field.png
    convert "$SHOT" -crop "384x320+$FX+$FY" +repage "$FIELD"
}

# Counts the pixels of colour $1 (RRGGBB) in the whole of $FIELD.
field_colour_pixels() {
    convert "$FIELD" -fill black +opaque "#$1" -fill white -opaque "#$1" \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Takes a screenshot and tells whether a game runs: the checked tablecloth and no result band.
playing() {
    field_now
    (($(field_colour_pixels 00A000) > 1000)) && ! result_band_in_field
}

# Checks the title screen in $SHOT: the title in white in the middle of the field, the rest of
# it green.
expect_title() {
    FIELD=$work/field.png
    convert "$SHOT" -crop "384x320+$FX+$FY" +repage "$FIELD"
    local x y colour corner
    title_in_field || fail "no white title text"
    for corner in "0 0" "383 0" "0 319" "383 319"; do
        read -r x y <<<"$corner"
        colour=$(field_pixel "$x" "$y")
        [[ "$colour" == 00C000 ]] || fail "field pixel ($x,$y) is $colour"
    done
    cp "$FIELD" "$work/title-field.png"
}

# Takes a screenshot and tells whether it shows the Ready screen (see desktop.sh).
ready_shown() {
    field_now
    ready_in_field
}

# Whether the result band shows in $FIELD: white text across the middle, the creature in
# magenta on its right.
result_band_in_field() {
    [[ $(field_white 100 148 184 24) -gt 40 && $(field_count 192 144 192 32 FF00FF) -gt 20 ]]
}

# Waits for the game to end by itself with code 0.
expect_clean_exit() {
    local rc=0
    wait_until 10 eval '! kill -0 $GAME_PID 2>/dev/null' || fail "the game did not end ($1)"
    wait "$GAME_PID" || rc=$?
    GAME_PID=""
    ((rc == 0)) || fail "the game ended with code $rc ($1)"
}
