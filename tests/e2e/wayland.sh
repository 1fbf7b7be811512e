#!/usr/bin/env bash
# The built game on a Wayland compositor: Weston's headless backend, Qt's Wayland platform plugin.
# Weston injects no input, so this checks what needs none: the game starts, names itself with
# the desktop entry's id, and draws its title screen (read back with weston-screenshooter).
# Nothing can press its close box here: it is ended with SIGTERM, which closes it as the close
# box does, so it must end by itself with code 0 and leave its settings behind. Wayland tells
# no program where its window is: the position saved must be the one the file held, or with
# none one that puts the window on the screen, never the compositor's placeholder.
# Usage: wayland.sh <build folder>
source "$(dirname "$0")/lib/desktop.sh"
source "$(dirname "$0")/lib/wayland.sh"
begin_wayland_test "$1"
shots=$home/shots
mkdir "$shots"

display=platterdash-weston-$$
user_env+=(WAYLAND_DISPLAY="$display")
hand_over

# --debug lets weston-screenshooter in; the proto scope logs every client's requests.
spawn "$work/weston.log" weston --backend=headless-backend.so --use-pixman --socket="$display" \
    --debug --logger-scopes=log,proto
wait_until 10 test -S "$runtime/$display" || { tail "$work/weston.log"; fail "weston did not start"; }

# weston-screenshooter writes a file named after the time into the folder it runs in.
screenshot() {
    rm -f "$shots"/*.png
    (cd "$shots" && user_run weston-screenshooter >/dev/null 2>&1) || return 1
    local taken
    taken=$(ls "$shots"/*.png 2>/dev/null | head -1)
    [[ -n "$taken" ]] && mv "$taken" "$1"
}
# A picture for people to look at: one that could not be taken fails nothing.
shot() { screenshot "$E2E_SHOTS/wayland-$1.png" || echo "note: no screenshot $1" >&2; }

# --- No settings file: the title, then SIGTERM.
start_wayland_game
wait_until 10 app_id_in "$work/weston.log" || {
    grep -o 'set_app_id([^)]*)' "$work/weston.log" || cat "$work/game.log"
    fail "the game did not name itself $app_id"
}
wait_until 20 field_settled || fail "no title screen on the Wayland output"
cp "$SHOT" "$E2E_SHOTS/wayland-title.png"
expect_title
read -r width height < <(identify -format '%w %h\n' "$SHOT")

kill -TERM "$GAME_PID"
expect_clean_exit "SIGTERM"
[[ -s "$settings" ]] || fail "no settings saved after SIGTERM"
# Without a position to keep, the window goes to the middle of the screen (its frame, as Qt
# draws it, a few pixels larger than the client area).
read -r left top < <(sed -n 's/^Values=//p' "$settings" | tr -d '\r' | cut -d, -f8,9 | tr , ' ')
((left >= 0 && top >= 0 && left + 384 <= width && top + 339 <= height)) ||
    fail "saved the position $left,$top: not wholly on the $width x $height output"
((left >= (width - 384) / 2 - 10 && left <= (width - 384) / 2 &&
    top >= (height - 339) / 2 - 40 && top <= (height - 339) / 2)) ||
    fail "saved the position $left,$top: not centred on the $width x $height output"

# --- Restore Position on, at 300,200: the same position is saved again.
printf '[Settings]\r\nValues=100,0,-1,5,6,8,0,300,200,\r\n\r\n' >"$settings"
hand_over
start_wayland_game
wait_until 20 field_settled || fail "no title screen on the second start"
kill -TERM "$GAME_PID"
expect_clean_exit "SIGTERM"
expect_settings "$settings" "100,0,-1,5,6,8,0,300,200,"
echo "wayland: ok"
