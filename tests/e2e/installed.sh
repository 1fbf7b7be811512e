#!/usr/bin/env bash
# An installed copy: `cmake --install` into a temporary prefix, then the installed game starts
# from there in a real window and shows its title screen. Run inside `xvfb-run -a`.
# Usage: installed.sh <build folder>
source "$(dirname "$0")/lib/desktop.sh"
build=$(cd "$1" && pwd)
# The installed copy goes into the test's scratch folder, beside its runtime folder: without
# one of its own the game's Qt made /tmp/runtime-root and left it there.
begin_test
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
entry=share/applications/io.github.platterdash.Platterdash.desktop
for f in lib/platterdash/Platterdash lib/platterdash/libplatterdash_audio.so \
         lib/platterdash/Sound/Score.wav lib/platterdash/Help/index.html "$entry" \
         share/metainfo/io.github.platterdash.Platterdash.metainfo.xml \
         share/man/man6/platterdash.6.gz share/doc/platterdash/copyright bin/platterdash; do
    [[ -e "$prefix/$f" ]] || fail "not installed: $f"
done
grep -qx "Exec=\"$prefix/bin/platterdash\"" "$prefix/$entry" || fail "the entry runs $(grep ^Exec= "$prefix/$entry")"

start_wm
start_game "$prefix/bin/platterdash"
# Started through the link, the window still has the class the desktop entry names.
class=$(xprop -id "$WID" WM_CLASS | sed 's/.*, "\(.*\)"$/\1/')
grep -qx "StartupWMClass=$class" "$prefix/$entry" || fail "window class $class is not the entry's"
expect_pixel 0 0 00C000
expect_pixel 383 319 00C000
wait_until 10 title_shown || fail "no white title text"
shot installed-title
# A game loads the sound module from the installed game folder.
play_from_title
wait_until 3 game_maps "$prefix/lib/platterdash/libplatterdash_audio.so" ||
    fail "no sound module loaded from the installed folder during a game"

# It keeps its settings beside the installed executable.
wmctrl -c Platterdash
expect_exit
[[ -f "$prefix/lib/platterdash/Settings.ini" ]] || fail "no settings beside the executable"
echo "installed: ok"
