#!/usr/bin/env bash
# The built game as a screen reader meets it: on a private D-Bus session with the desktop's
# accessibility bus (at-spi2-core), read through AT-SPI with pyatspi. The tree holds the frame,
# the menu items by name and the play field by name; the field's description follows the title,
# Ready, a game and two results (a new high score, then "Game over") with their numbers, and
# every change reaches the bus as an event; a menu item's AT-SPI action opens its box; the value
# dialog's edit box is labelled by its prompt. The game is driven with xdotool meanwhile.
# Run inside `xvfb-run -a`; exits with 77 when pyatspi or the bus is missing.
# Usage: accessibility.sh <build folder>
here=$(cd "$(dirname "$0")" && pwd)
python=""
for candidate in /usr/bin/python3 python3; do
    if "$candidate" -c 'import pyatspi' 2>/dev/null; then
        python=$candidate
        break
    fi
done
if [[ -z "$python" ]]; then
    echo "SKIP: python3-pyatspi is missing"
    exit 77
fi
launcher=/usr/libexec/at-spi-bus-launcher registryd=/usr/libexec/at-spi2-registryd
if [[ ! -x $launcher || ! -x $registryd ]] || ! command -v dbus-run-session >/dev/null; then
    echo "SKIP: at-spi2-core or dbus-run-session is missing"
    exit 77
fi
# A session bus of its own, which dbus-run-session ends with this script.
if [[ -z "${A11Y_SESSION:-}" ]]; then
    A11Y_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

source "$here/lib/desktop.sh"
build=$(cd "$1" && pwd)
begin_test
GAME_LOG=$E2E_SHOTS/accessibility-game.log
LAUNCHER_PID="" BUS_PID="" REGISTRY_PID="" LISTENER_PID=""
# Everything this test started ends with it, whatever happens: asked first, then forced.
any_alive() {
    local pid
    for pid in "$@"; do kill -0 "$pid" 2>/dev/null && return 0; done
    return 1
}
finish() {
    local pids="$LISTENER_PID $REGISTRY_PID $LAUNCHER_PID $BUS_PID $WM_PID"
    kill -9 $GAME_PID 2>/dev/null || true
    kill $pids 2>/dev/null || true
    for _ in $(seq 20); do
        any_alive $pids || break
        sleep 0.1
    done
    kill -9 $pids 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

reader() {
    "$python" "$here/lib/accessibility.py" "$@"
}
# Asks the accessibility bus itself: `dbus-send` arguments $@.
a11y_bus() {
    dbus-send --bus="$bus" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "$@"
}

start_wm
# The accessibility bus, and its registry, which every client and application talks to.
"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
LAUNCHER_PID=$!
# Asking for the address before the launcher has its name would have the session bus start
# another launcher.
launcher_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
wait_until 5 launcher_up || fail "the accessibility bus launcher did not start"
bus=$(dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress |
    sed -n 's/^ *string "\(.*\)"$/\1/p')
[[ -n "$bus" ]] || fail "the accessibility bus did not start"
BUS_PID=$(pgrep -P "$LAUNCHER_PID" || true)
"$registryd" >"$work/registryd.log" 2>&1 &
REGISTRY_PID=$!
registry_up() {
    a11y_bus org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry 2>/dev/null |
        grep -q 'boolean true'
}
wait_until 5 registry_up || fail "the accessibility registry did not start"

# A listener from the start, as a screen reader would be.
"$python" "$here/lib/accessibility.py" listen "$work/descriptions.txt" >"$work/listener.out" 2>&1 &
LISTENER_PID=$!
wait_until 5 grep -q listening "$work/listener.out" || fail "the listener did not start"

install_copy "$build" "$work/game"
# Games without forks at four steps a second, with no high score yet.
printf '[Settings]\r\nValues=250,0,0,0,0,6,-1,0,0,\r\n\r\n' >"$work/game/Settings.ini"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_game "$work/game/Platterdash"

reader tree "$E2E_SHOTS/accessibility-title-tree.txt" || fail "the tree on the title"
title="Platterdash. Press Space or Enter, or click the table, to get a game ready."
ready="Ready. Put the pointer on the table and click to start the game."
running="A game is running. Click the dishes, never the forks, and keep the pointer on the table."
best="High score! Score: 1. High score: 1. Press Space or Enter for a new game."
over="Game over. Score: 0. High score: 1. Press Space or Enter for a new game."
reader description "$title" || fail "the title"

xdotool key space
reader description "$ready" || fail "Ready"
click_field 200 300
reader description "$running" || fail "a game"
expect_pixel 0 0 00E000

# One dish that stands alone, for one point; a new game deals them again when none does.
dish_taken() {
    field_shot
    ! find_dishes | grep -qx "$1 $2"
}
deals=1
while field_shot && ! read -r dx dy < <(find_dishes | head -1); do
    ((deals++ < 5)) || fail "no dish standing alone on the table in five games"
    xdotool key F2
    reader description "$ready" || fail "Ready again"
    click_field 200 300
    expect_pixel 0 0 00E000
done
click_field "$dx" "$dy"
wait_until 5 dish_taken "$dx" "$dy" || fail "the dish at ($dx,$dy) is still there"

# The pointer leaves the table: the result, a new high score.
if ((FY > 80)); then off_y=$((FY - 60)); else off_y=$((FY + 380)); fi
xdotool mousemove $((FX + 192)) "$off_y"
reader description "$best" || fail "the result with a new high score"
reader tree "$E2E_SHOTS/accessibility-result-tree.txt" >/dev/null || fail "the tree on the result"
shot accessibility-result

# Another game, left at once: the result below the high score.
xdotool key space
reader description "$ready" || fail "Ready after the result"
click_field 200 300
reader description "$running" || fail "the second game"
xdotool mousemove $((FX + 192)) "$off_y"
reader description "$over" || fail "the result below the high score"

# Every change reached the bus, each once, in order; each new deal adds a Ready and a game. The
# listener writes what it hears a moment after the reader above has read the same text back
# (it reads each changed text back over the bus itself), so its last line is waited for.
expected=("$ready" "$running")
for ((i = 1; i < deals; i++)); do expected+=("$ready" "$running"); done
expected+=("$best" "$ready" "$running" "$over")
heard_all() {
    [[ "$(cat "$work/descriptions.txt")" == "$(printf '%s\n' "${expected[@]}")" ]]
}
wait_until 5 heard_all || fail "the bus heard: $(cat "$work/descriptions.txt")"

# A menu command through its AT-SPI action opens its box.
xdotool mousemove 5 5
reader press "Status..." || fail "Status... through AT-SPI"
expect_window '^Status'
reader box Status "High-Score: 1" || fail "the status box"
shot accessibility-status
xdotool key Return
expect_no_window '^Status'

# The value dialog's edit box is labelled by its prompt.
reader press "Fork Count..." || fail "Fork Count... through AT-SPI"
expect_window '^Fork Count'
reader labelled "Fork Count" "Enter fork count. (0-32)" || fail "the value dialog"
xdotool key Escape
expect_no_window '^Fork Count'

wmctrl -c Platterdash
expect_exit
GAME_PID=""
echo "accessibility: ok"
