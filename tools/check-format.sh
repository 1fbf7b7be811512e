#!/usr/bin/env bash
# Fails when a C++ source differs from what clang-format makes of it with the project's
# .clang-format; prints the first differences. Format a file with: clang-format -i <file>
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format || true)
[[ -n "$format" ]] || { echo "clang-format is missing: tools/setup-deps.sh test installs it"; exit 1; }
mapfile -t files < <(git ls-files -- '*.cpp' '*.h' 2>/dev/null || find app game view platform tests bench fuzz tools -name '*.cpp' -o -name '*.h')
"$format" --dry-run --Werror "${files[@]}" 2>&1 | head -n 40
exit "${PIPESTATUS[0]}"
