#!/usr/bin/env bash
# The test library's window manager: start_wm returns only once openbox manages windows, also
# when openbox is slow to start (here it waits two seconds first, as on a machine busy with
# builds); and once it has ended, what needs it fails at once and says so.
# Run inside `xvfb-run -a`. Usage: windowmanager.sh <build folder> (unused)
source "$(dirname "$0")/lib.sh"
begin_test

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
