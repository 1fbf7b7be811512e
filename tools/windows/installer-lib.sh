# Shell functions that drive the Windows installer under Wine, for the tests and by hand:
#
#   . tools/windows/installer-lib.sh
#   export WINEPREFIX=/tmp/prefix DISPLAY=:99        # an X server with a window manager
#   installer_wine wineboot -i                       # a new prefix, about 14 s
#   installer_install build-windows/Platterdash-1.0.0-setup.exe
#   installer_entry DisplayVersion                   # 1.0.0
#   installer_start_game                             # through the Start-menu shortcut
#   installer_uninstall
#
# Wine refuses a prefix that belongs to another user, and root ignores file modes: to see the game
# fall back to %LOCALAPPDATA% when it cannot write its folder (installer_lock_folder), run all of
# this as an ordinary user who owns the prefix.
# Each function works on $WINEPREFIX and returns non-zero when the step failed.

: "${PLATTERDASH_WINE:=/usr/lib/wine/wine64}"
: "${PLATTERDASH_WINESERVER:=/usr/lib/wine/wineserver}"

# The installer's names, as packaging/windows/installer.nsi writes them.
installer_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Platterdash'
installer_windows_shortcut='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Platterdash.lnk'

# Runs a Windows program in the prefix, quietly, with no entries for the desktop's own menu (Wine
# would copy the Start-menu shortcut to ~/.local/share/applications) and no offer to install Mono
# or Gecko.
installer_wine() {
    WINEDEBUG=${WINEDEBUG:--all} \
        WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=;mshtml=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}" \
        "$PLATTERDASH_WINE" "$@"
}

# Waits until every program of the prefix has ended: an uninstaller hands its work to a copy of
# itself in %TEMP% and returns at once.
installer_wait() { "$PLATTERDASH_WINESERVER" -w; }

# The Unix paths of the install folder, the shortcut and the player's own settings file.
installer_folder() { printf '%s\n' "$WINEPREFIX/drive_c/Program Files/Platterdash"; }
installer_shortcut() {
    printf '%s\n' "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Platterdash.lnk"
}
installer_user_settings() {
    printf '%s\n' "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Platterdash/Settings.ini"
}

# Installs silently: installer_install <setup.exe> [/D=C:\other\folder]. The installer's exit code:
# 0 installed, 1 cancelled, 2 failed.
installer_install() {
    local setup=$1
    shift
    installer_wine "$setup" /S "$@" && installer_wait
}

# Prints one value of the uninstall entry (DisplayName, EstimatedSize as 0x..., ...); fails when
# the entry or the value is missing.
installer_entry() {
    local line
    line=$(installer_wine reg query "$installer_key" /reg:64 /v "$1" 2>/dev/null |
        tr -d '\r' | grep -E "^ +$1 +REG_") || return 1
    printf '%s\n' "$line" | sed -E 's/^ +[^ ]+ +REG_[A-Z_]+ +//'
}

# The program the Start-menu shortcut starts, as a Windows path (the shortcut's local base path).
installer_shortcut_target() {
    strings "$(installer_shortcut)" | grep -m1 -E '^[A-Z]:\\.*\.exe$'
}

# Starts the game through the Start-menu shortcut, as the shell opens it, and returns at once.
installer_start_game() { installer_wine start "$installer_windows_shortcut"; }

# Makes the install folder one the game cannot create files in, as Program Files is for a
# player on Windows (Wine grants every ACL, but honours the Unix modes), and writable again.
installer_lock_folder() { chmod a-w "$(installer_folder)"; }
installer_unlock_folder() { chmod u+w "$(installer_folder)"; }

# Uninstalls silently, with the command the entry gives for it (QuietUninstallString).
installer_uninstall() {
    local command program
    command=$(installer_entry QuietUninstallString) || return 1
    program=${command#\"}
    program=${program%%\"*}
    [[ ${command#\""$program"\"} == " /S" ]] || return 1
    installer_wine "$program" /S && installer_wait
}

# Lists what is left in the install folder, relative to it (nothing once the folder is gone).
installer_leftovers() {
    local folder
    folder=$(installer_folder)
    [[ -d $folder ]] || return 0
    (cd "$folder" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort)
}
