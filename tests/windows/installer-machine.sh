#!/usr/bin/env bash
# The Windows installer under Wine, installing for every user and into folders of one's own: a
# silent install for every user (/ALLUSERS) into Program Files with the entry under HKLM and the
# shortcut in every user's Start menu, the game started from it by a player who cannot write its
# folder keeping its settings in the player's %LOCALAPPDATA%, and a silent uninstall keeping
# them; a folder for every user outside Program Files (/D=) given Program Files' rights before
# anything is written; a folder holding a file of the game's names refused with nothing
# changed, and one holding other files installed into and left with them by the uninstall; and
# the pages, clicked through with the keyboard, for the player and, chosen on the second page,
# for every user.
# Wine grants every access right and keeps no access-control list: it turns one into the Unix
# modes of the folder and builds one from them when asked. So the rights are read back as Wine
# shows them, and what Windows would make of them stays unproven here.
# Run inside `xvfb-run -a`.
# Usage: installer-machine.sh <template folder> <deploy folder> <setup.exe> <Build.nsh>
source "$(dirname "$0")/lib/installer.sh"
begin_installer_test "$@"
probe="Z:$work/winprobe.exe"
cp "$5" "$work/winprobe.exe"
wine_hand_over "$work/winprobe.exe"

# --- For every user, silently.
export INSTALLER_MODE=machine
installer_install "$setup100" || fail "the silent install for every user failed with code $?"
folder=$(installer_folder)
expect_installed "$deploy" "$folder" 1.0.0
[[ $(installer_shortcut_target) == 'C:\Program Files\Platterdash\Platterdash.exe' ]] ||
    fail "the shortcut starts $(installer_shortcut_target)"
! INSTALLER_MODE=user installer_entry DisplayName >/dev/null ||
    fail "an install for every user wrote the player's own entry"
[[ $(installer_entry UninstallString) == '"C:\Program Files\Platterdash\Uninstall.exe" /ALLUSERS' ]] ||
    fail "the entry uninstalls with $(installer_entry UninstallString)"

# The player starts the game from the Start menu; the folder is the administrator's.
installer_lock_folder
start_installed_game
menu g o p
close_installed_game
user_file=$(user_settings)
[[ -f $user_file ]] || fail "no per-user settings file $user_file"
sed -n 's/^Values=//p' "$user_file" | tr -d '\r' | cut -d, -f7 | grep -qx 0 ||
    fail "Play Sound off was not saved: $(cat -A "$user_file" | tr '\n' ' ')"
[[ ! -e $folder/Settings.ini ]] || fail "a Settings.ini appeared in the install folder"
installer_unlock_folder
installer_uninstall || fail "the silent uninstall failed"
[[ -z $(installer_leftovers) ]] || fail "left in the install folder: $(installer_leftovers)"
[[ ! -e $(installer_shortcut) ]] || fail "the Start-menu shortcut is still there"
[[ -z $(installer_registry) ]] || fail "the registry still holds: $(installer_registry)"
[[ -f $user_file ]] || fail "uninstalling removed the player's settings"

# --- For every user, into a folder of one's own: Program Files' rights, before the files.
games=$prefix/drive_c/Games/Platterdash
installer_install "$setup100" '/D=C:\Games\Platterdash' || fail "the install into C:\\Games failed with code $?"
expect_installed "$deploy" "$games" 1.0.0
# Wine's view of the list the installer set: the user, as the system and the administrators
# here, may change the folder; no one else may, not even read it (Wine has no group for the
# users of the machine). Before, the folder was open to everyone (o+rx) as C:\ is.
acl=$(wine_run "$WINE" "$probe" acl 'C:\Games\Platterdash' | tr -d '\r') || fail "no access list: $acl"
[[ $acl == 'D:(A;OICI;FA;;;SY)(A;OICI;FA;;;'*')' && $acl != *';WD)'* ]] ||
    fail "the folder's access list as Wine shows it: $acl"
