#!/usr/bin/env bash
# Keeps the house's layers and its split by system:
#  - a source includes only headers of its own layer and the layers it builds on
#      platform; draw and sound (on platform); view (on draw and sound); game (on view);
#      settings (on platform); app (on game and settings); the sound module, sound/module,
#      includes none of them but the wave reader of sound/, and only sound/ loads it;
#      generated data the code names (assets/) belongs to none;
#  - what differs by system lives in a system's folder of a layer (posix/, windows/, web/;
#    none/ for a system that has nothing to do), one file a service, picked by CMake: no other
#    file includes a system's own headers or tests the system with #if. Every service a
#    system's folder implements has a file for each system, its own or the shared none/ one.
set -euo pipefail
cd "$(dirname "$0")/.."
# A layer's folders, and the layers below it.
declare -A folders=(
    [platform]="platform platform/posix platform/windows platform/web platform/none"
    [draw]="draw"
    [sound]="sound sound/posix sound/windows sound/web"
    [sound/module]="sound/module"
    [view]="view"
    [game]="game"
    [settings]="settings settings/format"
    [app]="app"
)
declare -A below=(
    [platform]=""
    [draw]="platform"
    [sound]="platform sound/module"
    [sound/module]="sound"
    [view]="draw sound platform"
    [game]="view draw sound platform"
    [settings]="platform"
    [app]="settings game view draw sound platform"
)
bad=0
complain() {
    echo "$1"
    bad=1
}
# The layer a header belongs to, from its path ("sound/module/AudioModule.h" -> sound/module).
layer_of() {
    local layer folder
    for layer in "${!folders[@]}"; do
        for folder in ${folders[$layer]}; do
            [[ ${1%/*} == "$folder" ]] && {
                echo "$layer"
                return
            }
        done
    done
    echo "${1%%/*}"
}
sources=()
for layer in "${!folders[@]}"; do
    for folder in ${folders[$layer]}; do
        for file in "$folder"/*.h "$folder"/*.cpp; do
            [[ -e $file ]] || continue
            sources+=("$file")
            while IFS=: read -r line text; do
                header=$(sed -E 's/^#include "([^"]+)".*/\1/' <<<"$text")
                included=$(layer_of "$header")
                [[ $included == "$layer" || $included == assets ||
                    " ${below[$layer]} " == *" $included "* ]] ||
                    complain "$file:$line: the $layer layer includes a header of the $included layer: $text"
            done < <(grep -n -E '^#include "[a-z]+/' "$file" || true)
        done
    done
done
# Folders of the layers that no layer above names: a new folder is given its layer here.
for folder in $(find app game view draw sound settings platform -type d | sort); do
    known=0
    for layer in "${!folders[@]}"; do
        [[ " ${folders[$layer]} " == *" $folder "* ]] && known=1
    done
    ((known)) || complain "$folder: a folder of no layer (tools/check-layers.sh names each layer's folders)"
done

# The system's own headers and conditionals: only in the system folders.
os_headers='^#include <(windows\.h|io\.h|unistd\.h|fcntl\.h|csignal|signal\.h|sys/[a-z_]+\.h|emscripten[a-z0-9_/]*\.h)>'
os_tests='^#\s*(if|ifdef|ifndef|elif).*(Q_OS_|_WIN32|_WIN64|__linux__|__unix__|__APPLE__|__MINGW|__EMSCRIPTEN__)'
for file in "${sources[@]}"; do
    [[ $file =~ /(posix|windows|web)/[A-Za-z]+\.cpp$ ]] && continue
    while IFS=: read -r line text; do
        complain "$file:$line: a system's own header outside a system's folder: $text"
    done < <(grep -n -E "$os_headers" "$file" || true)
    while IFS=: read -r line text; do
        complain "$file:$line: a test of the system outside a system's folder: $text"
    done < <(grep -n -E "$os_tests" "$file" || true)
done
# A service is a header with a .cpp of the same name in a system's folder below it (a system's
# folder may also keep headers of its own, which only its files include); none/ holds services
# only. Every service has a file for every system, its own or the shared none/ one.
for file in "${sources[@]}"; do
    [[ $file =~ ^(.+)/(posix|windows|web|none)/([A-Za-z]+)\.(cpp|h)$ ]] || continue
    parent=${BASH_REMATCH[1]} system=${BASH_REMATCH[2]} service=${BASH_REMATCH[3]}
    if [[ ! -e $parent/$service.h || ${BASH_REMATCH[4]} == h ]]; then
        [[ ${BASH_REMATCH[4]} == h && $system != none ]] ||
            complain "$file: no service of that name ($parent/$service.h)"
        continue
    fi
    for system in posix windows web; do
        [[ -e $parent/$system/$service.cpp || -e $parent/none/$service.cpp ]] ||
            complain "$file: no file of $service for $system ($parent/$system/$service.cpp or $parent/none/$service.cpp)"
    done
done
# Per-system files live in the system folders, nowhere else (app/ included: every system
# shows its dialogs the same way).
for file in "${sources[@]}"; do
    [[ $file =~ /(posix|windows|web|none)/ ]] && continue
    [[ $file =~ (Posix|Windows|Web)\.cpp$ ]] &&
        complain "$file: a per-system file outside a system's folder"
done
((bad == 0)) && echo "layers: every include points downwards; system code is in the system folders"
exit $bad
