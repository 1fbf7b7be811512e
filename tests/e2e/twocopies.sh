#!/usr/bin/env bash
# Two copies of the built game sharing one settings file, as two windows of one player: a high
# score made in one copy survives the other copy closing after it, also when both close at the
# same moment, and a clear made in one copy stands when the other made no new high score.
# Installed where the player cannot write, with no per-user file yet, two copies ended by one
# signal (a logout) keep both what the one changed and what the other did.
# Run inside `xvfb-run -a`. Usage: twocopies.sh <build folder>
source "$(dirname "$0")/lib/desktop.sh"
build=$(cd "$1" && pwd)
begin_test
A_PID="" B_PID=""
# The exit trap kills whatever GAME_PID names: both copies.
trap 'kill -9 $A_PID $B_PID 2>/dev/null || true; kill $WM_PID 2>/dev/null || true; chmod -R u+w "$work"; rm -rf "$work"' EXIT

start_wm
install_copy "$build" "$work/game"
settings=$work/game/Settings.ini
# No forks, so a game lasts until the pointer leaves; the position is saved but not restored.
printf '[Settings]\r\nValues=100,0,0,0,0,8,-1,0,0,\r\n\r\n' >"$settings"

other_window() {
    xdotool search --onlyvisible --name '^Platterdash$' 2>/dev/null | grep -vx "$A_WID" | head -1
}

# Starts copy A and then copy B of the game from the same folder; sets A_PID, A_WID, B_PID and
# B_WID, and leaves B active with FX and FY on its play field.
start_both() {
    GAME_LOG=$E2E_SHOTS/twocopies-a.log start_game "${launcher:-$work/game/Platterdash}"
    A_PID=$GAME_PID A_WID=$WID
    SDL_AUDIODRIVER=dummy "${launcher:-$work/game/Platterdash}" >"$E2E_SHOTS/twocopies-b.log" 2>&1 &
    B_PID=$!
    wait_until 10 other_window >/dev/null || fail "no window of the second copy"
    B_WID=$(other_window)
    activate_window "$B_WID"
}

# Plays a game in the active copy and takes $1 dishes, then moves the pointer off the table.
score() {
    play_from_title
    local taken=0 dx dy
    DEALS=1
    while ((taken < $1)); do
        field_shot
        if ! read -r dx dy < <(find_dishes | head -1); then
            # A new game, whose dishes are counted afresh; the game it ends has fewer points
            # than this one will.
            deal_again
            taken=0
            continue
        fi
        click_field "$dx" "$dy"
        wait_until 5 eval '! { field_shot; find_dishes | grep -qx "$dx $dy"; }' ||
            fail "the dish at ($dx,$dy) is still there"
        taken=$((taken + 1))
    done
    if ((FY > 80)); then xdotool mousemove $((FX + 192)) $((FY - 60)); else
        xdotool mousemove $((FX + 192)) $((FY + 380)); fi
    wait_until 5 result_band || fail "no result band after the pointer left"
}

# Closes copy $1 (A or B) through its close box and waits for it to end.
close_copy() {
    local pid_var=${1}_PID wid_var=${1}_WID
    wmctrl -i -c "${!wid_var}"
    GAME_PID=${!pid_var}
    expect_exit
    printf -v "$pid_var" ''
}

# Whether the file holds the high score $1, with A's options.
expect_high_score() {
    local value
    value=$(grep -a '^Values=' "$settings" | tr -d '\r')
    [[ "$value" =~ ^Values=100,0,0,$1,0,8,-1,-?[0-9]+,-?[0-9]+,$ ]] ||
        fail "${2:-}: the file holds $value, expected a high score of $1"
}

# --- B scores and closes first; A, which never saw that score, closes last and keeps it. ---
start_both
score 1
shot twocopies-b-scored
close_copy B
expect_high_score 1 "after B closed"
close_copy A
expect_high_score 1 "after A closed last"

# --- B makes a higher score; then both are ended at the same moment. ---
start_both
score 2
kill -TERM "$A_PID" "$B_PID"
GAME_PID=$A_PID expect_exit
GAME_PID=$B_PID expect_exit
A_PID="" B_PID=""
expect_high_score 2 "after both closed at once"
[[ ! -e "$settings.lock" ]] || fail "the lock file was left behind"

# --- A clears the high score; B, which made no new one, closes after it: the clear stands. ---
start_both
activate_window "$A_WID"
menu g c
expect_window '^Clear$'
xdotool key Return
expect_no_window '^Clear$'
close_copy A
expect_high_score 0 "after A cleared and closed"
close_copy B
expect_high_score 0 "after B closed last"

# --- Installed: a game folder the player cannot write and no per-user file yet. A chooses a
# language, B makes a high score, and one signal ends both. Whichever saves second must start
# from the per-user file the first just wrote, not from the folder's copy, or it loses the
# first's change. As root, the copies run as an ordinary user (file modes do not stop root).
home=$work/home
config=$home/config
mkdir -p "$home/runtime"
chmod 0700 "$home/runtime"
# The copies reach the game folder; none of them can write it. The file the earlier copies left
# there stands for an administrator's starting values.
cp "$work/game/Settings.ini" "$work/beside.ini"
chmod 755 "$work"
chmod -R a+rX,a-w "$work/game"
launcher=$work/play
if [[ $(id -u) -eq 0 ]]; then
    xauth -f "${XAUTHORITY:-$HOME/.Xauthority}" extract "$home/Xauthority" "$DISPLAY"
    chown -R nobody:nogroup "$home"
    as_user="setpriv --reuid=nobody --regid=nogroup --clear-groups"
else
    cp "${XAUTHORITY:-$HOME/.Xauthority}" "$home/Xauthority"
    as_user=""
fi
cat >"$launcher" <<EOF
#!/bin/sh
exec $as_user env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$config" \\
    XDG_RUNTIME_DIR="$home/runtime" DISPLAY="$DISPLAY" XAUTHORITY="$home/Xauthority" \\
    SDL_AUDIODRIVER=dummy "$work/game/Platterdash"
EOF
chmod 755 "$launcher"
settings=$config/Platterdash/Settings.ini
start_both
score 2
activate_window "$A_WID"
menu h l
expect_window '^Language$'
xdotool key Down Down Return
expect_no_window '^Language$'
kill -TERM "$A_PID" "$B_PID"
GAME_PID=$A_PID expect_exit
GAME_PID=$B_PID expect_exit
A_PID="" B_PID=""
[[ -f $settings ]] || fail "no per-user settings file"
expect_high_score 2 "after both installed copies ended at once"
grep -q $'^Language=de\r$' "$settings" || fail "the language choice was lost: $(tr -d '\r' <"$settings")"
cmp -s "$work/game/Settings.ini" "$work/beside.ini" || fail "the game folder's copy changed"
chmod u+w "$work/game"

echo "twocopies: ok"
