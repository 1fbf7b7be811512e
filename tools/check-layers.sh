#!/usr/bin/env bash
# Keeps the house's layers and its split by system:
#  - a source includes only headers of its own layer and the layers it builds on
#      platform, view (on platform), game (on view), settings (on platform),
#      app (on game and settings); the sound module, platform/audio, includes none of them,
#      and only platform/ loads it; generated data the code names (assets/) belongs to none;
#  - what differs by system lives in platform/, one file a system (Name<Os>.cpp, picked by
#    CMake: Posix, Windows, Web): no other file includes a system's own headers or tests the
#    system with #if.
set -euo pipefail
cd "$(dirname "$0")/.."
declare -A allowed=(
    [platform]="platform platform/audio"
    [platform/audio]=""
    [view]="view platform"
    [game]="game view platform"
    [settings]="settings platform"
    [app]="app settings game view platform"
)
bad=0
complain() {
    echo "$1"
    bad=1
}
for layer in "${!allowed[@]}"; do
    for file in "$layer"/*.h "$layer"/*.cpp; do
        [[ -e $file ]] || continue
        while IFS=: read -r line text; do
            included=$(sed -E 's/^#include "(platform\/audio|[a-z]+)\/.*/\1/' <<<"$text")
            [[ $included == assets || " ${allowed[$layer]} " == *" $included "* ]] ||
                complain "$file:$line: the $layer layer includes a header of the $included layer: $text"
        done < <(grep -n -E '^#include "[a-z]+/' "$file" || true)
    done
done

# The system's own headers and conditionals: only in the per-system files of platform/.
os_headers='^#include <(windows\.h|io\.h|unistd\.h|fcntl\.h|csignal|signal\.h|sys/[a-z_]+\.h|emscripten[a-z0-9_/]*\.h)>'
os_tests='^#\s*(if|ifdef|ifndef|elif).*(Q_OS_|_WIN32|_WIN64|__linux__|__unix__|__APPLE__|__MINGW|__EMSCRIPTEN__)'
for file in app/*.[ch]* game/*.[ch]* view/*.[ch]* settings/*.[ch]* platform/*.[ch]* platform/audio/*.[ch]*; do
    [[ $file =~ ^platform/[A-Za-z]+(Posix|Windows|Web)\.cpp$ ]] && continue
    while IFS=: read -r line text; do
        complain "$file:$line: a system's own header outside a per-system file of platform/: $text"
    done < <(grep -n -E "$os_headers" "$file" || true)
    while IFS=: read -r line text; do
        complain "$file:$line: a test of the system outside a per-system file of platform/: $text"
    done < <(grep -n -E "$os_tests" "$file" || true)
done
# Per-system files live in platform/ and come in pairs: an interface is implemented for every
# system the game builds on.
for file in app/*.cpp game/*.cpp view/*.cpp settings/*.cpp; do
    [[ $file =~ (Posix|Windows|Web)\.cpp$ ]] &&
        complain "$file: a per-system file outside platform/"
done
for file in platform/*Posix.cpp platform/*Windows.cpp platform/*Web.cpp; do
    [[ -e $file ]] || continue
    base=${file%Posix.cpp}
    base=${base%Windows.cpp}
    base=${base%Web.cpp}
    [[ -e ${base}Posix.cpp && -e ${base}Windows.cpp && -e ${base}Web.cpp ]] ||
        complain "$file: no counterpart for another system (${base}Posix.cpp, ${base}Windows.cpp, ${base}Web.cpp)"
done
# The design page's file list names every module of the layers, and nothing that is gone.
files_section=$(sed -n '/^## Files$/,/^## /p' docs/DESIGN.md)
listed=$(grep -o -E '`[A-Za-z]+(\.h|\.cpp)?`' <<<"$files_section" | tr -d '`' | sed -E 's/\.(h|cpp)$//' | sort -u)
for file in app/*.[ch]* game/*.[ch]* view/*.[ch]* settings/*.[ch]* platform/*.[ch]* platform/audio/*.[ch]*; do
    module=$(basename "$file")
    module=${module%.*}
    module=${module%Posix}
    module=${module%Windows}
    module=${module%Web}
    grep -qx "$module" <<<"$listed" || complain "$file: not in docs/DESIGN.md's list of files"
done
for module in $listed; do
    [[ $module == Posix || $module == Windows || $module == Web ]] && continue
    compgen -G "*/$module.*" >/dev/null || compgen -G "*/${module}Posix.cpp" >/dev/null ||
        compgen -G "platform/audio/$module.*" >/dev/null ||
        complain "docs/DESIGN.md lists $module, which no layer has"
done
((bad == 0)) && echo "layers: every include points downwards; system code is in platform/'s per-system files"
exit $bad
