#!/usr/bin/env bash
# Packs a game folder for Windows (as tools/windows/build.sh installs it) into the installer of
# packaging/windows/installer.nsi, for the given version. tools/windows/package.sh calls it; the
# installer test calls it too, to make two versions of the same folder.
# Extra arguments go to makensis before the script (-X"SetCompressor /FINAL zlib", ...).
# Usage: tools/windows/make-installer.sh <game folder> <Build.nsh> <version> <setup.exe> [makensis arguments]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
game=$(cd "$1" && pwd)
build_nsh=$(realpath "$2") version=$3 setup=$(realpath -m "$4")
shift 4

# The game's folder, relative to it, in byte order.
mapfile -t files < <(cd "$game" && find . -type f -printf '%P\n' | LC_ALL=C sort)
[[ ${#files[@]} -gt 0 ]] || { echo "make-installer: $game is empty" >&2; exit 1; }

# The three macros of the file list: write each file (folder by folder, each step checked),
# record the list, and find the first of the files that a folder already holds. Inside an NSIS
# string a $ is $$ and a quote $\".
nsis_escape() { local s=${1//\$/\$\$}; printf '%s' "${s//\"/\$\\\"}"; }
windows_path() { nsis_escape "${1//\//\\}"; }
list=$(mktemp)
trap 'rm -f "$list"' EXIT
{
    echo '!macro InstallFiles'
    outpath=
    for file in "${files[@]}"; do
        dir=$(dirname "$file")
        if [[ $dir != "$outpath" ]]; then
            outpath=$dir
            target='$INSTDIR'
            [[ $dir == . ]] || target="\$INSTDIR\\$(windows_path "$dir")"
            echo '    ClearErrors'
            echo "    SetOutPath \"$target\""
            echo "    \${IfThen} \${Errors} \${|} \${Failed} \"$target could not be created.\" \${|}"
        fi
        echo '    ClearErrors'
        echo "    File \"$(nsis_escape "$game/$file")\""
        echo "    \${IfThen} \${Errors} \${|} \${Failed} \"\$INSTDIR\\$(windows_path "$file") could not be written.\" \${|}"
    done
    echo '!macroend'
    echo '!macro RecordFiles'
    n=0
    for file in "${files[@]}"; do
        n=$((n + 1))
        echo "    WriteRegStr SHCTX \"\${FILES_KEY}\" \"$n\" \"$(windows_path "$file")\""
    done
    echo '!macroend'
    echo '!macro FindOwnFiles var'
    for file in "${files[@]}"; do
        echo "    \${If} \${var} == \"\""
        echo "    \${AndIf} \${FileExists} \"\$INSTDIR\\$(windows_path "$file")\""
        echo "        StrCpy \${var} \"$(windows_path "$file")\""
        echo '    ${EndIf}'
    done
    echo '!macroend'
} >"$list"

makensis -V2 -INPUTCHARSET UTF8 -DBUILD="$build_nsh" -DVERSION="$version" -DFILES="$list" \
    -DOUTFILE="$setup" "$@" "$root/packaging/windows/installer.nsi"
