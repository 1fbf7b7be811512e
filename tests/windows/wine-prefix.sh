#!/usr/bin/env bash
# Makes or removes the template prefix the Windows tests of one ctest run copy (lib/wine.sh).
# Usage: wine-prefix.sh create|remove <folder>
set -euo pipefail
source "$(dirname "$0")/lib/wine.sh"
case $1 in
create) wine_prefix_template "$2" ;;
remove) rm -rf "$2" ;;
*)
    echo "usage: $0 create|remove <folder>" >&2
    exit 2
    ;;
esac
