#!/usr/bin/env bash
# The game built for Windows on a screen scaled to 150 % (the prefix at 144 DPI, as a laptop
# often is): the play field is drawn twice its size, 768 x 640 screen pixels, every one of its
# pixels a square of 2 x 2 identical screen pixels on the title and in a game, where a scale of
# 1.5 would draw some of a sprite's pixels one screen pixel wide and their neighbours two; a
# click lands on the dish under the pointer. Screenshots of the title, a game and the value
# dialog go to E2E_SHOTS.
# Run inside `xvfb-run -a`. Usage: dpi.sh <template folder> <deploy folder> [DPI, default 144]
source "$(dirname "$0")/lib/window.sh"
begin_wine_test "$1" "$2"
dpi=${3:-144}
scale=$(((dpi + 48) / 96)) # the whole number nearest dpi / 96, halves up

hand_over
wine_run "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    >/dev/null || fail "the prefix's DPI could not be set"
printf '[Settings]\r\nValues=250,0,0,0,0,6,-1,0,0,\r\n\r\n' >"$settings"

# The field is not 384 screen pixels wide here: found below instead.
locate_field() { :; }
GAME_LOG_NAME=wine-dpi.log start_wine_game

# Finds the play field on the title, the one screen all of one green: the box the green covers
# in the window's client area. Sets FX and FY, the screen position of its top-left pixel, and
# FOUND to the box's size.
find_scaled_field() {
    local x y size geometry
    read -r x y < <(client_position)
    size=$(xwininfo -id "$WID" | awk '/Width:/ {w = $NF} /Height:/ {h = $NF} END {print w "x" h}')
    # Framed in black first: ImageMagick trims each edge of the colour of its corners, which
    # would take a field reaching the bottom for the border.
    geometry=$(import -window root -crop "$size+$x+$y" +repage png:- |
        convert - -fill black +opaque '#00C000' -bordercolor black -border 1 -trim \
            -format '%wx%h%X%Y' info:)
    [[ $geometry =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    FOUND=${BASH_REMATCH[1]}x${BASH_REMATCH[2]}
    FX=$((x + BASH_REMATCH[3] - 1)) FY=$((y + BASH_REMATCH[4] - 1))
    [[ $FOUND == $((384 * scale))x$((320 * scale)) ]]
}

# Saves the field as the play field's own 384 x 320 pixels, one sample a square, as FIELD.
field_shot_scaled() {
    FIELD=$work/field-small.png
    import -window root -crop "$((384 * scale))x$((320 * scale))+$FX+$FY" +repage png:- |
        convert - -sample "$((100 / scale))%" "$FIELD"
}

# Whether every pixel of the field on the screen is a square of scale x scale identical screen
# pixels: the field, sampled down and up again by whole squares, is the field.
whole_squares() {
    import -window root -crop "$((384 * scale))x$((320 * scale))+$FX+$FY" +repage "$work/field.png"
    convert "$work/field.png" -sample "$((100 / scale))%" -sample "$((100 * scale))%" "$work/squares.png"
    [[ $(compare -metric AE "$work/field.png" "$work/squares.png" null: 2>&1) == 0 ]]
}

wait_until 10 find_scaled_field ||
    fail "the field is ${FOUND:-nowhere} in screen pixels at $dpi DPI, not $((384 * scale))x$((320 * scale))"
shot "wine-dpi-$dpi-title"
whole_squares || fail "the title's pixels are not whole squares"

# A game: a dish clicked at the screen position of its scaled centre scores.
xdotool key space
xdotool mousemove $((FX + 200 * scale)) $((FY + 300 * scale)) click 1
wait_until 5 eval '[[ $(pixel 0 0) == 00E000 ]]' || fail "no game after the click"
read -r dx dy < <(field_shot_scaled && find_dishes | head -1) || fail "no dish alone on the table"
xdotool mousemove $((FX + dx * scale)) $((FY + dy * scale)) click 1
wait_until 5 eval '! { field_shot_scaled && find_dishes | grep -qx "$dx $dy"; }' ||
    fail "the dish at ($dx,$dy) was not taken"
shot "wine-dpi-$dpi-game"
whole_squares || fail "the game's pixels are not whole squares"

# The value dialog, scaled by the screen's own 1.5.
menu g o f
expect_window '^Fork Count$'
shot "wine-dpi-$dpi-dialog"
xdotool key Escape
expect_no_window '^Fork Count$'
wmctrl -c Platterdash
expect_game_exit
echo "dpi: ok"
