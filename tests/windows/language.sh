#!/usr/bin/env bash
# The game built for Windows follows the display language under Wine: with a German locale
# (which Wine turns into the user's Windows display language, the first of
# QLocale::system().uiLanguages()) the menus are German. Alt+S opens the Spiel menu, O Optionen,
# G Anzahl Gabeln..., whose value dialog is captioned in German; none of these letters is an
# English one. Screenshots of the open menu and the dialog go to E2E_SHOTS.
# Run inside `xvfb-run -a`. Usage: language.sh <template folder> <deploy folder>
source "$(dirname "$0")/lib/window.sh"
begin_wine_test "$1" "$2"

GAME_LOG_NAME=wine-german.log start_wine_game LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
open_menus alt+s
shot wine-german-menu
open_menus o
shot wine-german-options
xdotool key g
expect_window '^Anzahl Gabeln$'
shot wine-german-dialog
xdotool key Escape
expect_no_window '^Anzahl Gabeln$'
wmctrl -c Platterdash
expect_game_exit
echo "language: ok"
