#!/usr/bin/env bash
# Serves the page (build-web/deploy/, from tools/web/build.sh) on this machine's loopback
# address, for playing it in a browser here: http://127.0.0.1:PORT/Platterdash.html, through
# tools/web/serve.py, which serves it as a host should (the precompressed files, the types, the
# caching; README.md says what). The page needs no cross-origin isolation (it uses no threads).
# Ctrl+C ends it.
# Usage: tools/web/serve.sh [PORT] [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/../.."
port=${1:-8080}
folder=${2:-build-web/deploy}
[[ -f $folder/Platterdash.html ]] || {
    echo "serve: no page in $folder (tools/web/build.sh builds it)" >&2
    exit 1
}
exec /usr/bin/python3 tools/web/serve.py --bind 127.0.0.1 "$port" "$folder"
