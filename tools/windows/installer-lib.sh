# Shell functions that drive the Windows installer under Wine, for the tests and by hand:
#
#   . tools/windows/installer-lib.sh
#   export WINEPREFIX=/tmp/prefix DISPLAY=:99        # an X server with a window manager
#   installer_wine wineboot -i                       # a new prefix, about 14 s
#   installer_install build-windows/Platterdash-1.0.0-setup.exe        # for the player alone
#   installer_entry DisplayVersion                   # 1.0.0
#   installer_start_game                             # through the Start-menu shortcut
#   installer_uninstall
#   INSTALLER_MODE=machine installer_install build-windows/Platterdash-1.0.0-setup.exe
#
# INSTALLER_MODE says which installation the functions look at: "user" (the default: the
# player's own, under %LOCALAPPDATA% and HKCU) or "machine" (every user's: installer_install
# passes /ALLUSERS; Program Files and HKLM).
# Wine refuses a prefix that belongs to another user, and root ignores file modes: to see the game
# fall back to %LOCALAPPDATA% when it cannot write its folder (installer_lock_folder), run all of
# this as an ordinary user who owns the prefix.
# Each function works on $WINEPREFIX and returns non-zero when the step failed.

: "${PLATTERDASH_WINE:=/usr/lib/wine/wine64}"
: "${PLATTERDASH_WINESERVER:=/usr/lib/wine/wineserver}"
: "${INSTALLER_MODE:=user}"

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

# The Windows user of the prefix: its folder in drive_c/users.
installer_user() { id -un; }

# The installer's names, as packaging/windows/installer.nsi writes them, for INSTALLER_MODE.
# The registry hive an install of INSTALLER_MODE writes to.
installer_hive() {
    if [[ $INSTALLER_MODE == machine ]]; then echo HKLM; else echo HKCU; fi
}
installer_key() {
    echo "$(installer_hive)\Software\Microsoft\Windows\CurrentVersion\Uninstall\Platterdash"
}
installer_files_key() {
    echo "$(installer_hive)\Software\Platterdash\Installed files"
}
installer_windows_folder() {
    if [[ $INSTALLER_MODE == machine ]]; then
        echo 'C:\Program Files\Platterdash'
    else
        echo "C:\\users\\$(installer_user)\\AppData\\Local\\Programs\\Platterdash"
    fi
}
installer_windows_shortcut() {
    if [[ $INSTALLER_MODE == machine ]]; then
        echo 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Platterdash.lnk'
    else
        echo "C:\\users\\$(installer_user)\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Platterdash.lnk"
    fi
}

# The Unix path of a Windows path of the prefix's drive C.
installer_unix_path() {
    local path=${1#[Cc]:}
    printf '%s\n' "$WINEPREFIX/drive_c${path//\\//}"
}

# The Unix paths of the default install folder, the shortcut and the player's own settings file.
installer_folder() { installer_unix_path "$(installer_windows_folder)"; }
installer_shortcut() { installer_unix_path "$(installer_windows_shortcut)"; }
installer_user_settings() {
    printf '%s\n' "$WINEPREFIX/drive_c/users/$(installer_user)/AppData/Local/Platterdash/Settings.ini"
}

# Installs silently: installer_install <setup.exe> [/D=C:\other\folder]. Returns the installer's
# exit code (packaging/windows/installer.nsi lists them), after every program it started has
# ended.
installer_install() {
    local setup=$1 rc=0
    shift
    local mode=()
    [[ $INSTALLER_MODE != machine ]] || mode=(/ALLUSERS)
    installer_wine "$setup" /S "${mode[@]}" "$@" || rc=$?
    installer_wait
    return $rc
}

# Prints one value of the uninstall entry (DisplayName, EstimatedSize as 0x..., ...); fails when
# the entry or the value is missing.
installer_entry() {
    local line
    line=$(installer_wine reg query "$(installer_key)" /reg:64 /v "$1" 2>/dev/null |
        tr -d '\r' | grep -E "^ +$1 +REG_") || return 1
    printf '%s\n' "$line" | sed -E 's/^ +[^ ]+ +REG_[A-Z_]+ +//'
}

# Prints every value of the uninstall entry and the file list, one "name value" a line, sorted:
# what an update must leave as it was when it fails.
installer_registry() {
    local key
    for key in "$(installer_key)" "$(installer_files_key)"; do
        installer_wine reg query "$key" /reg:64 2>/dev/null | tr -d '\r' | grep -E '^ +[^ ]+ +REG_' |
            sed -E 's/^ +//' | LC_ALL=C sort || true
    done
}

# The program the Start-menu shortcut starts, as a Windows path (the shortcut's local base path).
installer_shortcut_target() {
    strings "$(installer_shortcut)" | grep -m1 -E '^[A-Z]:\\.*\.exe$'
}

# Starts the game through the Start-menu shortcut, as the shell opens it, and returns at once.
installer_start_game() { installer_wine start "$(installer_windows_shortcut)"; }

# Makes the install folder one the game cannot create files in, as Program Files is for a
# player on Windows (Wine grants every ACL, but honours the Unix modes), and writable again.
installer_lock_folder() { chmod a-w "$(installer_folder)"; }
installer_unlock_folder() { chmod u+w "$(installer_folder)"; }

# The uninstall command the entry gives for a silent uninstall (QuietUninstallString), checked:
# sets UNINSTALLER (the program) and UNINSTALL_ARGUMENTS.
installer_quiet_command() {
    local command expected=/S
    command=$(installer_entry QuietUninstallString) || return 1
    UNINSTALLER=${command#\"}
    UNINSTALLER=${UNINSTALLER%%\"*}
    [[ $INSTALLER_MODE != machine ]] || expected="/ALLUSERS /S"
    [[ ${command#\""$UNINSTALLER"\"} == " $expected" ]] || return 1
    read -r -a UNINSTALL_ARGUMENTS <<<"$expected"
}

# Uninstalls silently, with the command the entry gives for it, and waits for the copy it runs
# as. Its exit code is lost that way (the command returns as the copy starts).
installer_uninstall() {
    installer_quiet_command || return 1
    installer_wine "$UNINSTALLER" "${UNINSTALL_ARGUMENTS[@]}" && installer_wait
}

# Uninstalls silently in place (_?=<folder>), which keeps the uninstaller's own exit code and
# leaves the uninstaller itself behind; returns that code.
installer_uninstall_in_place() {
    installer_quiet_command || return 1
    local folder=${UNINSTALLER%\\*}
    installer_wine "$UNINSTALLER" "${UNINSTALL_ARGUMENTS[@]}" "_?=$folder"
}

# Lists what is in folder $1 (default: the install folder), relative to it, with a checksum of
# each file: nothing once the folder is gone.
installer_contents() {
    local folder=${1:-$(installer_folder)}
    [[ -d $folder ]] || return 0
    (cd "$folder" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort | while read -r path; do
        if [[ -f $path ]]; then
            echo "$path $(md5sum <"$path" | cut -d' ' -f1)"
        else
            echo "$path/"
        fi
    done)
}

# Lists what is left in the install folder, relative to it (nothing once the folder is gone).
installer_leftovers() {
    local folder
    folder=$(installer_folder)
    [[ -d $folder ]] || return 0
    (cd "$folder" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort)
}
