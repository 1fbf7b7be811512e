#!/usr/bin/env bash
# The corners only a real window shows: a game closed by its close box, Alt+F4 or a signal ends
# without a result and without the game-over cue, and the settings are saved; a speed above the
# dialog's range loads as its top; a lone restored left edge keeps the window manager's top
# edge; a position saved near the screen's corner opens with the whole window on the screen; the
# value dialog reopens where it was; the shipped cues are heard. Sound goes to SDL's disk driver, so what was played can be read back.
# Run inside `xvfb-run -a`. Usage: corners.sh <build folder>
source "$(dirname "$0")/lib/desktop.sh"
build=$(cd "$1" && pwd)
begin_test
GAME_LOG=$E2E_SHOTS/corners-game.log
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/played.raw

start_wm
install_copy "$build" "$work/game"
settings=$work/game/Settings.ini

# Whether the disk driver has written any sound that is not silence.
heard_something() {
    [[ -s "$SDL_DISKAUDIOFILE" ]] && (($(tr -d '\0' <"$SDL_DISKAUDIOFILE" | head -c 1 | wc -c) > 0))
}

# Starts the game over a settings file holding values $1 and begins a game.
start_a_game() {
    printf '[Settings]\r\nValues=%s\r\n\r\n' "$1" >"$settings"
    rm -f "$SDL_DISKAUDIOFILE"
    start_game "$work/game/Platterdash"
    play_from_title
}

# --- Closing during a game: no result. The high score of -1 would become 0 if the game were
# recorded; the game ends in the closing mode instead and plays no cue. ---
for way in "close box" "alt+F4" TERM INT HUP; do
    start_a_game "100,0,0,-1,0,8,-1,0,0,"
    read -r left top < <(frame_position)
    case $way in
    "close box") wmctrl -c Platterdash ;;
    alt+F4) xdotool key alt+F4 ;;
    *) kill -s "$way" "$GAME_PID" ;;
    esac
    expect_exit
    expect_settings "$settings" "100,0,0,-1,0,8,-1,$left,$top,"
    ! heard_something || fail "$way: the game-over cue played as the window closed"
done

# --- A hand-edited speed far above the dialog's range loads as its top (1000 ms): the Ready
# banner is drawn after Space and a click starts a game that is drawn, instead of a step that
# would come weeks later. ---
start_a_game "2000000000,0,0,0,0,8,-1,0,0,"
read -r left top < <(frame_position)
wmctrl -c Platterdash
expect_exit
expect_settings "$settings" "1000,0,0,0,0,8,-1,$left,$top,"

# --- The shipped cues are found and heard: a click on bare table plays the miss cue. ---
start_a_game "100,0,0,0,0,8,-1,0,0,"
field_shot
read -r mx my < <(find_bare_spot) || fail "no bare table to click"
click_field "$mx" "$my"
wait_until 3 heard_something || fail "no cue heard after a click on bare table"
wmctrl -c Platterdash
expect_exit

# --- A position saved near the bottom right corner (of a larger screen, say) leaves only a
# corner of the window on this 1024 x 768 screen: the window opens moved back the least distance
# that puts the whole frame, title bar included, on the screen, so its far edges meet the
# screen's, and that is the position saved at the end. ---
printf '[Settings]\r\nValues=100,0,-1,0,6,8,-1,1000,740,\r\n\r\n' >"$settings"
start_game "$work/game/Platterdash"
# Prints the frame's right and bottom edges, one past its last column and row.
frame_far_edges() {
    local fx fy width height left right top bottom
    read -r fx fy < <(frame_position)
    read -r width height < <(xwininfo -id "$WID" | awk '/^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF}
                                                       END {print w, h}')
    read -r left right top bottom < <(xprop -id "$WID" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$((fx + left + width + right)) $((fy + top + height + bottom))"
}
wait_until 3 eval '[[ "$(frame_far_edges)" == "1024 768" ]]' ||
    fail "saved near the corner: the frame reaches $(frame_far_edges), expected 1024 768"
read -r left top < <(frame_position)
((left < 1000 && top < 740)) || fail "saved near the corner: the frame stands at $left $top"
shot corners-kept-on-screen
wmctrl -c Platterdash
expect_exit
expect_settings "$settings" "100,0,-1,0,6,8,-1,$left,$top,"

# --- Eight items with the position on: the left edge is applied, the top edge stays where the
# window manager puts the window, which must not be 0 here to tell the two apart. ---
rm -f "$settings"
start_game "$work/game/Platterdash"
read -r system_left system_top < <(frame_position)
wmctrl -c Platterdash
expect_exit
((system_top != 0)) || fail "the window manager put the window at the top edge: no test"
((system_left != 120)) || fail "the window manager put the window at x = 120: no test"
printf '[Settings]\r\nValues=250,-1,-1,7,3,4,0,120\r\n\r\n' >"$settings"
start_game "$work/game/Platterdash"
wait_until 3 eval '[[ "$(frame_position)" == "120 $system_top" ]]' ||
    fail "eight items: the frame is at $(frame_position), expected 120 $system_top"
shot corners-eight-items

# --- The value dialog opens centred, then exactly where it was, through a sequence of the
# three number options, each accepted with a new value. It must stand still from the moment it
# appears: watched for longer than the game looks for its frame (1 s), it never moves.
# The window manager frames a window while the game goes on: with the cores busy and the
# window manager behind the game, the frame comes after the game's first look at the new
# window, which once made each reopened dialog climb one title bar. Both are arranged here:
# busy processes on every core, and openbox at a lower priority than the game. ---
dialog_at=""
# Prints the frame position of window $1 once the window manager has framed it.
framed_position() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = ' && frame_position "$1"
}
# Watches window $1 for 1.5 s from the moment it is framed; fails if it is ever elsewhere than
# at $2 (or, without $2, than where it was first seen); prints where it stood.
expect_standing_still() {
    local box=$1 expected=${2:-} at now end
    wait_until 10 framed_position "$box" >/dev/null || fail "window $box was never framed"
    at=$(framed_position "$box")
    [[ -z $expected || $at == "$expected" ]] || fail "$caption dialog at $at, first shown at $expected"
    end=$((${EPOCHREALTIME/./} + 1500000))
    while ((${EPOCHREALTIME/./} < end)); do
        now=$(framed_position "$box") || fail "$caption dialog lost its frame"
        [[ $now == "$at" ]] || fail "$caption dialog moved from $at to $now after it appeared"
        sleep 0.05
    done
    echo "$at"
}
value_dialog_at() {
    caption=$1
    local typed=$2
    shift 2
    menu "$@"
    expect_window "^$caption\$"
    dialog_at=$(expect_standing_still "$BOX" "$dialog_at")
    xdotool type "$typed"
    xdotool key Return
    expect_no_window "^$caption\$"
}
busy=()
trap 'kill ${busy[@]+"${busy[@]}"} 2>/dev/null || true; kill -9 $GAME_PID 2>/dev/null || true; kill $WM_PID 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq "$(nproc)"); do
    bash -c 'while :; do :; done' &
    busy+=($!)
done
renice -n 10 -p "$WM_PID" >/dev/null
for round in 1 2; do
    value_dialog_at "Fork Count" 3 g o f
    value_dialog_at "Dish Count" 12 g o d Return
    value_dialog_at "Speed" 120 g o s
done
value_dialog_at "Fork Count" 2 g o f
kill "${busy[@]}"
busy=()
wmctrl -c Platterdash
expect_exit
echo "corners: ok"
