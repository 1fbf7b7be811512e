# What the installer tests share: the test's prefix and the functions of
# tools/windows/installer-lib.sh running Wine as the test's user in it, the installer of the
# build (1.0.0) and a 1.0.1 made from a changed copy of the game's folder, the game started
# through the shortcut and closed again.
# Sourced by installer.sh and installer-machine.sh, which run inside `xvfb-run -a`.
source "$(dirname "${BASH_SOURCE[0]}")/window.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../../tools/windows/installer-lib.sh"

# begin_installer_test <template folder> <deploy folder> <setup.exe> <Build.nsh>
# Sets deploy (the game's folder), setup100 and setup101 (the installers, as Windows paths),
# deploy101 (the folder 1.0.1 installs) and dropped (the file 1.0.0 has and 1.0.1 has not).
begin_installer_test() {
    local setup=$3 build_nsh=$4
    [[ -f $setup ]] || fail "no installer $setup: tools/windows/package.sh packs it"
    command -v makensis >/dev/null || fail "makensis is missing: tools/setup-deps.sh test installs it"
    begin_wine_test "$1" "$2"
    deploy=$(cd "$2" && pwd)
    export WINEPREFIX=$prefix
    PLATTERDASH_WINE=as_user_wine PLATTERDASH_WINESERVER=as_user_wineserver
    cp "$setup" "$work/Platterdash-1.0.0-setup.exe"
    setup100="Z:$work/Platterdash-1.0.0-setup.exe"

    # 1.0.1: a page changed, a file added, a translation gone. Compressed quickly: only the
    # files matter here.
    deploy101=$work/v101
    cp -a "$deploy" "$deploy101"
    printf '\n/* 1.0.1 */\n' >>"$deploy101/Help/style.css"
    printf 'What is new in 1.0.1.\n' >"$deploy101/Help/news.txt"
    dropped=$(cd "$deploy101" && find translations -name '*.qm' | LC_ALL=C sort | tail -1)
    [[ -n $dropped ]] || fail "no translation in $deploy"
    rm "$deploy101/$dropped"
    "$(dirname "${BASH_SOURCE[0]}")/../../../tools/windows/make-installer.sh" "$deploy101" \
        "$build_nsh" 1.0.1 "$work/Platterdash-1.0.1-setup.exe" -X"SetCompressor /FINAL zlib" \
        >"$work/makensis.log" 2>&1 || fail "makensis: $(tail -5 "$work/makensis.log")"
    setup101="Z:$work/Platterdash-1.0.1-setup.exe"
    hand_over
    wine_hand_over "$work"/*.exe
}

as_user_wine() { wine_run "$WINE" "$@"; }
# Waiting for the prefix's programs to end (-w) is bounded: a program that never ends (a box
# nobody sees, a hung installer) fails the test at once, naming what still runs.
as_user_wineserver() {
    [[ ${1:-} == -w ]] || { wine_run "$WINESERVER" "$@"; return; }
    timeout 180 "${wine_as_user[@]}" env -i "${wine_environment[@]}" "$WINESERVER" -w ||
        fail "the prefix's programs did not end within 180 s: $(prefix_programs)"
}
# The Windows programs running on the machine, separated by semicolons: those Wine runs show
# their Windows path ("C:\windows\system32\services.exe", "Z:/tmp/.../setup.exe").
prefix_programs() {
    ps -eo args= | grep -iE '^[a-z]:[\/].*[.]exe' | tr '\n' ';' || true
}
installer_user() { wine_user_name; }

# expect_installed <folder installed from> <install folder> <version> [other files allowed...]
# The install folder holds every file of the first, the same, the uninstaller and nothing else
# but the files named; the entry names the version and the folder.
expect_installed() {
    local from=$1 folder=$2 version=$3 file
    shift 3
    local expected
    expected=$( (cd "$from" && find . -type f -printf '%P\n'; echo Uninstall.exe
        for file in "$@"; do echo "$file"; done) | LC_ALL=C sort)
    local got
    got=$(cd "$folder" 2>/dev/null && find . -type f -printf '%P\n' | LC_ALL=C sort)
    [[ $got == "$expected" ]] ||
        fail "the install folder holds other files: $(diff <(echo "$expected") <(echo "$got") | grep '^[<>]' | head -5 | tr '\n' ' ' || true)"
    while read -r file; do
        cmp -s "$from/$file" "$folder/$file" || fail "$file was installed differently"
    done < <(cd "$from" && find . -type f -printf '%P\n')
    [[ $(installer_entry DisplayName) == Platterdash ]] || fail "no uninstall entry"
    [[ $(installer_entry DisplayVersion) == "$version" ]] ||
        fail "the entry names version $(installer_entry DisplayVersion), not $version"
}

# Starts the installed game through its Start-menu shortcut and waits for its window.
start_installed_game() {
    wine_run "$WINE" start "$(installer_windows_shortcut)"
    wait_until 60 window_named '^Platterdash$' >/dev/null || fail "no game window from the shortcut"
    activate_window "$(window_named '^Platterdash$')"
}

# Closes the game by its close box and waits until every program of the prefix has ended: a box
# saying the settings were not saved would keep the game's process.
close_installed_game() {
    wmctrl -c Platterdash
    wait_until 20 no_window_named '^Platterdash$' || fail "the game did not close"
    timeout 30 "${wine_as_user[@]}" env -i "${wine_environment[@]}" "$WINESERVER" -w ||
        fail "the game did not end"
}
