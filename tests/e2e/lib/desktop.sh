# Helpers for driving the real game under Xvfb with openbox: start a copy of the built game in a
# folder of its own, find its play field on the screen, read pixels back, close it.
# Sourced by the end-to-end scripts, which run inside `xvfb-run -a`.

set -euo pipefail

E2E_SHOTS=${E2E_SHOTS:-$PWD/e2e-screens}
mkdir -p "$E2E_SHOTS"
# The test's name (its script's), which the files it leaves in $E2E_SHOTS begin with: tests run
# side by side.
E2E_TEST=${E2E_TEST:-$(basename "$0" .sh)}

# Starts a test: a scratch folder $work (SCRATCH too) with a private runtime folder, removed at
# exit together with the game and the window manager, whatever happens.
begin_test() {
    work=$(mktemp -d)
    SCRATCH=$work
    GAME_PID="" WM_PID=""
    trap 'kill -9 $GAME_PID 2>/dev/null || true; kill $WM_PID 2>/dev/null || true; rm -rf "$work"' EXIT
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
}

fail() {
    echo "FAIL: $*" >&2
    if wm_gone; then echo "FAIL: $(wm_gone_reason)" >&2; fi
    shot "$E2E_TEST-failure" || true
    exit 1
}

# Starts the window manager once per display and waits until it manages windows: the root
# window names this openbox's process (_OPENBOX_PID, so no other program's window manager on
# another display is taken for it) and holds the list of managed windows, which openbox sets
# last of all as it starts. Its messages go to $WM_LOG.
start_wm() {
    # In the test's scratch folder; a script without one keeps no log.
    WM_LOG=${SCRATCH:-${work:-}}
    WM_LOG=${WM_LOG:+$WM_LOG/openbox.log}
    WM_LOG=${WM_LOG:-/dev/null}
    openbox >"$WM_LOG" 2>&1 &
    WM_PID=$!
    wait_until 30 wm_ready || fail "openbox did not start within 30 s: $(wm_gone_reason)"
}
wm_ready() {
    wm_running || return 1
    [[ $(xprop -root _OPENBOX_PID 2>/dev/null) == *" = $WM_PID" ]] &&
        xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '^_NET_CLIENT_LIST(WINDOW)'
}

# Whether the window manager this test started still runs.
wm_running() {
    [[ -n ${WM_PID:-} ]] && kill -0 "$WM_PID" 2>/dev/null
}
wm_gone_reason() {
    if wm_running; then
        echo "openbox (pid $WM_PID) runs but does not manage $DISPLAY"
    else
        echo "openbox (pid ${WM_PID:-none}) has ended: $(tail -3 "${WM_LOG:-/dev/null}" 2>/dev/null | tr '\n' ' ')"
    fi
}

# What needs the window manager fails at once, saying so, when it is gone: wmctrl would only
# say it finds no client list.
wmctrl() {
    wm_running || fail "wmctrl $*: $(wm_gone_reason)"
    command wmctrl "$@"
}

# Whether the window manager this test started has ended: nothing then frames, activates or
# closes a window, and every later check would fail for that reason alone.
wm_gone() {
    [[ -n ${WM_PID:-} ]] && ! wm_running
}

# Copies the built game (executable, sound module, Sound/, Help/, translations/) into $2, a
# folder of its own.
install_copy() {
    local build=$1 dest=$2
    mkdir -p "$dest"
    cp "$build/Platterdash" "$dest/"
    [[ -f "$build/libplatterdash_audio.so" ]] && cp "$build/libplatterdash_audio.so" "$dest/"
    [[ -d "$build/Sound" ]] && cp -r "$build/Sound" "$dest/"
    [[ -d "$build/Help" ]] && cp -r "$build/Help" "$dest/"
    [[ -d "$build/translations" ]] && cp -r "$build/translations" "$dest/"
    return 0
}

# Starts the game at $1 and waits for its window; sets GAME_PID and WID.
# Its output goes to $GAME_LOG (default $E2E_SHOTS/<test>-game.log).
start_game() {
    local game_log=${GAME_LOG:-$E2E_SHOTS/$E2E_TEST-game.log}
    SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$1" >"$game_log" 2>&1 &
    GAME_PID=$!
    WID=""
    for _ in $(seq 100); do
        WID=$(xdotool search --onlyvisible --name '^Platterdash$' 2>/dev/null | head -1 || true)
        [[ -n "$WID" ]] && break
        sleep 0.1
    done
    [[ -n "$WID" ]] || fail "no game window"
    # Started without a runtime folder (begin_test makes one), the game's Qt says so as it
    # starts, then makes /tmp/runtime-<user> and leaves it behind.
    if grep -q 'XDG_RUNTIME_DIR not set' "$game_log"; then
        fail "the game has no runtime folder: $(grep 'XDG_RUNTIME_DIR' "$game_log")"
    fi
    activate_window "$WID"
}

