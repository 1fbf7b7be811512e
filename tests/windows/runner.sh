#!/usr/bin/env bash
# The unit tests' runner under Wine (wine-run.sh) leaves the build as it found it: the program,
# the libraries and the plugins beside it keep their owner and modes, though the program ran as
# another user; and nothing of Wine stays in /tmp (wine-run.sh fails on a server folder left
# there).
# Usage: runner.sh <folder of the test programs> <wine-run.sh> [its options] <program> [arguments]
set -euo pipefail
bin=$1
shift
state() { find "$bin" -maxdepth 2 -type f -printf '%u:%g %m %p\n' | LC_ALL=C sort; }
before=$(state)
"$@"
after=$(state)
[[ $after == "$before" ]] || {
    echo "FAIL: the run changed the build's files:" >&2
    diff <(echo "$before") <(echo "$after") | head -10 >&2
    exit 1
}
echo "runner: ok"
