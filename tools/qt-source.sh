#!/usr/bin/env bash
# Debian's qt6-base source package, which every Qt of ours (for Windows, for the web) is built
# from, through a private apt configuration with a source entry: the machine's own apt setup and
# package lists stay as they are. The private lists live in the cache and are refreshed at each
# call, so a security update of the source reaches the caches' keys; without the network the
# lists of the last refresh answer.
#   version CACHE              prints the newest source version of Qt QT_VERSION (6.4.2+dfsg-10)
#   extract CACHE VERSION DIR  unpacks that exact version into DIR (replaced)
set -euo pipefail
qt_version=${QT_VERSION:-6.4.2}
command=${1:?usage: qt-source.sh version CACHE | extract CACHE VERSION DIR}
cache=${2:?cache folder}
apt_dir=$cache/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
printf 'deb-src http://deb.debian.org/debian %s main\n' bookworm bookworm-updates >"$apt_dir/sources.list"
printf 'deb-src http://deb.debian.org/debian-security bookworm-security main\n' >>"$apt_dir/sources.list"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
    -o APT::Sandbox::User="$(id -un)" -o Debug::NoLocking=1)

# Two builds may ask at once: one refresh of the lists at a time.
exec 8>"$apt_dir/.lock"
flock 8

case $command in
version)
    apt-get "${apt_opts[@]}" -qq update 2>/dev/null ||
        echo "qt-source: the source lists could not be refreshed; using the last ones" >&2
    # Every version of the lists, newest first; the first of this Qt release wins.
    version=$(apt-cache "${apt_opts[@]}" showsrc qt6-base 2>/dev/null |
        sed -n 's/^Version: //p' | grep "^$qt_version[+~-]" | sort -rV | head -n1 || true)
    [[ -n $version ]] || {
        echo "qt-source: no qt6-base $qt_version source package in the lists" >&2
        exit 1
    }
    echo "$version"
    ;;
extract)
    version=${3:?version}
    dir=${4:?folder}
    work=$(mktemp -d "$cache/qt-source.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    (cd "$work" && apt-get "${apt_opts[@]}" -qq --download-only source "qt6-base=$version" >/dev/null)
    dsc=$(ls "$work"/qt6-base_*.dsc | head -n1)
    rm -rf "$dir"
    (cd "$work" && dpkg-source --no-check -x "$dsc" "$dir" >/dev/null)
    ;;
*)
    echo "usage: qt-source.sh version CACHE | extract CACHE VERSION DIR" >&2
    exit 2
    ;;
esac