[[ $(stat -c %A "$games") == d??????--- ]] || fail "C:\\Games\\Platterdash is $(stat -c %A "$games")"
installer_uninstall || fail "the uninstall from C:\\Games failed"
[[ ! -e $games ]] || fail "left in C:\\Games\\Platterdash: $(ls -A "$games")"

# --- Folders that hold files already.
other=$prefix/drive_c/Other
mkdir -p "$other"
printf 'not the game\n' >"$other/Qt6Core.dll"
printf 'a note\n' >"$other/notes.txt"
wine_hand_over "$other"
for mode in user machine; do
    rc=0
    INSTALLER_MODE=$mode installer_install "$setup100" '/D=C:\Other' || rc=$?
    [[ $rc -eq 5 ]] || fail "installing ($mode) over another program's Qt6Core.dll exited with $rc, not 5"
    [[ $(ls -A "$other" | LC_ALL=C sort | tr '\n' ' ') == "Qt6Core.dll notes.txt " &&
        $(cat "$other/Qt6Core.dll") == 'not the game' ]] ||
        fail "the refused install ($mode) changed C:\\Other: $(ls -A "$other")"
    [[ -z $(INSTALLER_MODE=$mode installer_registry) ]] || fail "the refused install ($mode) wrote an entry"
done
rm "$other/Qt6Core.dll"
# Other files alone: for every user only inside Program Files, for the player anywhere.
rc=0
installer_install "$setup100" '/D=C:\Other' || rc=$?
[[ $rc -eq 5 ]] || fail "installing for every user into a full folder outside Program Files exited with $rc"
export INSTALLER_MODE=user
installer_install "$setup100" '/D=C:\Other' || fail "installing beside notes.txt failed with code $?"
expect_installed "$deploy" "$other" 1.0.0 notes.txt
installer_uninstall || fail "the uninstall from C:\\Other failed"
[[ $(ls -A "$other") == notes.txt && $(cat "$other/notes.txt") == 'a note' ]] ||
    fail "the uninstall did not leave C:\\Other as it found it: $(ls -A "$other")"

