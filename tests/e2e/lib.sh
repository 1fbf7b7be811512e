# Helpers for driving the real game under Xvfb with openbox: start a copy of the built game in a
# folder of its own, find its play field on the screen, read pixels back, close it.
# Sourced by the end-to-end scripts, which run inside `xvfb-run -a`.

set -euo pipefail

E2E_SHOTS=${E2E_SHOTS:-$PWD/e2e-screens}
mkdir -p "$E2E_SHOTS"

fail() {
    echo "FAIL: $*" >&2
    shot "failure" || true
    exit 1
}

# Starts the window manager once per display.
start_wm() {
    openbox >/dev/null 2>&1 &
    WM_PID=$!
    for _ in $(seq 50); do
        # Openbox announces itself before it manages windows: give it a moment more.
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && sleep 0.5 && return 0
        sleep 0.1
    done
    fail "openbox did not start"
}

# Copies the built game (executable, Sound/, Help/) into $1, a folder of its own.
install_copy() {
    local build=$1 dest=$2
    mkdir -p "$dest"
    cp "$build/Platterdash" "$dest/"
    [[ -d "$build/Sound" ]] && cp -r "$build/Sound" "$dest/"
    [[ -d "$build/Help" ]] && cp -r "$build/Help" "$dest/"
    return 0
}

# Starts the game at $1 and waits for its window; sets GAME_PID and WID.
start_game() {
    SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$1" >"$E2E_SHOTS/game.log" 2>&1 &
    GAME_PID=$!
    WID=""
    for _ in $(seq 100); do
        WID=$(xdotool search --onlyvisible --name '^Platterdash$' 2>/dev/null | head -1 || true)
        [[ -n "$WID" ]] && break
        sleep 0.1
    done
    [[ -n "$WID" ]] || fail "no game window"
    xdotool windowactivate --sync "$WID" >/dev/null 2>&1 || true
    sleep 0.5
    locate_field
}

# Finds the play field: the last 320 rows of the window's client area, below the menu bar.
# Waits until the window manager has placed the window (the same geometry three reads in a row).
# Sets FX and FY, the screen position of play-field pixel (0, 0).
locate_field() {
    local last="" same=0 now
    for _ in $(seq 50); do
        now=$(xwininfo -id "$WID" | grep -E 'Absolute|Width|Height')
        if [[ "$now" == "$last" ]]; then
            same=$((same + 1))
            [[ $same -ge 2 ]] && break
        else
            same=0
        fi
        last=$now
        sleep 0.1
    done
    local x y width height
    x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$now")
    y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$now")
    width=$(awk '/Width:/ {print $NF}' <<<"$now")
    height=$(awk '/Height:/ {print $NF}' <<<"$now")
    FX=$x
    FY=$((y + height - 320))
    [[ $width -eq 384 ]] || fail "client width $width, not 384"
}

# Saves a screenshot of the whole screen as $E2E_SHOTS/<name>.png.
shot() {
    import -window root "$E2E_SHOTS/$1.png"
}

# Prints the colour of play-field pixel (x, y) as RRGGBB.
pixel() {
    import -window root -crop "1x1+$((FX + $1))+$((FY + $2))" -depth 8 txt:- |
        tail -1 | grep -o '#[0-9A-F]\{6\}' | tr -d '#'
}

# Waits up to 3 s until pixel (x, y) has colour $3.
expect_pixel() {
    local got=""
    for _ in $(seq 30); do
        got=$(pixel "$1" "$2")
        [[ "$got" == "$3" ]] && return 0
        sleep 0.1
    done
    fail "pixel ($1,$2) is $got, expected $3"
}

# Counts the near-white pixels in a rectangle of the field: x y w h.
white_pixels() {
    import -window root -crop "$3x$4+$((FX + $1))+$((FY + $2))" -depth 8 txt:- |
        grep -c -E '#(F[0-9A-F]|E[0-9A-F])(F[0-9A-F]|E[0-9A-F])(F[0-9A-F]|E[0-9A-F])' || true
}

click_field() {
    xdotool mousemove $((FX + $1)) $((FY + $2)) click 1
}

# Waits for the game to end and checks its exit code.
expect_exit() {
    for _ in $(seq 100); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$GAME_PID" 2>/dev/null && fail "the game did not end"
    local rc=0
    wait "$GAME_PID" || rc=$?
    [[ $rc -eq 0 ]] || fail "exit code $rc"
}
