#!/usr/bin/env bash
# wine_end (lib/wine.sh) fails a test whose prefix's server left its folder in /tmp, and only
# then. Each case makes a bare prefix (a folder is all a wineserver needs) and runs its server
# for a moment: with the test's TMPDIR, beside a stale folder of the same name that an earlier
# session left in /tmp (a removed prefix's inode soon becomes a new prefix's), another user's or
# an hour old, which is not the test's; and without TMPDIR, as a program run without wine_env,
# whose server folder in /tmp is. Whatever a case leaves in /tmp goes with it.
# Usage: wine-end.sh
set -euo pipefail
source "$(dirname "$0")/lib/wine.sh"
work=$(mktemp -d)
chmod 755 "$work"
uid=$("${wine_as_user[@]}" id -u)
stale_folders=()

# The name of the server folder of prefix $1: server-<device>-<inode>.
server_name() {
    echo "server-$(stat -c %D "$1")-$(printf %x "$(stat -c %i "$1")")"
}

# Removes the server folders the cases' prefixes left in /tmp, and the stale ones.
clean_up() {
    local prefix folder
    for prefix in "$work"/*/prefix; do
        [[ -d $prefix ]] || continue
        while IFS= read -r folder; do
            [[ $(stat -c %u "$folder") == "$uid" ]] || continue
            rm -rf "$folder"
            rmdir "$(dirname "$folder")" 2>/dev/null || true
        done < <(find /tmp -mindepth 2 -maxdepth 2 -name "$(server_name "$prefix")" 2>/dev/null)
    done
    rm -rf "$work" ${stale_folders[@]+"${stale_folders[@]}"}
}
trap clean_up EXIT

# Case $1: a stale folder as $3 gives ("owner time", or "-" for none) lies in /tmp when the
# prefix's server runs with the environment given after $3; wine_end must answer $2 (ok or fail).
run_case() {
    local name=$1 expected=$2 stale_owner stale_time prefix=$work/$1/prefix
    read -r stale_owner stale_time <<<"$3"
    shift 3
    mkdir -p "$prefix"
    wine_tmp_make "$prefix"
    if [[ $stale_owner != - ]]; then
        local stale
        stale=$(mktemp -d /tmp/wine-XXXXXX)
        stale_folders+=("$stale")
        mkdir "$stale/$(server_name "$prefix")"
        chown -R "$stale_owner" "$stale"
        touch -d "$stale_time" "$stale"/* "$stale"
    fi
    wine_hand_over "$work/$name"
    "${wine_as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$work/$name" WINEPREFIX="$prefix" "$@" \
        "$WINESERVER" --persistent=5 || { echo "FAIL: $name: the server did not start" >&2; exit 1; }
    local answer=ok
    wine_end "$prefix" 2>"$work/$name.err" || answer=fail
    # A server wine_end did not end (it looks for it where wine_env puts it) ends here.
    "${wine_as_user[@]}" env -i WINEPREFIX="$prefix" "$@" "$WINESERVER" --kill 2>/dev/null || true
    "${wine_as_user[@]}" env -i WINEPREFIX="$prefix" "$@" "$WINESERVER" --wait 2>/dev/null || true
    [[ $answer == "$expected" ]] || {
        echo "FAIL: $name: wine_end answered $answer, not $expected $(cat "$work/$name.err")" >&2
        exit 1
    }
    echo "wine-end: $name: $answer"
}

# Another user's, changed since the prefix was made (only root can make one), and the user's own
# from an hour ago.
if [[ -n $wine_owner ]]; then
    run_case other-user ok "daemon:daemon now + 1 second" \
        TMPDIR="$(wine_tmp "$work/other-user/prefix")"
fi
run_case an-hour-old ok "$uid 1 hour ago" TMPDIR="$(wine_tmp "$work/an-hour-old/prefix")"
run_case in-tmp fail -
echo "wine-end: ok"
