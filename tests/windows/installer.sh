#!/usr/bin/env bash
# The Windows installer under Wine, installing for the player alone, as a player meets it: a
# silent install into %LOCALAPPDATA%\Programs with the apps entry under HKCU and the shortcut in
# the player's own Start menu; the game started through that shortcut. While it runs, an update
# to 1.0.1 (made here from a changed copy of the game's folder: one file changed, one added, one
# gone) and an uninstall each exit non-zero and leave the files and the registry as they were.
# With the game closed the update succeeds, the installation then is exactly the new folder,
# a reinstall of the same version too, and the silent uninstall removes everything the
# installer put there, keeping the player's settings.
# Run inside `xvfb-run -a`.
# Usage: installer.sh <template folder> <deploy folder> <setup.exe> <Build.nsh>
source "$(dirname "$0")/lib/installer.sh"
begin_installer_test "$@"

# --- 1.0.0, silently, for the player.
installer_install "$setup100" || fail "the silent install failed with code $?"
folder=$(installer_folder)
expect_installed "$deploy" "$folder" 1.0.0
[[ $(installer_shortcut_target) == "$(installer_windows_folder)\\Platterdash.exe" ]] ||
    fail "the shortcut starts $(installer_shortcut_target)"
! INSTALLER_MODE=machine installer_entry DisplayName >/dev/null ||
    fail "an install for the player alone wrote an entry for every user"
[[ ! -e $prefix/drive_c/Program\ Files/Platterdash ]] || fail "something went into Program Files"

# --- The game runs: neither the update nor the uninstall changes anything.
start_installed_game
shot wine-installer-game
before=$(installer_contents; installer_registry)
rc=0
installer_wine "$setup101" /S || rc=$?
[[ $rc -eq 3 ]] || fail "the update while the game ran exited with $rc, not 3"
[[ "$(installer_contents; installer_registry)" == "$before" ]] ||
    fail "the update while the game ran changed: $(diff <(echo "$before") <(installer_contents; installer_registry) | head -5)"
rc=0
installer_uninstall_in_place || rc=$?
[[ $rc -eq 3 ]] || fail "the uninstall while the game ran exited with $rc, not 3"
[[ "$(installer_contents; installer_registry)" == "$before" ]] ||
    fail "the uninstall while the game ran changed: $(diff <(echo "$before") <(installer_contents; installer_registry) | head -5)"
close_installed_game
# The game's own file beside it: an update and an uninstall keep it.
[[ -f $folder/Settings.ini ]] || fail "the game kept no Settings.ini in its own folder"
cp "$folder/Settings.ini" "$work/settings-before"

# --- Closed: the update goes through, and the installation is the new folder.
installer_install "$setup101" || fail "the update failed with code $?"
expect_installed "$deploy101" "$folder" 1.0.1 Settings.ini
[[ ! -e $folder/$dropped ]] || fail "the file 1.0.1 no longer has, $dropped, stayed"
cmp -s "$folder/Settings.ini" "$work/settings-before" || fail "the update changed Settings.ini"
# The same version again.
installer_install "$setup101" || fail "the reinstall failed with code $?"
expect_installed "$deploy101" "$folder" 1.0.1 Settings.ini

# --- The uninstall, as the apps list runs it.
installer_uninstall || fail "the silent uninstall failed"
[[ $(installer_leftovers) == Settings.ini ]] || fail "left in the install folder: $(installer_leftovers)"
[[ ! -e $(installer_shortcut) ]] || fail "the Start-menu shortcut is still there"
! installer_entry DisplayName >/dev/null || fail "the uninstall entry is still there"
[[ -z $(installer_registry) ]] || fail "the registry still holds: $(installer_registry)"
echo "installer: ok"
