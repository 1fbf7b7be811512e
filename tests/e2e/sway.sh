#!/usr/bin/env bash
# A whole game natively on sway (wlroots), headless, as an unprivileged user: the title, Ready by
# a key typed through wtype, a click that starts a game, a dish found in a screenshot (grim) and
# clicked, the cursor hidden over the field while playing, the pointer leaving the table ending
# the game with the result band, and a close by the compositor (swaymsg kill) that saves the
# settings with the new high score and the window position the file held. The headless backend
# has no pointer of its own: wayvnc serves one, driven by vnc-pointer.py.
# Usage: sway.sh <build folder>
source "$(dirname "$0")/lib/desktop.sh"
source "$(dirname "$0")/lib/wayland.sh"
here=$(cd "$(dirname "$0")" && pwd)
for tool in sway swaymsg grim wayvnc wtype python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (tools/setup-deps.sh test)"; exit 77; }
done
begin_wayland_test "$1"

# Restore Position off, a game step every 250 ms, no forks to cover the dishes, high score 0.
printf '[Settings]\r\nValues=250,0,0,0,0,6,0,300,200,\r\n\r\n' >"$settings"
printf 'output HEADLESS-1 resolution 1024x768\nxwayland disable\n' >"$home/sway.config"
user_env+=(WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1)
# The user may not be able to read the source tree (a checkout in root's home).
cp "$here/lib/vnc-pointer.py" "$home/"
hand_over

spawn "$work/sway.log" sway -c "$home/sway.config"
sway_up() {
    test -S "$runtime/wayland-1" && compgen -G "$runtime/sway-ipc.*.sock" >/dev/null
}
wait_until 10 sway_up || { tail "$work/sway.log"; fail "sway did not start"; }
user_env+=(WAYLAND_DISPLAY=wayland-1 SWAYSOCK="$(compgen -G "$runtime/sway-ipc.*.sock")")
spawn "$work/wayvnc.log" wayvnc -u "$runtime/vnc.sock"
wait_until 10 test -S "$runtime/vnc.sock" || { tail "$work/wayvnc.log"; fail "wayvnc did not start"; }

with_cursor=""
# grim writes where the user may write; -c draws the cursor in.
screenshot() {
    user_run grim ${with_cursor:+-c} "$home/grim.png" && mv "$home/grim.png" "$1"
}
# A picture for people to look at: one that could not be taken fails nothing.
shot() { screenshot "$E2E_SHOTS/sway-$1.png" || echo "note: no screenshot $1" >&2; }
pointer() {
    user_run python3 "$home/vnc-pointer.py" "$runtime/vnc.sock" "$@" || fail "no pointer through wayvnc"
}
# Prints "app_id x y width height title-bar-height" of each window sway shows, its title bar
# included.
windows() {
    user_run swaymsg -t get_tree | user_run python3 -c '
import json, sys
def walk(node):
    if node.get("pid"):
        r, d = node["rect"], node["deco_rect"]
        print(node.get("app_id"), r["x"], r["y"] - d["height"], r["width"], r["height"] + d["height"],
              d["height"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
# Counts the pixels of $SHOT in the 16 x 24 box below and right of output point ($1, $2) that
# are none of the tablecloth's three greens: the cursor's, where the table is bare.
not_table() {
    convert "$SHOT" -crop "16x24+$1+$2" -depth 8 txt:- | tail -n +2 |
        grep -c -v -E '#(00E000|00C000|00A000)' || true
}

# --- 1. The title, with the compositor's title bar over the window; then Ready by a key.
start_wayland_game
wait_until 10 eval 'windows | grep -q "^$app_id "' || {
    windows
    fail "sway shows no window with the app id $app_id"
}
wait_until 20 field_settled || fail "no title screen on sway's output"
read -r _ wx wy ww wh bar < <(windows | grep "^$app_id ")
((wx <= FX && FX + 384 <= wx + ww && wy < FY && FY + 320 <= wy + wh)) ||
    fail "the field at $FX,$FY lies outside the window sway reports at $wx,$wy ${ww}x$wh"
# The game asks for the compositor's decorations where there are any: sway draws the title bar.
((bar > 0)) || fail "sway draws no title bar over the window"
cp "$SHOT" "$E2E_SHOTS/sway-title.png"
expect_title

user_run wtype -k space || fail "wtype could not type"
wait_until 5 ready_shown || fail "no Ready screen after Space"

# The cursor shows over the field while no game runs.
pointer move:$((FX + 200)):$((FY + 300))
with_cursor=1
wait_until 3 eval 'field_now; (($(not_table $((FX + 200)) $((FY + 300))) > 20))' ||
    fail "no cursor drawn over the Ready screen"
shot ready
with_cursor=""

# --- 2. A click starts a game: the checked tablecloth.
pointer click:$((FX + 200)):$((FY + 300))
wait_until 5 playing || fail "no game after a click"

# --- 3. A dish standing alone is clicked and taken: the next step draws the table without it.
# Dishes land at random, now and then all of them touching another: then a new game (F2, a
# click) deals them again.
dish_gone() {
    field_now
    ! find_dishes | grep -qx "$1 $2"
}
deals=1
field_now
until read -r dx dy < <(find_dishes | head -1); do
    ((deals++ < 5)) || fail "no dish standing alone on the table in five games"
    user_run wtype -k F2
    wait_until 5 ready_shown || fail "no Ready screen after F2"
    pointer click:$((FX + 200)):$((FY + 300))
    wait_until 5 playing || fail "no game after a click"
done
pointer click:$((FX + dx)):$((FY + dy))
wait_until 5 dish_gone "$dx" "$dy" || fail "the dish at ($dx,$dy) is still there"

# --- 4. During the game no cursor is drawn over the field, even on bare table.
field_now
read -r bx by < <(find_bare_spot) || fail "no bare table for the pointer"
pointer move:$((FX + bx)):$((FY + by))
sleep 0.5
with_cursor=1
playing || fail "the game ended while the pointer moved over the table"
[[ $(not_table $((FX + bx)) $((FY + by))) -eq 0 ]] || fail "the cursor is drawn over the field during a game"
shot playing
with_cursor=""

# --- 5. The pointer leaves the table onto the desktop: the game ends with the result band.
pointer move:5:5
wait_until 5 eval 'field_now; result_band_in_field' || fail "no result band after the pointer left"
with_cursor=1
shot result
with_cursor=""

# --- 6. Closed by the compositor: high score 1, the position the file held.
user_run swaymsg "[app_id=\"$app_id\"] kill" >/dev/null || fail "swaymsg kill failed"
expect_clean_exit "swaymsg kill"
expect_settings "$settings" "250,0,0,1,0,6,0,300,200,"
echo "sway: ok"
