#!/usr/bin/env bash
# The built game in a real window in English and in every language it ships, chosen as a desktop
# chooses one (LANGUAGE, a list): screenshots of the title with its menu bar, the Ready banner,
# a result banner and the value dialog of each, as languages-<code>-<n>-<screen>.png. Checks
# that the value dialog bears the title of that language's translation source, that the menu bar
# and the Ready banner are not English, and that the play field is not mirrored right to left.
# Run inside `xvfb-run -a`.
# Usage: languages.sh <build folder>
source "$(dirname "$0")/lib/desktop.sh"
build=$(cd "$1" && pwd)
begin_test
start_wm
install_copy "$build" "$work/game"

codes=(en)
for qm in "$build"/translations/platterdash_*.qm; do
    [[ -f "$qm" ]] || continue
    code=${qm##*/platterdash_}
    codes+=("${code%.qm}")
done
[[ ${#codes[@]} -gt 1 ]] || fail "no translations in $build/translations"

# The value dialog's title in language $1, as its translation source gives it (each language's
# differs from every other's).
fork_count_title() {
    [[ $1 != en ]] || { echo "Fork Count"; return; }
    python3 - "$(dirname "$0")/../../i18n/platterdash_$1.ts" <<'EOF'
import sys
import xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).iter('context'):
    if context.findtext('name') == 'TGameForm':
        for message in context.iter('message'):
            if message.findtext('source') == 'Fork Count':
                print(message.findtext('translation'))
                sys.exit(0)
sys.exit(f'{sys.argv[1]}: no translation of "Fork Count"')
EOF
}

# The menu bar: the strip of the window above the play field.
menu_bar_shot() {
    import -window root -crop "384x20+$FX+$((FY - 20))" +repage "$1"
}

# Whether a window of the game other than its main window is active, named and drawn: the value
# dialog, with its frame placed.
dialog_active() {
    local active
    active=$(xdotool getactivewindow 2>/dev/null) || return 1
    [[ $active != "$WID" ]] && game_popups | grep -qx "$active" &&
        [[ -n $(xdotool getwindowname "$active" 2>/dev/null) ]]
}

for code in "${codes[@]}"; do
    # A language the game does not ship comes first in the list: the next one counts.
    list="sv:$code"
    rtl=0
    [[ "$code" == ar ]] && rtl=1
    rm -f "$work/game/Settings.ini"
    LANGUAGE=$list GAME_LOG=$work/game-$code.log start_game "$work/game/Platterdash"
    wait_until 10 title_shown || fail "$code: no title"
    cp "$FIELD" "$work/title-$code.png"
    shot "languages-$code-1-title"
    menu_bar_shot "$work/menu-$code.png"

    # Ready: the field changes from the title to a banner on the same green.
    xdotool key space
    expect_field_change "$work/title-$code.png"
    [[ $(field_pixel 0 0) == 00C000 ]] || fail "$code: no Ready screen after Space"
    cp "$FIELD" "$work/ready-$code.png"
    cp "$FIELD" "$E2E_SHOTS/languages-$code-2-ready.png"

    # A game, then the pointer off the field: the result band, with the cook and the creature at
    # the English picture's places (the field is not mirrored).
    click_field 200 300
    expect_pixel 0 0 00E000
    xdotool mousemove $((FX + 192)) $((FY - 200))
    wait_until 10 result_band || fail "$code: no result text"
    cp "$FIELD" "$E2E_SHOTS/languages-$code-3-result.png"

    # The value dialog through the mouse and the arrow keys, whatever the menus' letters: the
    # first menu (at the left, or the right right to left), its fourth item (Options), then the
    # first item of that submenu (Fork Count).
    if [[ $rtl -eq 1 ]]; then
        xdotool mousemove $((FX + 384 - 20)) $((FY - 10)) click 1
    else
        xdotool mousemove $((FX + 20)) $((FY - 10)) click 1
    fi
    wait_until 10 popups_open 1 || fail "$code: no menu opened"
    xdotool key Down Down Down Down
    if [[ $rtl -eq 1 ]]; then xdotool key Left; else xdotool key Right; fi
    wait_until 10 popups_open 2 || fail "$code: no Options menu opened"
    xdotool key Return
    wait_until 10 dialog_active || fail "$code: no value dialog"
    title=$(xdotool getactivewindow getwindowname)
    shot "languages-$code-4-dialog"
    xdotool key Escape
    expect_no_window "^$title\$"

    expected=$(fork_count_title "$code") || fail "$code: no title to expect"
    [[ "$title" == "$expected" ]] || fail "$code: the dialog is called '$title', not '$expected'"
    if [[ "$code" != en ]]; then
        compare -metric AE "$work/menu-en.png" "$work/menu-$code.png" null: 2>/dev/null &&
            fail "$code: the menu bar is English"
        compare -metric AE "$work/ready-en.png" "$work/ready-$code.png" null: 2>/dev/null &&
            fail "$code: the Ready banner is English"
    fi
    wmctrl -c Platterdash
    expect_exit
    echo "languages: $code ok ($title)"
done
echo "languages: ok"