# --- The pages, from the keyboard: Next through the welcome and the choice (for the player, or
# with Alt+E for everyone), Install on the folder's page, Finish. Each key waits for the page it
# is meant for: the welcome and the last page show the wizard's dark blue picture at the left,
# the others not; the folder's page is the first picture after the choice that holds still; the
# last page comes once the entry is written.
# Every step finds the wizard's window afresh by its title, never by an id kept from a step
# before. Its title is "Platterdash Setup", with a space after it on the pages of NSIS's own
# interface.
wizard() { window_named '^Platterdash Setup *$'; }
# The wizard's picture, or a failure when no such window shows.
wizard_picture() {
    local id
    id=$(wizard) || return 1
    import -window "$id" rgb:- 2>/dev/null | md5sum
}
wizard_pixel() {
    local id
    id=$(wizard) || return 1
    import -window "$id" -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | tail -1 |
        grep -o '#[0-9A-F]\{6\}' | tr -d '#'
}
picture_page() { [[ $(wizard_pixel 20 100) == 00006A ]]; }
other_page() {
    local pixel
    pixel=$(wizard_pixel 20 100) || return 1
    [[ -n $pixel && $pixel != 00006A ]]
}
# The wizard's picture now, waiting while no window shows it.
current_picture() {
    local picture
    wait_until 10 eval 'picture=$(wizard_picture)' || fail "no installer window to look at"
    echo "$picture"
}
# A picture other than $1 that stays the same for a moment.
new_still_picture() {
    local first
    first=$(wizard_picture) || return 1
    [[ $first != "$1" ]] || return 1
    sleep 0.3
    [[ $(wizard_picture) == "$first" ]]
}
# Sends the key $1 to the wizard as a keyboard would: its window takes the focus, and the key
# goes down and up again through the X server's test extension. Never `xdotool key --window`:
# that presses through the extension while the window holds the focus but releases with an
# event sent to the window, and when the press has closed the window (Finish) or moved the
# focus, the release fails (BadWindow) or goes past the server. The key then stays down in the
# X server and repeats into the next window that takes the focus: the next installer raced
# through its pages on repeated Returns and ended with 0 before its welcome page was seen.
press() {
    local id end=$((SECONDS + 10))
    while :; do
        wait_until 10 wizard >/dev/null || fail "no installer window to press $1 in: $(installer_state)"
        id=$(wizard)
        xdotool windowactivate "$id" >/dev/null 2>&1 || true
        if wait_until 5 window_active "$id"; then
            xdotool key "$1" || fail "pressing $1 failed: $(installer_state)"
            wait_until 5 no_key_held || fail "keys held down after pressing $1: $(keys_held)"
            return 0
        fi
        ((SECONDS < end)) || fail "the installer's window did not take the focus; $1 was not sent: $(installer_state)"
    done
}
# The keycodes the X server holds down now, separated by spaces.
keys_held() {
    python3 -c '
import ctypes, ctypes.util
x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XQueryKeymap.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
display = x11.XOpenDisplay(None)
if not display:
    raise SystemExit("keys_held: no X display")
keys = (ctypes.c_ubyte * 32)()
x11.XQueryKeymap(display, keys)
x11.XCloseDisplay(display)
print(" ".join(str(8 * i + bit) for i in range(32) for bit in range(8) if keys[i] >> bit & 1))
'
}
no_key_held() {
    local held
    held=$(keys_held) && [[ -z $held ]]
}
# What the installer being clicked through does now, for a failure's message: whether it still
# runs or how it ended, the windows shown, the prefix's programs and the end of its output.
installer_state() {
    local state="the pages for ${pages_for:-?}: "
    if [[ -s $work/installer.rc ]]; then
        state+="the installer has ended with code $(cat "$work/installer.rc")"
    else
        state+="the installer runs"
    fi
    local id shown=""
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null || true); do
        shown+="'$(xdotool getwindowname "$id" 2>/dev/null)' "
    done
    echo "$state; windows shown: ${shown:-none}; programs: $(prefix_programs);" \
        "its output: $(tail -5 "$work/installer.log" | tr '\n' ' ')"
}
click_through_installer() {
    local everyone=$1
    pages_for=$everyone
    rm -f "$work/installer.rc"
    (
        rc=0
        wine_run "$WINE" "$setup100" >"$work/installer.log" 2>&1 || rc=$?
        echo "$rc" >"$work/installer.rc"
        exit "$rc"
    ) &
    local installer=$!
    # The installer checks the whole of itself first: that takes a few seconds.
    wait_until 60 wizard >/dev/null || fail "no installer window: $(installer_state)"
    wait_until 30 picture_page || fail "no welcome page: $(installer_state)"
    press Return
    wait_until 30 other_page || fail "no page for the choice of users: $(installer_state)"
    local picture
    if [[ $everyone == everyone ]]; then
        picture=$(current_picture)
        press alt+e
        wait_until 10 new_still_picture "$picture" || fail "Alt+E chose nothing: $(installer_state)"
    fi
    picture=$(current_picture)
    press Return
    wait_until 30 new_still_picture "$picture" || fail "no page for the folder: $(installer_state)"
    shot "wine-installer-folder-$everyone"
    press Return
    wait_until 120 eval 'installer_entry DisplayVersion >/dev/null && picture_page' ||
        fail "the installation did not finish: $(installer_state)"
    press Return
    wait_until 60 eval '! kill -0 "$installer" 2>/dev/null' ||
        fail "the installer clicked through still runs 60 s after Finish: $(installer_state)"
    wait "$installer" || fail "the installer clicked through exited with $?: $(installer_state)"
    installer_wait
}

click_through_installer me
expect_installed "$deploy" "$(installer_folder)" 1.0.0
installer_uninstall || fail "the uninstall after the pages failed"

export INSTALLER_MODE=machine
click_through_installer everyone
expect_installed "$deploy" "$(installer_folder)" 1.0.0
installer_uninstall || fail "the uninstall after the pages for every user failed"
echo "installer-machine: ok"
