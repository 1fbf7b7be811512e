#!/usr/bin/env bash
# Two sittings with the built game in a real window, driven as a person would with the mouse and
# keyboard and read back from the screen. The first plays a game (dishes, a miss, the pointer
# leaving), reads the status box, edits the options through the value dialog, flips the three
# switches, moves the window and leaves through Game > Exit, the menu opened with the mouse; the
# second start must find the options, the window's place and the high score, then applies
# Default and leaves through the close box. Settings.ini is checked byte for byte after each
# sitting. The sound module and libSDL2 must not be mapped on the title screen, and must be once
# the game runs.
# Run inside `xvfb-run -a`. Usage: playthrough.sh <build folder>
source "$(dirname "$0")/lib/desktop.sh"
build=$(cd "$1" && pwd)
begin_test
GAME_LOG=$E2E_SHOTS/playthrough-game.log
command -v xclip >/dev/null || fail "xclip is missing: tools/setup-deps.sh installs it"

# Faults that do not stop the run are collected and reported at the end, so that one wrong
# detail does not hide the state of everything after it.
faults=()
complain() {
    echo "FAULT: $*" >&2
    faults+=("$*")
}

# Saves the client area of window $1 to $2 once two captures in a row agree (the box has
# finished drawing).
window_image() {
    local previous=$work/previous.png
    import -window "$1" "$previous"
    for _ in $(seq 20); do
        sleep 0.1
        import -window "$1" "$2"
        [[ $(image_difference "$previous" "$2") -eq 0 ]] && return 0
        cp "$2" "$previous"
    done
    fail "window $1 keeps changing"
}

