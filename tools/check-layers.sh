#!/usr/bin/env bash
# Fails when a source file includes a header of a higher layer. The layers, lowest first:
# platform, view, game, app; each may include its own and lower layers' headers only.
set -euo pipefail
cd "$(dirname "$0")/.."
layers=(platform view game app)
rank() {
    local i
    for i in "${!layers[@]}"; do [[ ${layers[$i]} == "$1" ]] && echo "$i" && return; done
    echo -1
}
bad=0
for layer in "${layers[@]}"; do
    own=$(rank "$layer")
    while IFS=: read -r file line text; do
        included=$(sed -E 's/.*#include "([a-z]+)\/.*/\1/' <<<"$text")
        theirs=$(rank "$included")
        if ((theirs > own)); then
            echo "$file:$line: the $layer layer includes a header of the $included layer: $text"
            bad=1
        fi
    done < <(grep -Hn -E '^#include "(platform|view|game|app)/' "$layer"/*.h "$layer"/*.cpp || true)
done
((bad == 0)) && echo "layers: every include points downwards"
exit $bad
