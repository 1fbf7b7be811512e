#!/usr/bin/env bash
# Runs a test program built for Windows under Wine, as ctest's emulator: in a scratch folder of
# its own, beside links to the Qt libraries, plugins and MinGW runtime it loads, with a prefix
# copied from the run's template, as an ordinary user when run as root, on Qt's offscreen
# platform. Its exit code is the program's. The prefix, its wineserver and the folder are gone
# when it returns, however it ends.
# Folders of the build it writes into (--writes, any number) are made and given to the user.
# Usage: wine-run.sh --template <folder> --libraries <folder> [--writes <folder>]...
#                    <program.exe> [arguments...]
set -euo pipefail
source "$(dirname "$0")/lib/wine.sh"
template="" libraries="" writes=()
while [[ ${1:-} == --* ]]; do
    case $1 in
    --template) template=$2 ;;
    --libraries) libraries=$2 ;;
    --writes) writes+=("$2") ;;
    *)
        echo "wine-run: unknown option $1" >&2
        exit 2
        ;;
    esac
    shift 2
done
program=$1
shift
[[ -d $template/prefix ]] || {
    echo "wine-run: no template prefix in $template (the wine_prefix test makes it)" >&2
    exit 1
}

work=$(mktemp -d)
chmod 755 "$work"
# A server folder left in /tmp fails the run, whatever the program's code.
trap 'rc=$?; wine_end "$work/prefix" || rc=1; rm -rf "$work"; exit $rc' EXIT
wine_prefix_copy "$template/prefix" "$work/prefix"

# The program finds its folder through the path it was started by: the scratch folder, where
# it may write Settings.ini. The program, libraries and plugins are hard links (they cost
# nothing; a copy serves across file systems) and stay the build's: the user may read and run
# them, and gets the folders, never the files, which a change of owner would take from the
# build.
mkdir "$work/bin" "$work/home"
# link <file>... <folder>: a file every user can read is linked, any other copied and the copy
# made readable.
link() {
    local folder=${*: -1} file
    for file in "${@:1:$#-1}"; do
        if [[ -n $(find "$file" -maxdepth 0 -perm -o+r) ]] && cp -l "$file" "$folder/" 2>/dev/null; then
            continue
        fi
        cp "$file" "$folder/"
        chmod a+r "$folder/$(basename "$file")"
    done
}
link "$program" "$libraries"/*.dll "$work/bin"
for plugins in "$libraries"/*/; do
    [[ -n $(compgen -G "$plugins*.dll") ]] || continue
    mkdir "$work/bin/$(basename "$plugins")"
    link "$plugins"*.dll "$work/bin/$(basename "$plugins")"
done
wine_hand_over "$work/home"
if [[ -n $wine_owner ]]; then
    find "$work/bin" -type d -exec chown "$wine_owner" {} +
fi
for folder in "${writes[@]}"; do
    mkdir -p "$folder"
    wine_hand_over "$folder"
done

# The offscreen platform of Qt for Windows draws with the fonts of one folder, QT_QPA_FONTDIR:
# those the Linux tests draw with (the play field's Comic Neue, and DejaVu and Noto CJK for the
# scripts it lacks), under names it reads (.ttf for a collection too).
mkdir "$work/fonts"
for family in "Comic Neue" "DejaVu Sans" "Noto Sans CJK JP"; do
    fc-list -f '%{file}\n' "$family"
done | sort -u | while read -r file; do
    name=$(basename "$file")
    [[ $name != *.ttc ]] || name=${name%.ttc}.ttf
    ln -s "$file" "$work/fonts/$name"
done
export QT_QPA_FONTDIR=${QT_QPA_FONTDIR:-Z:$work/fonts}

mapfile -t env < <(wine_env "$work/prefix" "$work/home")
# What ctest or a caller sets for the program. Wine hands no QT_ variable of Linux on to
# Windows programs, only WINEQT_..., without its WINE.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for name in $(compgen -e | grep -E '^(QT_|GTEST_)' || true); do
    if [[ $name == QT_* ]]; then
        env+=("WINE$name=${!name}")
    else
        env+=("$name=${!name}")
    fi
done
cd "$work"
rc=0
"${wine_as_user[@]}" env -i "${env[@]}" "$WINE" "$work/bin/$(basename "$program")" "$@" || rc=$?
exit $rc
