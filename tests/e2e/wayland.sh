#!/usr/bin/env bash
# The built game on a Wayland compositor: Weston's headless backend, Qt's Wayland platform plugin.
# Weston injects no input, so this checks what needs none: the game starts, names itself with
# the desktop entry's id, and draws its title screen (read back with weston-screenshooter).
# Nothing can press its close box here: it is ended with SIGTERM, which closes it as the close
# box does, so it must end by itself with code 0 and leave its settings behind.
# Usage: wayland.sh <build folder>
source "$(dirname "$0")/lib.sh"
build=$(cd "$1" && pwd)
work=$(mktemp -d)
GAME_PID="" WESTON_PID=""
cleanup() {
    kill ${GAME_PID:-} ${WESTON_PID:-} 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

app_id=io.github.platterdash.Platterdash
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR" "$work/shots"
export WAYLAND_DISPLAY=platterdash-test-$$
unset DISPLAY

# --debug lets weston-screenshooter in; the proto scope logs every client's requests.
weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --debug \
    --logger-scopes=log,proto >"$work/weston.log" 2>&1 &
WESTON_PID=$!
wait_until 10 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || { tail "$work/weston.log"; fail "weston did not start"; }

install_copy "$build" "$work/game"
QT_QPA_PLATFORM=wayland SDL_AUDIODRIVER=dummy "$work/game/Platterdash" >"$work/game.log" 2>&1 &
GAME_PID=$!

app_id_set() { grep -q "set_app_id(\"$app_id\")" "$work/weston.log"; }
wait_until 10 app_id_set || {
    grep -o 'set_app_id([^)]*)' "$work/weston.log" || cat "$work/game.log"
    fail "the game did not name itself $app_id"
}

# Screenshots until the play field shows: the bounding box of the tablecloth's base green is
# the whole 384 x 320 field. Sets FIELD_SHOT, FX and FY.
field_shown() {
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended: $(cat "$work/game.log")"
    rm -f "$work"/shots/*.png
    (cd "$work/shots" && weston-screenshooter >/dev/null 2>&1) || return 1
    FIELD_SHOT=$(ls "$work"/shots/*.png 2>/dev/null | head -1)
    [[ -n "$FIELD_SHOT" ]] || return 1
    local box
    box=$(convert "$FIELD_SHOT" -fill black +opaque '#00C000' -fill white -opaque '#00C000' \
        -format '%@' info:)
    [[ "$box" =~ ^384x320\+([0-9]+)\+([0-9]+)$ ]] || return 1
    FX=${BASH_REMATCH[1]}
    FY=${BASH_REMATCH[2]}
}
wait_until 15 field_shown || fail "no title screen on the Wayland output"
cp "$FIELD_SHOT" "$E2E_SHOTS/wayland-title.png"

# The title in white in the middle of the field, the rest of it green.
white=$(convert "$FIELD_SHOT" -crop "104x30+$((FX + 140))+$((FY + 145))" -depth 8 txt:- |
    grep -c -E '#(F[0-9A-F]|E[0-9A-F]){3}' || true)
[[ $white -gt 20 ]] || fail "no white title text ($white white pixels)"
for corner in "0 0" "383 0" "0 319" "383 319"; do
    read -r x y <<<"$corner"
    colour=$(convert "$FIELD_SHOT" -crop "1x1+$((FX + x))+$((FY + y))" -depth 8 txt:- |
        tail -1 | grep -o '#[0-9A-F]\{6\}')
    [[ "$colour" == "#00C000" ]] || fail "field pixel ($x,$y) is $colour"
done

kill -TERM "$GAME_PID"
wait_until 5 eval '! kill -0 $GAME_PID 2>/dev/null' || fail "the game did not end after SIGTERM"
rc=0
wait "$GAME_PID" || rc=$?
GAME_PID=""
((rc == 0)) || fail "the game ended with code $rc after SIGTERM"
[[ -s "$work/game/Settings.ini" ]] || fail "no settings saved after SIGTERM"
kill "$WESTON_PID"
wait "$WESTON_PID" 2>/dev/null || true
WESTON_PID=""
echo "wayland: ok"
