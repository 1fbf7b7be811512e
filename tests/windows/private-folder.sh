#!/usr/bin/env bash
# Makes a prefix as the template is made, inside a folder only root may enter (as the clone is
# in root's home), and removes it again: Wine, run as the tests' user, must boot there. Skipped
# (77) unless run as root, where the tests' user is another.
set -euo pipefail
source "$(dirname "$0")/lib/wine.sh"
[[ -n $wine_owner ]] || { echo "not root: the tests' user owns its folders"; exit 77; }
private=$(mktemp -d)
trap 'rm -rf "$private"' EXIT
[[ $(stat -c %a "$private") == 700 ]] || { echo "FAIL: $private is not root's alone"; exit 1; }
wine_prefix_template "$private/template"
