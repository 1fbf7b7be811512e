#!/usr/bin/env bash
# The real-window tests' own readers of the screen, on pictures whose answer is known: the
# title, Ready and result screens as the game draws them (fixtures/), and fields put together
# from the shipped sprite sheet with dishes standing alone or lying almost on one another.
# Needs no display. Usage: desktop_test.sh
E2E_SHOTS=$(mktemp -d)
source "$(dirname "$0")/desktop.sh"
trap 'rm -rf "$E2E_SHOTS"' EXIT
fixtures=$(cd "$(dirname "$0")/../fixtures" && pwd)
sheet=$(dirname "$0")/../../../assets/sprites/Sprites.xpm
failures=0
check() {
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAIL: $what" >&2; failures=$((failures + 1)); fi
}
# The readers take their picture of the field here instead of from the screen.
field_shot() { FIELD=$PICTURE; }

for screen in title ready result; do
    PICTURE=$fixtures/$screen.png
    [[ $screen == title ]] && check "$screen: title" title_shown || check "$screen: not the title" eval '! title_shown'
    [[ $screen == ready ]] && check "$screen: Ready" ready_shown || check "$screen: not Ready" eval '! ready_shown'
    [[ $screen == result ]] && check "$screen: result" result_band || check "$screen: no result" eval '! result_band'
done

# Dishes from the sheet (index 14 and on, four to a row of 32 px sprites) on the light cloth.
sprite() { convert "$sheet" -crop "32x32+$(($1 % 4 * 32))+$(($1 / 4 * 32))" +repage "$E2E_SHOTS/$1.png"; }
for index in 14 15 17; do sprite "$index"; done
field_of() {
    local arguments=() dish
    for dish in "$@"; do
        read -r index x y <<<"$dish"
        arguments+=("$E2E_SHOTS/$index.png" -geometry "+$x+$y" -composite)
    done
    PICTURE=$E2E_SHOTS/field.png
    convert -size 384x320 xc:'#00E000' "${arguments[@]}" "$PICTURE"
    field_shot
}
found() { [[ $(find_dishes | tr '\n' ' ') == "$1" ]]; }
field_of "14 100 100" "15 200 150" "17 40 200"
check "three dishes standing alone are found, each at its centre" found "116 116 216 166 56 216 "
# One click in the middle of two dishes a pixel or two apart takes both: neither is offered.
field_of "14 100 100" "15 102 101" "17 40 200"
check "two dishes almost on one another are left out" found "56 216 "
field_of "17 100 100" "17 104 100"
check "two salads side by side, overlapping, are left out" found ""


((failures == 0))
