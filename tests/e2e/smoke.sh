#!/usr/bin/env bash
# The built game in a real window: title, Space, "Ready.", a click, the tablecloth, the pointer
# off the field and the result band, then Exit through the menu. Run inside `xvfb-run -a`.
# Usage: smoke.sh <build folder>
source "$(dirname "$0")/lib.sh"
build=$(cd "$1" && pwd)
begin_test

start_wm
install_copy "$build" "$work"
start_game "$work/Platterdash"

# Title: the tablecloth's base green everywhere but the white title in the middle.
expect_pixel 0 0 00C000
expect_pixel 383 319 00C000
wait_until 10 title_shown || fail "no white title text"
shot smoke-1-title

xdotool key space
wait_until 10 ready_shown || fail "no white Ready text"
shot smoke-2-ready

# A click starts the game: the tablecloth's light tile in the corner.
click_field 200 300
expect_pixel 0 0 00E000
expect_pixel 30 30 00A000
shot smoke-3-table

# The pointer leaves the field: the result band in light green across the middle.
xdotool mousemove $((FX + 192)) $((FY - 200))
wait_until 10 result_band || fail "no result text"
shot smoke-4-result

# Exit through the menu: Game, then E&xit.
xdotool mousemove $((FX + 20)) $((FY - 10)) click 1
wait_until 10 popups_open 1 || fail "no Game menu"
shot smoke-5-menu
xdotool key x
expect_exit
echo "smoke: ok"