# Makes window $1 the active one and the one the helpers below look at (WID, FX, FY): asks the
# window manager to activate it and waits until it is active and holds the keyboard focus, so
# that the keys sent next reach it.
activate_window() {
    WID=$1
    wm_running || fail "activating window $WID: $(wm_gone_reason)"
    # The request's own answer is no measure (it warns about desktops openbox does not keep);
    # what counts is the window that holds the focus afterwards.
    xdotool windowactivate "$WID" >/dev/null 2>&1 || true
    wait_until 10 window_active "$WID" ||
        fail "window $WID did not get the focus (active: $(xdotool getactivewindow 2>&1)," \
            "focus: $(xdotool getwindowfocus 2>&1))"
    locate_field
}

window_active() {
    [[ $(xdotool getactivewindow 2>/dev/null) == "$1" && $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]
}

# A new game when no dish on the table stands alone (a deal may put every one against another):
# F2, then a click on the Ready screen's table. DEALS counts the games dealt, set to 1 by the
# test at its first; the fifth new one fails.
deal_again() {
    ((DEALS++ < 5)) || fail "no dish standing alone on the table in five games"
    xdotool key F2
    wait_until 10 ready_shown || fail "no Ready screen after F2"
    click_field 200 300
    expect_pixel 0 0 00E000
}

# From the title screen: Space shows the Ready screen, a click on it starts a game.
play_from_title() {
    xdotool key space
    wait_until 10 ready_shown || fail "no Ready screen"
    click_field 200 300
    expect_pixel 0 0 00E000
}

# Whether the field shows the Ready banner: white words in the middle of the field that fit in
# the span "Ready." fills (x 160 to 223), on the banner's darker green. The title's "Platterdash"
# and the result's words stand in the same rows but reach beyond that span on both sides.
ready_shown() {
    field_shot
    ready_in_field
}

ready_in_field() {
    local count left right
    read -r count left right < <(field_white_span 140 40)
    ((count > 10 && left >= 160 && right < 224)) && [[ $(field_pixel 0 0) == 00C000 ]]
}

# Whether the field shows the title: white words in the middle rows reaching beyond the span of
# "Ready." on both sides, on the banner's darker green, without the result's creature.
title_shown() {
    field_shot
    title_in_field
}

title_in_field() {
    local count left right
    read -r count left right < <(field_white_span 140 40)
    ((count > 20 && left < 160 && right >= 224)) && [[ $(field_pixel 0 0) == 00C000 ]] &&
        [[ $(field_count 192 144 192 32 FF00FF) -eq 0 ]]
}

# Prints the ids of the game's visible windows other than its main window: open menus, boxes
# and dialogs (Qt names its process on every window it makes).
game_popups() {
    xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | grep -vx "$WID" || true
}

# Whether at least $1 of them are open.
popups_open() {
    (($(game_popups | wc -l) >= $1))
}

# Waits up to 10 s until the field is no longer the picture $1 and two captures in a row agree:
# the next screen, drawn in full. FIELD is that capture.
expect_field_change() {
    CHANGE_FROM=$1 CHANGE_LAST=${SCRATCH:?no scratch folder}/last-field-$$.png
    rm -f "$CHANGE_LAST"
    wait_until 10 field_settled_anew || fail "the field stayed as it was"
    rm -f "$CHANGE_LAST"
}

field_settled_anew() {
    field_shot
    if field_differs "$CHANGE_FROM" && [[ -f $CHANGE_LAST ]] && ! field_differs "$CHANGE_LAST"; then
        return 0
    fi
    cp "$FIELD" "$CHANGE_LAST"
    return 1
}

# Whether $FIELD differs from the picture $1 in any pixel.
field_differs() {
    [[ $(compare -metric AE "$FIELD" "$1" null: 2>&1 || true) != 0 ]]
}

# Prints "count left right" of the near-white pixels in $2 rows of $FIELD from row $1: how many,
# and the first and last column they stand in (-1 without any).
field_white_span() {
    convert "$FIELD" -crop "384x$2+0+$1" +repage -depth 8 txt:- |
        awk -F'[,:]' '/#[EF][0-9A-F][EF][0-9A-F][EF][0-9A-F]/ {
                          x = $1 + 0; if (!n || x < l) l = x; if (!n || x > r) r = x; n++ }
                      END { print n + 0, n ? l : -1, n ? r : -1 }'
}

