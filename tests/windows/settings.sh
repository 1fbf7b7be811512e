#!/usr/bin/env bash
# Where the game built for Windows keeps its settings under Wine, and when. A program asking
# whether the session may end (WM_QUERYENDSESSION alone, sent by winprobe, as any program may
# and as Windows does before a shutdown that is then cancelled) has an option changed through
# the menu saved beside the executable, and the game goes on, still answering the menu. The
# session ending (`wineboot --end-session`, which Windows programs meet as WM_QUERYENDSESSION and
# WM_ENDSESSION) saves and ends the game. A game folder the game cannot write (made read-only on
# the Linux side: Wine grants every ACL) keeps them in the user's
# %LOCALAPPDATA%\Platterdash\Settings.ini instead, started from the copy beside the executable
# and read again at the next start, and no box tells the player anything.
# Run inside `xvfb-run -a`. Usage: settings.sh <template folder> <deploy folder> <winprobe.exe>
source "$(dirname "$0")/lib/window.sh"
begin_wine_test "$1" "$2"
cp "$3" "$work/winprobe.exe"
wine_hand_over "$work/winprobe.exe"

# Prints item $2 (from 0) of the Values entry of the settings file $1.
item() {
    sed -n 's/^Values=//p' "$1" | tr -d '\r' | cut -d, -f$(($2 + 1))
}

# --- Asked whether the session may end: saved, and the game goes on. First as Windows asks
# before a shutdown that is then called off (the query, then WM_ENDSESSION saying the session
# goes on), then the query alone, as any program may send it. Qt treats a query that comes
# before the end of the one before as a repeat, which it answers without asking the game, so
# the cancelled shutdown comes first.
printf '[Settings]\r\nValues=250,0,0,7,0,6,-1,0,0,\r\n\r\n' >"$settings"
GAME_LOG_NAME=wine-session.log start_wine_game
for ask in cancel alone; do
    menu g o p
    sound=$([[ $ask == cancel ]] && echo 0 || echo -1)
    answer=$(wine_run "$WINE" "Z:$work/winprobe.exe" session Platterdash ${ask/alone/} |
        tr -d '\r') || fail "the game did not answer ($ask)"
    [[ $answer == 1 ]] || fail "the game answered WM_QUERYENDSESSION ($ask) with $answer, not yes"
    [[ $(item "$settings" 6) == "$sound" ]] ||
        fail "the question ($ask) did not save: $(cat -A "$settings" | tr '\n' ' ')"
    kill -0 "$GAME_PID" 2>/dev/null && window_named '^Platterdash$' >/dev/null ||
        fail "the question ($ask) ended the game"
done
shot wine-session-before-end

# --- The session ends: what changed since (the menu still answers the player) is saved too,
# and the game ends.
menu g o p
wine_run "$WINE" wineboot --end-session
expect_game_exit killed
grep -q $'^Values=250,0,0,7,0,6,0,-\\?[0-9]*,-\\?[0-9]*,\r$' "$settings" ||
    fail "after the session ended Settings.ini holds $(cat -A "$settings" | tr '\n' ' ')"

# --- A game folder the game cannot write: an administrator's copy beside the executable.
admin=$'[Settings]\r\nValues=250,0,0,42,0,6,-1,0,0,\r\n\r\n[Site]\r\nNote=kept\r\n\r\n'
printf '%s' "$admin" >"$settings"
user_file=$(user_settings)
hand_over
chmod -R a-w "$game"
GAME_LOG_NAME=wine-read-only.log start_wine_game
shot wine-read-only-folder
menu g o p
wmctrl -c Platterdash
# A box saying the settings were not saved would keep the game running.
expect_game_exit
[[ -f $user_file ]] || fail "no per-user settings file $user_file"
cmp -s "$settings" <(printf '%s' "$admin") || fail "the copy beside the executable changed"
[[ $(item "$user_file" 3) == 42 ]] || fail "high score $(item "$user_file" 3), not the copy's 42"
[[ $(item "$user_file" 6) == 0 ]] || fail "sound saved as $(item "$user_file" 6), not off (0)"
grep -q $'^Note=kept\r$' "$user_file" || fail "the copy's other section was not carried over"
head -c 12 "$user_file" | cmp -s - <(printf '[Settings]\r\n') || fail "the per-user file is not CR LF"

# The next start reads the per-user file: sound is off there, so toggling turns it on.
GAME_LOG_NAME=wine-read-only-again.log start_wine_game
menu g o p
wmctrl -c Platterdash
expect_game_exit
[[ $(item "$user_file" 6) == -1 ]] ||
    fail "sound saved as $(item "$user_file" 6) after a second toggle: the per-user file was not read"
echo "settings: ok"
