#!/usr/bin/env bash
# The game natively on GNOME's Mutter, headless, in a D-Bus session of its own as an unprivileged
# user: it names itself with the desktop entry's id (WAYLAND_DEBUG shows the request), draws its
# title, and ends cleanly when closed by SIGTERM and when closed by the compositor (Alt+F4),
# saving the window position the file held each time. Mutter's own D-Bus services drive it:
# RemoteDesktop types keys and moves the pointer, ScreenCast (through PipeWire) takes the
# screenshots; mutter-remote.py speaks to both. A short game runs in between: Ready by a key,
# a click starts it, the pointer leaving the table ends it.
# Usage: mutter.sh <build folder>
source "$(dirname "$0")/lib/desktop.sh"
source "$(dirname "$0")/lib/wayland.sh"
here=$(cd "$(dirname "$0")" && pwd)
for tool in mutter dbus-run-session pipewire wireplumber gst-launch-1.0; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (tools/setup-deps.sh test)"; exit 77; }
done
/usr/bin/python3 -c 'import gi' 2>/dev/null || { echo "SKIP: python3-gi is missing"; exit 77; }
begin_wayland_test "$1"

# Restore Position on, at 300,200; high score 5.
printf '[Settings]\r\nValues=100,0,-1,5,6,8,0,300,200,\r\n\r\n' >"$settings"
display=platterdash-mutter-$$
# The session: PipeWire for the screen casts, then Mutter, all ended with the bus. WirePlumber,
# which links each screen cast's stream to its reader, gives up at once when PipeWire is not yet
# listening ("Failed to connect to PipeWire"), and then no grab ever got a frame: it starts once
# PipeWire's socket is there (at most 10 s).
cat >"$home/session.sh" <<EOF
#!/bin/sh
echo "\$DBUS_SESSION_BUS_ADDRESS" >"$home/bus.tmp" && mv "$home/bus.tmp" "$home/bus"
pipewire &
for _ in \$(seq 200); do [ -S "$runtime/pipewire-0" ] && break; sleep 0.05; done
wireplumber &
exec mutter --headless --wayland --no-x11 --virtual-monitor 1024x768 --wayland-display=$display
EOF
# The user may not be able to read the source tree (a checkout in root's home).
cp "$here/lib/mutter-remote.py" "$home/"
hand_over

# Mutter's and PipeWire's messages, and the remote client's with how each grab's stream went,
# beside the screenshots: a failure keeps them (tools/stress-tests.sh copies a failed run's logs).
session_log=$E2E_SHOTS/mutter-session.log remote_log=$E2E_SHOTS/mutter-remote.log
spawn "$session_log" dbus-run-session -- sh "$home/session.sh"
mutter_up() {
    test -S "$runtime/$display" && test -s "$home/bus" && test -S "$runtime/pipewire-0"
}
wait_until 20 mutter_up || { tail "$session_log"; fail "mutter did not start"; }
user_env+=(WAYLAND_DISPLAY="$display" DBUS_SESSION_BUS_ADDRESS="$(cat "$home/bus")")

screenshot() {
    user_run GST_DEBUG=pipewiresrc:5 GST_DEBUG_NO_COLOR=1 \
        /usr/bin/python3 "$home/mutter-remote.py" shot "$home/cast.png" >>"$remote_log" 2>&1 &&
        mv "$home/cast.png" "$1"
}
# A picture for people to look at: one that could not be taken fails nothing.
shot() { screenshot "$E2E_SHOTS/mutter-$1.png" || echo "note: no screenshot $1" >&2; }
# Keys and the pointer through one remote desktop session that lasts the whole test, started
# before the game so that its window meets a seat with a keyboard and a pointer. Opened for
# reading and writing, the pipes never block the shell.
mkfifo "$home/requests" "$home/answers"
hand_over
exec 3<>"$home/requests" 4<>"$home/answers"
spawn "$remote_log" /usr/bin/python3 "$home/mutter-remote.py" serve "$home/requests" \
    "$home/answers"
remote() {
    local answer=""
    echo "$*" >&3
    read -r -t 10 answer <&4 || true
    [[ "$answer" == ok ]] ||
        fail "no input through Mutter's RemoteDesktop: ${answer:-no answer} $(tail -3 "$remote_log")"
}
remote move:512:700

# --- The title, with the decorations Qt draws itself; the app id as the game sent it.
start_wayland_game WAYLAND_DEBUG=1
wait_until 20 field_settled || fail "no title screen on Mutter's output: $(tail -3 "$remote_log")"
cp "$SHOT" "$E2E_SHOTS/mutter-title.png"
expect_title
app_id_in "$work/game.log" || {
    grep -o 'set_app_id([^)]*)' "$work/game.log"
    fail "the game did not name itself $app_id"
}

# --- A short game: Ready by Space, a click on the table, the pointer off the window.
remote key:space
wait_until 10 ready_shown || fail "no Ready screen after Space"
remote move:$((FX + 200)):$((FY + 300)) click
wait_until 10 playing || fail "no game after a click"
shot playing
remote move:$((FX + 192)):$((FY + 420))
wait_until 10 eval 'field_now; result_band_in_field' || fail "no result band after the pointer left"
shot result

# --- Closed by SIGTERM: the position the file held is saved again.
kill -TERM "$GAME_PID"
expect_clean_exit "SIGTERM"
expect_settings "$settings" "100,0,-1,5,6,8,0,300,200,"

# --- Closed by the compositor: Alt+F4, Mutter's close key, sends the window its close request.
start_wayland_game
wait_until 20 field_settled || fail "no title screen on the second start"
remote chord:Alt_L+F4
expect_clean_exit "Alt+F4"
expect_settings "$settings" "100,0,-1,5,6,8,0,300,200,"
echo "mutter: ok"