# Whether the game has the file $1 mapped (a shared library it loaded, for one).
game_maps() {
    grep -qF " $1" "/proc/$GAME_PID/maps"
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

# Waits up to 10 s until pixel (x, y) has colour $3.
expect_pixel() {
    wait_until 10 pixel_is "$@" || fail "pixel ($1,$2) is $(pixel "$1" "$2"), expected $3"
}

pixel_is() {
    [[ $(pixel "$1" "$2") == "$3" ]]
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
    # Its number may now be another process's: nothing kills it at the end.
    GAME_PID=""
    [[ $rc -eq 0 ]] || fail "exit code $rc"
}

# --- Waiting, windows, the clipboard and screenshots of the field as files ---

# Runs "$@" until it succeeds or $1 seconds have passed; the command's own run time counts.
wait_until() {
    local limit=$1
    shift
    local end=$((${EPOCHREALTIME/./} + limit * 1000000))
    while :; do
        "$@" && return 0
        if wm_gone; then fail "$(wm_gone_reason)"; fi
        ((${EPOCHREALTIME/./} < end)) || return 1
        sleep 0.05
    done
}

# Prints the id of the first visible window whose name matches the regular expression $1.
window_named() {
    local id
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
    [[ -n "$id" ]] && echo "$id"
}

# Waits up to 5 s for a visible window named like $1; sets BOX to its id.
expect_window() {
    BOX=""
    wait_until 5 window_named "$1" >/dev/null || fail "no window named '$1'"
    BOX=$(window_named "$1")
}

no_window_named() {
    ! window_named "$1" >/dev/null
}

# Waits up to 5 s until no visible window is named like $1.
expect_no_window() {
    wait_until 5 no_window_named "$1" || fail "window '$1' still open"
}

# Picks a menu item from the keyboard: `menu g o f` is Alt+G, then O, then F. Each key that opens
# a menu is waited for until that menu shows, and the last key until every menu opened has
# closed again, so the command has run (or opened its box) when this returns. A letter followed
# by Return or by the same letter again only moves the highlight (a letter two items share steps
# between them: `menu g o d d Return`), and is pressed in the menu already open.
menu() {
    (($# >= 2)) || fail "menu $*: a menu and an item"
    local keys=("alt+$1" "${@:2}") i
    MENUS=()
    for ((i = 0; i < ${#keys[@]} - 1; i++)); do
        if [[ ${keys[i + 1]} == Return || ${keys[i + 1]} == "${keys[i]}" ]]; then
            xdotool key "${keys[i]}"
        else
            open_menus "${keys[i]}"
        fi
    done
    xdotool key "${keys[-1]}"
    wait_until 10 menus_closed || fail "menu $*: a menu stayed open after the key ${keys[-1]}"
    MENUS=()
}

# Presses each key given (`open_menus alt+g o`) and waits until the menu it opens shows; the menus
# stay open, their ids added to MENUS. close_menus closes them again.
MENUS=()
open_menus() {
    local key before
    for key; do
        before=$(game_windows)
        xdotool key "$key"
        wait_until 10 new_game_window "$before" || fail "the key $key opened no menu"
        MENUS+=("$NEW_WINDOW")
    done
}

# Closes the menus open_menus opened, one Escape each, and waits until none shows.
close_menus() {
    local _
    for _ in "${MENUS[@]}"; do xdotool key Escape; done
    wait_until 10 menus_closed || fail "a menu stayed open after Escape"
    MENUS=()
}

# Prints the ids of the visible windows of the process that drew the main window $WID (its
# _NET_WM_PID, which Qt sets on every window it makes), sorted: the main window and each menu,
# box or dialog while it shows. Under Wine that process is not the one the test started; once
# the game has ended, nothing.
game_windows() {
    local pid
    pid=$(xprop -id "$WID" _NET_WM_PID 2>/dev/null | awk '{print $NF}') || true
    [[ $pid =~ ^[0-9]+$ ]] || return 0
    xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort || true
}

# Whether the game shows a window that is not among the ids in $1; sets NEW_WINDOW to it.
new_game_window() {
    NEW_WINDOW=$(comm -13 <(printf '%s\n' "$1") <(game_windows) | head -1)
    [[ -n $NEW_WINDOW ]]
}

# Whether none of the menus in MENUS shows any longer.
menus_closed() {
    local shown id
    shown=$(game_windows)
    for id in "${MENUS[@]}"; do
        ! grep -qx "$id" <<<"$shown" || return 1
    done
}

# Prints the text of the X clipboard.
clipboard() {
    xclip -o -selection clipboard 2>/dev/null
}

# Empties the X clipboard, so that the next copy is the only thing it can hold.
clear_clipboard() {
    printf '' | xclip -selection clipboard -i
}

# Saves the play field (384 x 320) as $E2E_SHOTS/<name>.png, or without a name as a scratch file
# in the test's scratch folder $SCRATCH. Sets FIELD to the file, which field_pixel, field_count
# and find_dishes read.
FIELD=""
field_shot() {
    if [[ $# -gt 0 ]]; then
        FIELD=$E2E_SHOTS/$1.png
    else
        FIELD=${SCRATCH:?no scratch folder}/field-$$.png
    fi
    import -window root -crop "384x320+$FX+$FY" +repage "$FIELD"
}

# Prints the colour of pixel (x, y) of the field screenshot $FIELD as RRGGBB.
field_pixel() {
    convert "$FIELD" -crop "1x1+$1+$2" -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}' | tr -d '#'
}

# The shapes a lone dish takes in a screenshot once the cloth's greens are taken away: one
# "area width height" line per dish sprite, from the shipped sprite sheet.
DISH_SHAPES=$(python3 "$(dirname "${BASH_SOURCE[0]}")/dish-shapes.py" \
    "$(dirname "${BASH_SOURCE[0]}")/../../../assets/sprites/Sprites.xpm" \
    "$(dirname "${BASH_SOURCE[0]}")/../../../assets/sprites/Sprites.h")

# Prints "x y" of the centre of each dish in $FIELD that stands alone: a group of touching
# pixels other than the tablecloth's three greens with exactly the size and the number of
# pixels of a dish sprite. A click there takes exactly that dish. Dishes that overlap, even by
# a pixel, and dishes under a fork or a mark form groups of other shapes and are left out: a
# click on two dishes lying almost on one another takes both, and scores two.
find_dishes() {
    convert "$FIELD" -fill black -opaque '#00E000' -opaque '#00C000' -opaque '#00A000' \
        -fill white +opaque black \
        -define connected-components:verbose=true -connected-components 8 null: |
        awk -v shapes="$DISH_SHAPES" '
             BEGIN { n = split(shapes, line, "\n"); for (i = 1; i <= n; i++) dish[line[i]] = 1 }
             /srgb\(255,255,255\)/ {
                 split($2, g, /[x+]/)
                 if ((int($4) " " g[1] " " g[2]) in dish)
                     print g[3] + int(g[1] / 2), g[4] + int(g[2] / 2)
             }' | sort -n -k2 -k1
}

# Prints "x y" of a point of bare table in $FIELD, away from the edges where forks come in, with
# nothing but tablecloth within 24 pixels of it.
find_bare_spot() {
    convert "$FIELD" -fill black -opaque '#00E000' -opaque '#00C000' -opaque '#00A000' \
        -fill white +opaque black \
        -define connected-components:verbose=true -connected-components 8 null: |
        awk '/srgb\(255,255,255\)/ { split($2, g, /[x+]/); n++
                                      l[n] = g[3]; t[n] = g[4]; r[n] = g[3] + g[1]; b[n] = g[4] + g[2] }
             END {
                 for (y = 80; y <= 240; y += 8) for (x = 80; x <= 304; x += 8) {
                     free = 1
                     for (i = 1; i <= n && free; i++)
                         if (l[i] < x + 24 && r[i] > x - 24 && t[i] < y + 24 && b[i] > y - 24) free = 0
                     if (free) { print x, y; exit }
                 }
             }'
}

# Whether the field shows the result band: its words in white and the creature on its right.
result_band() {
    field_shot
    [[ $(field_white 100 148 184 24) -gt 40 && $(field_count 192 144 192 32 FF00FF) -gt 20 ]]
}

# Counts the near-white pixels in a rectangle x y w h of $FIELD.
field_white() {
    convert "$FIELD" -crop "$3x$4+$1+$2" -depth 8 txt:- |
        grep -c -E '#[EF][0-9A-F][EF][0-9A-F][EF][0-9A-F]' || true
}

# Counts the pixels of colour $5 (RRGGBB) in a rectangle x y w h of $FIELD.
field_count() {
    convert "$FIELD" -crop "$3x$4+$1+$2" -depth 8 txt:- | grep -c "#$5" || true
}

# Prints the screen position "x y" of the client area of window $1 (default: the main window,
# menu bar included).
client_position() {
    xwininfo -id "${1:-$WID}" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
                                     END {print x, y}'
}

# Prints the screen position "x y" of the frame of window $1 (default: the main window): where
# the window manager drew the outer edge of its border.
frame_position() {
    local cx cy left top
    read -r cx cy < <(client_position "${1:-$WID}")
    read -r left _ top _ < <(xprop -id "${1:-$WID}" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$((cx - left)) $((cy - top))"
}

# Checks that the settings file $1 holds exactly the one Values entry $2, byte for byte.
expect_settings() {
    [[ -f "$1" ]] || fail "no settings file $1"
    cmp -s "$1" <(printf '[Settings]\r\nValues=%s\r\n\r\n' "$2") ||
        fail "settings file holds $(cat -A "$1" | tr '\n' ' '), expected Values=$2"
}