# Number of pixels in which two images differ.
image_difference() {
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

# Opens the status box with F4, keeps a picture of its contents in $work/$1.png and a screenshot
# in the shots folder, and closes it with Enter.
status_box() {
    xdotool mousemove 5 5
    xdotool key F4
    expect_window '^Status'
    window_image "$BOX" "$work/$1.png"
    shot "playthrough-$1"
    xdotool key Return
    expect_no_window '^Status'
}

# Opens one of the three value dialogs through the menu keys $2..., checks through the
# clipboard that it shows $3 selected, and types $4 over it (Enter accepts).
value_dialog() {
    local caption=$1 shown=$2 typed=$3
    shift 3
    clear_clipboard
    menu "$@"
    expect_window "^$caption"
    shot "playthrough-dialog-${caption// /-}"
    xdotool key ctrl+c
    wait_until 3 clipboard_is "$shown" || complain "$caption dialog shows '$(clipboard)', not $shown"
    xdotool type "$typed"
    xdotool key Return
    expect_no_window "^$caption"
}
clipboard_is() {
    [[ "$(clipboard)" == "$1" ]]
}

dish_taken() {
    field_shot
    ! find_dishes | grep -qx "$1 $2"
}

mark_at() {
    field_shot
    [[ $(field_count $(($1 - 16)) $(($2 - 16)) 32 32 FFFFFF) -ge 8 ]]
}

# Whether the game has the sound module and libSDL2 mapped: loaded only once a game wants the
# audio device.
sound_mapped() {
    grep -q '/libplatterdash_audio\.so$' "/proc/$GAME_PID/maps" &&
        grep -q '/libSDL2[^/]*\.so[^/]*$' "/proc/$GAME_PID/maps"
}
nothing_of_sound_mapped() {
    ! grep -q -E '/(libplatterdash_audio|libSDL2)[^/]*\.so[^/]*$' "/proc/$GAME_PID/maps"
}

forks_on_field() {
    field_shot
    [[ $(field_count 0 0 384 320 00FF00) -gt 10 ]]
}

start_wm
install_copy "$build" "$work/game"
settings=$work/game/Settings.ini

# --- First sitting ---
# Games without forks at four steps a second: no fork covers a dish, and a click shows soon.
# Restore Position is off: the window opens where the window manager puts it.
printf '[Settings]\r\nValues=250,0,0,0,0,6,-1,0,0,\r\n\r\n' >"$settings"
start_game "$work/game/Platterdash"

expect_pixel 0 0 00C000
expect_pixel 383 319 00C000
wait_until 10 title_shown || fail "no white title text"
shot playthrough-01-title
nothing_of_sound_mapped || complain "the sound module or libSDL2 is mapped on the title screen"
status_box status-0

xdotool key space
wait_until 10 ready_shown || fail "no Ready screen after Space"
shot playthrough-02-ready

click_field 200 300
expect_pixel 0 0 00E000
expect_pixel 30 30 00A000
expect_pixel 30 10 00C000
shot playthrough-03-table
wait_until 3 sound_mapped || complain "the sound module and libSDL2 are not mapped during a game"

# Three dishes, one at a time: each click takes a dish that stands alone, so it scores exactly
# one point, and the next step draws the table without it. Dishes land at random, now and then
# all of them touching another: then a new game (F2, a click) deals them again.
taken=0 DEALS=1
while ((taken < 3)); do
    field_shot
    if read -r dx dy < <(find_dishes | head -1); then
        click_field "$dx" "$dy"
        wait_until 5 dish_taken "$dx" "$dy" || fail "the dish at ($dx,$dy) is still there"
        taken=$((taken + 1))
    else
        deal_again
        taken=0
    fi
done
shot playthrough-04-dishes-taken

# A click on bare table leaves a white spiral there.
field_shot
read -r mx my < <(find_bare_spot) || fail "no bare table to click"
click_field "$mx" "$my"
wait_until 3 mark_at "$mx" "$my" || fail "no mark at ($mx,$my)"
shot playthrough-05-mark

# The pointer leaves the field: the result band, the cook on its left, the creature on its right.
if ((FY > 80)); then off_y=$((FY - 60)); else off_y=$((FY + 380)); fi
xdotool mousemove $((FX + 192)) "$off_y"
wait_until 5 result_band || fail "no result band after the pointer left"
shot playthrough-06-result

status_box status-3
[[ $(image_difference "$work/status-0.png" "$work/status-3.png") -gt 0 ]] ||
    complain "the status box reads the same after scoring 3 as before"

value_dialog "Fork Count" 0 3 g o f
value_dialog "Dish Count" 6 40 g o d Return
value_dialog "Speed" 250 120 g o s
# The dish count was pulled into its range; Esc leaves it as it was.
clear_clipboard
menu g o d Return
expect_window '^Dish Count'
xdotool key ctrl+c
wait_until 3 clipboard_is 32 || complain "Dish Count shows '$(clipboard)' after 40 was typed, not 32"
xdotool key Escape
expect_no_window '^Dish Count'

menu g o m
menu g o r
menu g o p
open_menus alt+g o
shot playthrough-07-switches
close_menus

# Somewhere else on the screen, then out through the menu.
xdotool windowmove "$WID" 150 100
wait_until 5 eval '[[ "$(client_position)" == "150 100" ]]' || fail "the window did not move"
locate_field
read -r left top < <(frame_position)
# The Game menu opened with a click on the menu bar, then its Exit by its letter.
xdotool mousemove $((FX + 20)) $((FY - 10)) click 1
wait_until 10 new_game_window "$WID" || fail "no Game menu after a click on the menu bar"
shot playthrough-08-game-menu
xdotool key x
expect_exit
expect_settings "$settings" "120,-1,-1,3,3,32,0,$left,$top,"

# --- Second sitting: the same folder, the settings just saved ---
start_game "$work/game/Platterdash"
where=$(client_position)
[[ "$where" == "150 100" ]] ||
    complain "the window reopened at $where, not at 150 100 where it was left (saved as $left,$top)"
shot playthrough-09-second-start

status_box status-kept
[[ $(image_difference "$work/status-3.png" "$work/status-kept.png") -eq 0 ]] ||
    complain "the status box differs from the one that showed the high score of 3"

# Sense Mouse Up is on: pressing starts nothing, releasing starts the game.
xdotool key space
wait_until 10 ready_shown || fail "no Ready screen"
xdotool mousemove $((FX + 200)) $((FY + 300)) mousedown 1
sleep 0.5
[[ $(pixel 0 0) == 00C000 ]] || complain "the press started the game with Sense Mouse Up on"
xdotool mouseup 1
expect_pixel 0 0 00E000
wait_until 3 forks_on_field || complain "no forks on the field with a fork count of 3"
shot playthrough-10-game-with-forks

# Default through the menu, confirmed; the menu ended the game.
menu g o d d Return
expect_window '^Default'
shot playthrough-11-default
xdotool key Return
expect_no_window '^Default'
wait_until 10 result_band ||
    complain "the menu did not end the running game"
shot playthrough-12-after-default

status_box status-default
[[ $(image_difference "$work/status-0.png" "$work/status-default.png") -eq 0 ]] ||
    complain "the status box after Default differs from the one that showed a high score of 0"

read -r left top < <(frame_position)
wmctrl -c Platterdash
expect_exit
expect_settings "$settings" "100,0,-1,0,6,8,-1,$left,$top,"

if ((${#faults[@]})); then
    printf 'FAIL: %s\n' "${faults[@]}" >&2
    exit 1
fi
echo "playthrough: ok"
