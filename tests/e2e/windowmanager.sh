#!/usr/bin/env bash
# The test library's display and window manager: the display keeps its state when its last
# client leaves (an X server that resets then turns away a client connecting meanwhile, such as
# openbox while start_wm polls the screen); start_wm returns only once openbox manages windows,
# also when openbox is slow to start (here it waits two seconds first, as on a machine busy with
# builds); and once it has ended, what needs it fails at once and says so.
# Run inside `xvfb-run -a`. Usage: windowmanager.sh <build folder> (unused)
source "$(dirname "$0")/lib/desktop.sh"
begin_test

xprop -root -f PLATTERDASH_KEPT 8s -set PLATTERDASH_KEPT yes
[[ $(xprop -root PLATTERDASH_KEPT) == *'"yes"' ]] ||
    fail "the X server reset when its last client left (give Xvfb -noreset)"

real=$(command -v openbox)
mkdir "$work/bin"
printf '#!/bin/sh\nsleep 2\nexec %s "$@"\n' "$real" >"$work/bin/openbox"
chmod 755 "$work/bin/openbox"
PATH=$work/bin:$PATH start_wm
command wmctrl -m >/dev/null 2>&1 || fail "start_wm returned before openbox managed windows"

kill "$WM_PID"
wait "$WM_PID" 2>/dev/null || true
said=$(
    shot() { :; }
    wmctrl -c Platterdash 2>&1
) && fail "wmctrl went on without a window manager"
[[ $said == *"openbox (pid $WM_PID) has ended"* ]] || fail "without openbox wmctrl said: $said"
WM_PID=""
echo "windowmanager: ok"
