#!/usr/bin/env bash
# The Windows installer under Wine, as a player's administrator and then the player meet it: a
# silent install into Program Files with an uninstall entry and a Start-menu shortcut to the
# installed game; the game started through that shortcut from a folder it cannot write (as
# Program Files is for a player), which keeps its settings in the player's
# %LOCALAPPDATA%\Platterdash\Settings.ini; a silent uninstall, with the command the entry gives,
# that leaves nothing in the install folder and keeps the player's settings.
# Run inside `xvfb-run -a`. Usage: installer.sh <template folder> <deploy folder> <setup.exe>
source "$(dirname "$0")/window-lib.sh"
source "$(dirname "$0")/../../tools/windows/installer-lib.sh"
setup=$3
[[ -f $setup ]] || fail "no installer $setup: tools/windows/package.sh packs it"
begin_wine_test "$1" "$2"

# The functions of installer-lib.sh run Wine as the test's user, in the test's prefix.
export WINEPREFIX=$prefix
as_user_wine() { wine_run "$WINE" "$@"; }
as_user_wineserver() { wine_run "$WINESERVER" "$@"; }
PLATTERDASH_WINE=as_user_wine PLATTERDASH_WINESERVER=as_user_wineserver
cp "$setup" "$work/setup.exe"
hand_over
wine_hand_over "$work/setup.exe"

installer_install "Z:$work/setup.exe" || fail "the silent install failed"
folder=$(installer_folder)
[[ -f $folder/Platterdash.exe && -f $folder/Uninstall.exe ]] || fail "nothing installed in $folder"
# Every file of the game's folder, and nothing of it left out.
missing=$(cd "$2" && find . -type f -printf '%P\n' | while read -r file; do
    cmp -s "$file" "$folder/$file" || echo "$file"
done)
[[ -z $missing ]] || fail "installed differently: $missing"
[[ $(installer_entry DisplayName) == Platterdash ]] || fail "no uninstall entry"
[[ $(installer_entry DisplayVersion) == 1.0.0 ]] || fail "version $(installer_entry DisplayVersion)"
[[ $(installer_shortcut_target) == 'C:\Program Files\Platterdash\Platterdash.exe' ]] ||
    fail "the shortcut starts $(installer_shortcut_target)"

# The player starts the game from the Start menu; the folder is the administrator's.
installer_lock_folder
wine_run "$WINE" start "$installer_windows_shortcut"
wait_until 60 window_named '^Platterdash$' >/dev/null || fail "no game window from the shortcut"
activate_window "$(window_named '^Platterdash$')"
shot wine-installed-game
menu g o p
wmctrl -c Platterdash
wait_until 20 eval '! window_named "^Platterdash\$" >/dev/null' || fail "the game did not close"
# A box saying the settings were not saved would keep the game's process.
timeout 30 "${wine_as_user[@]}" env -i WINEPREFIX="$prefix" "$WINESERVER" -w ||
    fail "the game did not end"
user_file=$(user_settings)
[[ -f $user_file ]] || fail "no per-user settings file $user_file"
sed -n 's/^Values=//p' "$user_file" | tr -d '\r' | cut -d, -f7 | grep -qx 0 ||
    fail "Play Sound off was not saved: $(cat -A "$user_file" | tr '\n' ' ')"
[[ ! -e $folder/Settings.ini ]] || fail "a Settings.ini appeared in the install folder"

installer_unlock_folder
installer_uninstall || fail "the silent uninstall failed"
leftovers=$(installer_leftovers)
[[ -z $leftovers ]] || fail "left in the install folder: $leftovers"
[[ ! -e $(installer_shortcut) ]] || fail "the Start-menu shortcut is still there"
! installer_entry DisplayName >/dev/null || fail "the uninstall entry is still there"
[[ -f $user_file ]] || fail "uninstalling removed the player's settings"
echo "installer: ok"
