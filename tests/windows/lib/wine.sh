# Wine for the tests: a prefix of the test's own, copied from the run's template, Windows
# programs run in it as an ordinary user (nobody when the tests run as root: Wine refuses a
# prefix its user does not own), and the prefix's wineserver ended with the test.
# That user may read and search every folder, though never write where it has no right: the
# clone may lie in a folder only root may enter (root's home is one), and Wine's programs use
# the build's files (the template prefix, the test programs' data) through it.
# Sourced by the runner of the unit tests and by the real-window scripts.

wine_tests=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
WINE=${WINE:-/usr/lib/wine/wine64}
WINESERVER=${WINESERVER:-/usr/lib/wine/wineserver}
if [[ $(id -u) -eq 0 ]]; then
    wine_as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups
        --inh-caps=+dac_read_search --ambient-caps=+dac_read_search)
    wine_owner=nobody:nogroup
else
    wine_as_user=()
    wine_owner=""
fi
# The Windows name of the user: the prefix's drive_c/users/<name>.
wine_user_name() {
    "${wine_as_user[@]}" id -un
}

# The folder beside prefix $1 that Wine's programs take as TMPDIR: Wine keeps its server's socket
# and lock there (wine-XXXXXX/server-<device>-<inode of the prefix>), which in /tmp would outlive
# the test. It goes with the test's folder.
wine_tmp() {
    echo "$(dirname "$1")/wine-tmp"
}

# Makes that folder for prefix $1, which must exist, with the file "began" in it: no server of
# the prefix can have run before its time (wine_end).
wine_tmp_make() {
    mkdir -p "$(wine_tmp "$1")"
    touch "$(wine_tmp "$1")/began"
}

# The environment of every Windows program a test runs, after `env -i`: no Mono or Gecko to
# install, no desktop menu entries written for shortcuts, Wine's own messages kept quiet.
wine_env() {
    local prefix=$1 home=$2
    printf '%s\n' PATH=/usr/bin:/bin HOME="$home" WINEPREFIX="$prefix" TMPDIR="$(wine_tmp "$prefix")" \
        LANG="${LANG:-C.UTF-8}" WINEDEBUG="${PLATTERDASH_WINEDEBUG:--all}" \
        WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}

# Hands files the test wrote over to the user.
wine_hand_over() {
    [[ -z $wine_owner ]] || chown -R "$wine_owner" "$@"
}

# Makes the template prefix in $1, which every test copies: a fresh `wineboot --init` as the
# user (about 12 s) with the font replacements of fonts.reg, its wineserver ended, the folders
# Wine links to the user's home made plain folders of the prefix, and the system folders
# read-only, since the copies share those files (wine_prefix_copy).
wine_prefix_template() {
    local dir=$1
    rm -rf "$dir"
    mkdir -p "$dir/home" "$dir/prefix"
    wine_tmp_make "$dir/prefix"
    wine_hand_over "$dir"
    local -a env
    mapfile -t env < <(wine_env "$dir/prefix" "$dir/home")
    "${wine_as_user[@]}" env -i "${env[@]}" "$WINE" wineboot --init >"$dir/wineboot.log" 2>&1 ||
        { cat "$dir/wineboot.log" >&2; return 1; }
    "${wine_as_user[@]}" env -i "${env[@]}" "$WINE" reg import "Z:$wine_tests/fonts.reg" \
        >>"$dir/wineboot.log" 2>&1 || { cat "$dir/wineboot.log" >&2; return 1; }
    "${wine_as_user[@]}" env -i "${env[@]}" "$WINESERVER" --wait
    local user link
    user=$(wine_user_name)
    while IFS= read -r -d '' link; do
        rm "$link" && mkdir "$link"
    done < <(find "$dir/prefix/drive_c/users/$user" -type l -print0)
    wine_hand_over "$dir/prefix"
    wine_end "$dir/prefix"
    find "$dir/prefix/drive_c/windows/system32" "$dir/prefix/drive_c/windows/winsxs" -type f \
        -exec chmod a-w {} +
    rm -rf "$dir/home" "$(wine_tmp "$dir/prefix")"
    [[ -d $dir/prefix/drive_c/users/$user/AppData/Local ]] ||
        { echo "wine: no user folders in the template prefix" >&2; return 1; }
}

# Copies the template's prefix ($1: the template's prefix folder) to $2, a prefix the test owns alone: the system folders'
# files (630 MB of libraries, read-only) are hard links, everything else a copy. Whatever the
# test changes (registry, user folders, Program Files) is its own.
wine_prefix_copy() {
    local template=$1 dest=$2 part
    mkdir -p "$dest/drive_c/windows"
    wine_tmp_make "$dest"
    for part in "$template"/* "$template"/.update-timestamp; do
        [[ $(basename "$part") == drive_c ]] || cp -a "$part" "$dest/"
    done
    for part in "$template"/drive_c/*; do
        [[ $(basename "$part") == windows ]] || cp -a "$part" "$dest/drive_c/"
    done
    for part in "$template"/drive_c/windows/*; do
        case $(basename "$part") in
        system32 | winsxs) cp -al "$part" "$dest/drive_c/windows/" ;;
        *) cp -a "$part" "$dest/drive_c/windows/" ;;
        esac
    done
    wine_hand_over "$dest" "$(wine_tmp "$dest")"
}

# Ends every program of prefix $1 and its wineserver, and waits until they are gone. Fails, saying
# so, when the server left its folder in /tmp (a program of the test ran without wine_env): a
# folder server-<device>-<inode of the prefix> one level down, owned by the user Wine runs as and
# changed since the prefix's wine_tmp_make. A folder of that name from an earlier session (another
# user's, or older: a removed prefix's inode soon becomes a new one's) is not this prefix's.
wine_end() {
    local prefix=$1
    [[ -d $prefix ]] || return 0
    local server began uid
    server=server-$(stat -c %D "$prefix")-$(printf %x "$(stat -c %i "$prefix")")
    began=$(wine_tmp "$prefix")/began
    uid=$("${wine_as_user[@]}" id -u)
    "${wine_as_user[@]}" env -i WINEPREFIX="$prefix" TMPDIR="$(wine_tmp "$prefix")" \
        "$WINESERVER" --kill 2>/dev/null || true
    "${wine_as_user[@]}" env -i WINEPREFIX="$prefix" TMPDIR="$(wine_tmp "$prefix")" \
        "$WINESERVER" --wait 2>/dev/null || true
    local since=() left
    # Without the mark any folder of the user's counts.
    [[ ! -e $began ]] || since=(-newer "$began")
    left=$(find /tmp -mindepth 2 -maxdepth 2 -name "$server" -user "$uid" "${since[@]}" 2>/dev/null)
    [[ -z $left ]] || { echo "wine: the prefix's server left $left" >&2; return 1; }
}
