#!/usr/bin/env bash
# Builds the game for Windows (build.sh) and packs its folder for players, in build-windows/:
#   Platterdash-<version>-windows-x64.zip  the folder as it is, under one top folder Platterdash/
#   Platterdash-<version>-setup.exe        the installer (packaging/windows/installer.nsi)
# Both list the files in byte order and give them the time of the last commit (or
# SOURCE_DATE_EPOCH), which strip writes into each executable's header too: the same sources
# always pack into the same zip and the same installer.
# Extra arguments go to build.sh, which passes them to the configure step.
# Usage: tools/windows/package.sh [cmake arguments]
set -euo pipefail
cd "$(dirname "$0")/../.."
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH
tools/windows/build.sh "$@"

out=$PWD/build-windows
deploy=$out/deploy
build_nsh=$out/installer/Build.nsh
version=$(sed -n 's/^!define \/ifndef VERSION "\(.*\)"$/\1/p' "$build_nsh")
[[ -n $version ]] || { echo "package: no version in $build_nsh" >&2; exit 1; }

# The game's folder, relative to it, in byte order.
mapfile -t files < <(cd "$deploy/Platterdash" && find . -type f -printf '%P\n' | LC_ALL=C sort)
[[ ${#files[@]} -gt 0 ]] || { echo "package: $deploy/Platterdash is empty" >&2; exit 1; }

zip=$out/Platterdash-$version-windows-x64.zip
# zip keeps each file's time as DOS local time, and -X leaves out its Unix times and ids.
find "$deploy/Platterdash" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
rm -f "$zip"
printf 'Platterdash/%s\n' "${files[@]}" | (cd "$deploy" && TZ=UTC zip -X -9 -q "$zip" -@)

setup=$out/Platterdash-$version-setup.exe
tools/windows/make-installer.sh "$deploy/Platterdash" "$build_nsh" "$version" "$setup"

echo "$zip ($(du -k "$zip" | cut -f1) KiB)"
echo "$setup ($(du -k "$setup" | cut -f1) KiB)"
