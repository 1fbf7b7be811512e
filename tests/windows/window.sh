#!/usr/bin/env bash
# The game built for Windows in a real window under Wine, as a player meets it: the title, Space
# for the Ready screen, a game in which a dish found by its colours on the screen is clicked and
# scores, the pointer leaving the table ends the game with the result banner, and the close box
# saves Settings.ini beside the executable, byte for byte as on Linux; the next start opens the
# window where the last one was (Restore Position, turned on through the menu). Screenshots of each screen go to E2E_SHOTS.
# Run inside `xvfb-run -a`. Usage: window.sh <template folder> <deploy folder>
source "$(dirname "$0")/lib/window.sh"
begin_wine_test "$1" "$2"

# Games without forks at four steps a second: no fork covers a dish. Restore Position off: the
# window manager places the window.
printf '[Settings]\r\nValues=250,0,0,0,0,6,-1,0,0,\r\n\r\n' >"$settings"
GAME_LOG_NAME=wine-window.log start_wine_game

expect_pixel 0 0 00C000
expect_pixel 383 319 00C000
[[ $(white_pixels 140 145 104 30) -gt 20 ]] || fail "no white title text"
shot wine-01-title

title_shown && ! ready_in_field || fail "the title is not told from the Ready screen"
xdotool key space
wait_until 3 ready_shown || fail "no Ready screen after Space"
shot wine-02-ready

click_field 200 300
expect_pixel 0 0 00E000
expect_pixel 30 30 00A000
shot wine-03-table

take_a_dish
shot wine-04-dish-taken

# The pointer leaves the table: the result banner.
leave_field
wait_until 5 result_band || fail "no result banner after the pointer left"
shot wine-05-result

# Restore Position on through the menu, then the close box: Settings.ini beside the executable,
# CR LF, with the point scored as the high score and the window's place, which the next start
# restores.
menu g o r
where=$(client_position)
wmctrl -c Platterdash
expect_game_exit
grep -q $'^Values=250,0,-1,1,0,6,-1,-\\?[0-9]*,-\\?[0-9]*,\r$' "$settings" ||
    fail "Settings.ini holds $(cat -A "$settings" | tr '\n' ' ')"
read -r left top < <(sed -n 's/^Values=\([^\r]*\),\r$/\1/p' "$settings" | cut -d, -f8,9 | tr , ' ')
expect_settings "$settings" "250,0,-1,1,0,6,-1,$left,$top,"

GAME_LOG_NAME=wine-window-again.log start_wine_game
[[ $(client_position) == "$where" ]] ||
    fail "the window reopened at $(client_position), not at $where (saved as $left,$top)"
shot wine-06-second-start
wmctrl -c Platterdash
expect_game_exit
echo "window: ok"
