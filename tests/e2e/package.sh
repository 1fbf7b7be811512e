#!/usr/bin/env bash
# The Debian package as a player gets it: built by tools/package.sh, checked with lintian,
# appstreamcli and desktop-file-validate, installed with apt, then played twice by an ordinary
# user (nobody) with a home of its own: an option changed through the menu must come back from
# the per-user settings file, started from the copy an administrator left in the game folder.
# Purges the package at the end, also when a check fails; it installs nothing else.
# Runs as root inside `xvfb-run -a`. Usage: package.sh <source folder>
source "$(dirname "$0")/lib/desktop.sh"
source_dir=$(cd "$1" && pwd)
game_dir=/usr/lib/games/platterdash
work="" GAME_PID="" WM_PID=""

if [[ $(id -u) -ne 0 ]]; then
    echo "SKIP: installs a package, so it runs as root only"
    exit 77
fi
dpkg-query -W -f='${Status}' platterdash 2>/dev/null | grep -q "ok installed" &&
    fail "platterdash is installed already: this test would remove it"

cleanup() {
    kill ${GAME_PID:-} ${WM_PID:-} 2>/dev/null || true
    rm -f "$game_dir/Settings.ini"
    if dpkg-query -W -f='${Status}' platterdash 2>/dev/null | grep -q "ok installed"; then
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq platterdash >/dev/null 2>&1 ||
            echo "could not purge platterdash" >&2
    fi
    [[ -n "${work:-}" ]] && rm -rf "$work"
}
trap cleanup EXIT

# --- Build and check the package.
deb=$("$source_dir/tools/package.sh" | tail -1 | cut -d' ' -f1)
deb="$source_dir/$deb"
[[ -f "$deb" ]] || fail "tools/package.sh made no package"
[[ $(basename "$deb") =~ ^platterdash_[0-9.]+_$(dpkg --print-architecture)\.deb$ ]] ||
    fail "package named $(basename "$deb")"
work=$(mktemp -d)
chmod 755 "$work"
# The window library's scratch pictures go there too.
SCRATCH=$work
# Lintian leaves scratch files in TMPDIR.
TMPDIR=$work lintian --fail-on error,warning "$deb" || fail "lintian"
dpkg-deb -x "$deb" "$work/tree"
app_id=io.github.platterdash.Platterdash
desktop-file-validate "$work/tree/usr/share/applications/$app_id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$work/tree/usr/share/metainfo/$app_id.metainfo.xml" >"$work/as.log" ||
    { cat "$work/as.log"; fail "metainfo"; }
rm -rf "$work/tree"

# --- Install it the way a player does. apt reads the file as its own unprivileged user.
# Only the package itself may be new: purging it then leaves the machine as it was.
cp "$deb" "$work/"
deb=$work/$(basename "$deb")
apt-get install -s --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; fail "apt-get install -s"; }
extra=$(awk '$1 == "Inst" && $2 != "platterdash" {print $2}' "$work/apt.log" | tr '\n' ' ')
[[ -z "$extra" ]] || fail "apt would also install: $extra(tools/setup-deps.sh test installs them)"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" \
    >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get install"; }
for f in /usr/games/platterdash "$game_dir/Platterdash" "$game_dir/libplatterdash_audio.so" \
         "$game_dir/Sound/Score.wav" "$game_dir/Help/index.html" \
         /usr/share/applications/$app_id.desktop /usr/share/metainfo/$app_id.metainfo.xml \
         /usr/share/man/man6/platterdash.6.gz /usr/share/doc/platterdash/copyright \
         /usr/share/doc/platterdash/changelog.gz \
         /usr/share/icons/hicolor/48x48/apps/platterdash.png; do
    [[ -e "$f" ]] || fail "not installed: $f"
done
# An administrator's starting values in the game folder: high score 42 and a section of its own.
printf '[Settings]\r\nValues=100,0,-1,42,6,8,-1,50,40,\r\n\r\n[Site]\r\nNote=kept\r\n\r\n' \
    >"$game_dir/Settings.ini"

# --- An ordinary user with a home of its own, allowed onto the display.
home=$work/home
mkdir -p "$home"
mkdir -m 0700 "$home/runtime"
xauth -f "${XAUTHORITY:-$HOME/.Xauthority}" extract "$home/Xauthority" "$DISPLAY"
chown -R nobody:nogroup "$home"
config=$home/config
settings=$config/Platterdash/Settings.ini
cat >"$work/play" <<EOF
#!/bin/sh
exec setpriv --reuid=nobody --regid=nogroup --clear-groups \\
    env -i PATH=/usr/games:/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$config" \\
    XDG_RUNTIME_DIR="$home/runtime" DISPLAY="$DISPLAY" XAUTHORITY="$home/Xauthority" \\
    SDL_AUDIODRIVER=dummy /usr/games/platterdash
EOF
chmod 755 "$work/play"

# Prints item $1 (from 0) of the per-user file's value.
item() {
    sed -n 's/^Values=//p' "$settings" | tr -d '\r' | cut -d, -f$(($1 + 1))
}

start_wm
start_game "$work/play"
expect_pixel 0 0 00C000
wait_until 10 title_shown || fail "no white title text"
shot package-title
class=$(xprop -id "$WID" WM_CLASS | sed 's/.*, "\(.*\)"$/\1/')
[[ "$class" == Platterdash ]] || fail "window class $class, not Platterdash"
[[ ! -e "$config" ]] || fail "the configuration folder exists before the first exit"

# A game loads the sound module from the game folder; the menu ends it. Sound off through the
# menu, then out through the menu.
play_from_title
wait_until 3 game_maps "$game_dir/libplatterdash_audio.so" ||
    fail "no sound module loaded from $game_dir during a game"
menu g o p
menu g x
expect_exit
[[ -f "$settings" ]] || fail "no per-user settings file $settings"
[[ $(stat -c %U "$settings") == nobody ]] || fail "the settings file belongs to $(stat -c %U "$settings")"
[[ $(stat -c %a "$config") == 700 && $(stat -c %a "$config/Platterdash") == 700 ]] ||
    fail "configuration folders created with modes $(stat -c %a "$config" "$config/Platterdash")"
[[ $(item 3) == 42 ]] || fail "high score $(item 3), not the administrator's 42"
[[ $(item 6) == 0 ]] || fail "sound saved as $(item 6), not off (0)"
grep -q '^Note=kept' "$settings" || fail "the administrator's other section was not carried over"
cmp -s "$game_dir/Settings.ini" \
    <(printf '[Settings]\r\nValues=100,0,-1,42,6,8,-1,50,40,\r\n\r\n[Site]\r\nNote=kept\r\n\r\n') ||
    fail "the administrator's file in the game folder changed"

# The second start reads the per-user file: sound is off, so toggling turns it back on.
start_game "$work/play"
menu g o p
menu g x
expect_exit
[[ $(item 6) == -1 ]] || fail "sound saved as $(item 6) after a second toggle: the first was not loaded"

# --- Removed again, with nothing left behind.
rm -f "$game_dir/Settings.ini"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq platterdash >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; fail "apt-get purge"; }
for f in /usr/games/platterdash "$game_dir" /usr/share/applications/$app_id.desktop \
         /usr/share/doc/platterdash; do
    [[ ! -e "$f" ]] || fail "left behind after purging: $f"
done
echo "package: ok"
