#!/usr/bin/python3
"""The game's rules as the page must keep them, played in Debian's headless Chromium as a person
would, with page_tests.py's helpers: the pointer leaving the table by any edge ends a game, so
does the page going into the background, the keys work at once after every dialog, and a
touch screen has what a finger needs. Each
test starts a browser of its own on a fresh profile and ends by checking that the browser's
console showed no error and the page threw nothing.

Usage: rules_tests.py TEST DEPLOY_FOLDER SCREENS_FOLDER
Tests: edges, background, keys, touch.
"""
import sys
import time

from PIL import ImageChops

from browser import Failure, Session, run_test, wait_until
from page_tests import (CLOTH, FIELD_HEIGHT, FIELD_WIDTH, INIT_SCRIPT, LIGHT_GREEN, Game,
                        open_speed_dialog, settings_text, wait_dialog_closed)

# Games without forks at ten steps a second: a click mark lives 1.2 s.
QUICK_TABLE = '100,0,0,0,0,6,-1,0,0,'
# How long the result stays before a tap on it starts the next game, s (app/Touch.cpp).
RESULT_PAUSE = 0.8


def running(game, image):
    """A running game's table (light at every corner, where the other screens' cloth is darker)
    without the result band. One corner alone could be a fork's or a dish's passing over it (a
    miss sends a fork in across an edge), never all four at once."""
    corners = ((0, 0), (FIELD_WIDTH - 1, 0), (0, FIELD_HEIGHT - 1),
               (FIELD_WIDTH - 1, FIELD_HEIGHT - 1))
    return (any(game.field.pixel(image, x, y) == LIGHT_GREEN for x, y in corners)
            and not game._result_shown(image))


def new_game(game, x, y):
    """From the title or a result, Space, then a click at page point (x, y) on the table."""
    game.key(' ')
    wait_until('the Ready screen', lambda: game._ready_shown(game.shot()))
    game.session.click(x, y)
    wait_until('a running game', lambda: running(game, game.shot()))


def field_middle(game):
    """The page's point over the middle of the field."""
    field = game.field
    return (field.left + FIELD_WIDTH * field.scale // 2,
            field.top + FIELD_HEIGHT * field.scale // 2)


def field_pixel_of(game, x, y):
    """The field pixel under the page's point (x, y), CSS pixels (which may be past its edge)."""
    field = game.field
    return (x - field.left) // field.scale, (y - field.top) // field.scale


def mark_frames(game, x, y, count):
    """Waits until the click mark around field pixel (x, y) has been drawn in `count` different
    frames, each on a step of a running game, and returns the last screenshot."""
    seen = set()

    def frame():
        image = game.shot()
        box = tuple(game.field.pixel(image, i, j)
                    for j in range(max(0, y - 16), min(FIELD_HEIGHT, y + 16))
                    for i in range(max(0, x - 16), min(FIELD_WIDTH, x + 16)))
        if not running(game, image):
            raise Failure(f'the game ended with the pointer on field pixel ({x}, {y})')
        if any(colour not in CLOTH for colour in box):
            seen.add(box)
        return len(seen) >= count and image
    return wait_until(f'{count} frames of the mark at ({x}, {y})', frame)


def test_edges(game):
    """The pointer leaving the table by each of its four edges ends the game at the next step,
    one CSS pixel (half a game pixel at 2x) past the edge or in one jump to the page around the
    game, to the window's own edge, or out of the browser's window; a pointer on the field's
    last pixel before that edge keeps it running through several steps."""
    game.start(settings_text(QUICK_TABLE))
    field = game.field
    left, top, scale = field.left, field.top, field.scale
    right, bottom = left + FIELD_WIDTH * scale, top + FIELD_HEIGHT * scale
    middle_x, middle_y = left + FIELD_WIDTH * scale // 2, top + FIELD_HEIGHT * scale // 2
    width, height = game.session.evaluate('[innerWidth, innerHeight]')
    # Per edge: the field's last CSS pixel before it, one CSS pixel past it, and one step inwards.
    edges = {
        'left': ((left, middle_y), (left - 1, middle_y), (1, 0)),
        'right': ((right - 1, middle_y), (right, middle_y), (-1, 0)),
        'bottom': ((middle_x, bottom - 1), (middle_x, bottom), (0, -1)),
        'top': ((middle_x, top), (middle_x, top - 1), (0, 1)),
    }
    jumps = {'left': (left - 30, middle_y), 'right': (right + 30, middle_y),
             'bottom': (middle_x, min(height - 1, bottom + 30)), 'top': (middle_x, 3),
             'browser window': (-40, middle_y)}
    missed = []

    def ends(what, shot):
        """Waits for the result band; a game that goes on is ended with F2 (New) for the next
        case, and named in the failure at the end."""
        try:
            wait_until(what, lambda: game._result_shown(game.shot()), 10)
        except Failure:
            game.shot(shot)
            missed.append(what)
            game.key('F2')

    for name, (last, past, inwards) in edges.items():
        # Six CSS pixels in from the edge, one at a time to the last field pixel, where a click
        # leaves a mark that steps through its frames while the game runs on; then one more.
        start = (last[0] + 6 * inwards[0], last[1] + 6 * inwards[1])
        new_game(game, *start)
        for step in range(5, -1, -1):
            game.session.move(last[0] + step * inwards[0], last[1] + step * inwards[1])
        game.session.click(*last)
        mark_frames(game, *field_pixel_of(game, *last), 3)
        game.session.move(*past)
        ends(f'the result after leaving by the {name} edge', f'web-rules-edge-{name}')
    for name, point in jumps.items():
        new_game(game, middle_x, middle_y)
        game.session.move(*point)
        ends(f'the result after a jump past the {name}',
             f'web-rules-jump-{name.replace(" ", "-")}')
    if missed:
        raise Failure('the game went on:\n  ' + '\n  '.join(missed))
    game.shot('web-rules-edges')


def test_background(game):
    """The page going into the background ends a running game at once, as another window
    becoming active does on the desktop: the browser's window losing the focus while the page
    stays in view; and the page hidden (another tab), the game's point then kept with the high
    score the hidden page stores."""
    game.start(settings_text(QUICK_TABLE))
    middle = field_middle(game)
    new_game(game, *middle)
    # The browser's window giving up the focus, the page staying in view: the blur event the
    # window gets then. (A headless window that has had input keeps the focus whatever another
    # window does, so the event is sent from the page.)
    game.session.evaluate("window.dispatchEvent(new FocusEvent('blur'))")
    if game.session.evaluate('document.visibilityState') != 'visible':
        raise Failure('the page was hidden, not only left without the focus')
    wait_until('the result once the window has lost the focus',
               lambda: game._result_shown(game.shot()), 10)
    game.session.evaluate("window.dispatchEvent(new FocusEvent('focus'))")
    new_game(game, *middle)
    game.take_dish()
    game.hide_page()
    wait_until('the result once the page is back', lambda: game._result_shown(game.shot()), 10)
    stored = game.stored_settings()
    if stored != settings_text('100,0,0,1,0,6,-1,0,0,'):
        raise Failure(f'after a game with one dish ended by hiding the page it stored {stored!r}')


def changed_box(before, image):
    """The bounding box (left, top, right, bottom) of what differs between two screenshots."""
    return ImageChops.difference(before, image).getbbox()


def open_status(game, before):
    """F4, and waits until the Status box stands over the field; its place on the page."""
    game.key('F4')
    return wait_until('the Status box', lambda: (
        lambda box: box and box[2] - box[0] > 100 and box)(changed_box(before, game.shot())))


def test_keys(game):
    """Every key works at once after a dialog or a message box has closed, as the desktop's
    window manager gives the keys back to the game's window: Space, Enter and F2 (a new game
    from the result) and F4 (the Status box again), after the Speed dialog closed with Enter and
    the Status box closed with Enter or its OK button, without a click on the table."""
    game.start(settings_text(QUICK_TABLE))
    middle = field_middle(game)
    session = game.session

    def close_status(box, how):
        if how == 'Enter':
            game.key('Enter')
        else:
            # The OK button, at the bottom right of the box (English, 2x).
            width, height = box[2] - box[0], box[3] - box[1]
            session.click(box[2] - 0.29 * width, box[3] - 0.25 * height)

    # What closes which box, and the key then pressed, which must act at once.
    cases = [('Speed', 'Enter', ' '), ('Speed', 'Enter', 'F2'), ('Status', 'Enter', 'Enter'),
             ('Status', 'OK', ' '), ('Status', 'Enter', 'F4'), ('Status', 'OK', 'F4')]
    dead = []
    for dialog, how, key in cases:
        # From the result of a game, where Space, Enter and F2 each bring Ready.
        if not game._result_shown(game.shot()):
            new_game(game, *middle)
            game.leave_field()
        result = game.shot()
        if dialog == 'Speed':
            open_speed_dialog(game)
            game.key('Enter')
        else:
            close_status(open_status(game, result), how)
        wait_dialog_closed(game, result)
        game.key(key)
        what = f'{key!r} after the {dialog} box closed with {how}'
        try:
            if key == 'F4':
                close_status(open_status(game, result), 'Enter')
                wait_dialog_closed(game, result)
            else:
                wait_until(what, lambda: game._ready_shown(game.shot()), 10)
        except Failure:
            game.shot(f'web-rules-keys-{len(dead)}')
            dead.append(what)
            # A click on the table gives the keys back.
            session.click(*middle)
    if dead:
        raise Failure('dead keys:\n  ' + '\n  '.join(dead))


# A phone's browser: Qt's platform for the browser takes the screen's keyboard's text through an
# input element of its own on Android.
PHONE_AGENT = ('Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) '
               'Chrome/120.0.0.0 Mobile Safari/537.36')


def test_touch(game):
    """On a touch screen (a phone's browser; the game at 1x): the menu bar's and the menus' rows
    are a finger's height where a mouse's menus keep theirs; the value dialog's edit box, tapped, asks for a
    number pad and keeps its value selected, and a number the keyboard hands over in one piece
    replaces it whole; a tap off the game's window leaves a game running, as a finger has no
    pointer to leave the table with; and a tap on the result starts the next game."""
    session, devtools = game.session, game.session.devtools
    # A phone's window held upright, where the game fits at one CSS pixel a game pixel (one
    # device pixel here, so that screenshots and input share their pixels).
    devtools.call('Emulation.setDeviceMetricsOverride', width=390, height=844,
                  deviceScaleFactor=1, mobile=True)
    devtools.call('Emulation.setUserAgentOverride', userAgent=PHONE_AGENT,
                  acceptLanguage='en-US,en')
    # From the start: Qt's platform takes the screen's keyboard only where the page starts on
    # a touch screen.
    session.touch_screen()
    game.start(settings_text(QUICK_TABLE))
    field = game.field
    if field.scale != 1:
        raise Failure(f'the phone shows the game at {field.scale}x, not 1x')

    def left_quarter():
        """The window's left quarter as shown, clear of the title's words, which come and go."""
        image = game.shot()
        return image.crop((field.left, 0, field.left + FIELD_WIDTH // 4, image.size[1]))

    def menu_height(open_menu):
        """The height of the Game menu as shown, CSS pixels."""
        before = left_quarter()
        open_menu()
        box = wait_until('the Game menu', lambda: (lambda b: b and b[3] - b[1] > 60 and b)(
            changed_box(before, left_quarter())))
        game.key('Escape')
        wait_until('the menu to close', lambda: changed_box(before, left_quarter()) is None)
        return box[3] - box[1]
    # Game: New, Status..., Clear..., Options, Exit, and three separators.
    finger_rows = menu_height(lambda: session.tap(*field.page_point(20, -11)))
    # The same browser with a mouse alone.
    devtools.call('Emulation.setTouchEmulationEnabled', enabled=False)
    mouse_rows = menu_height(lambda: session.key('g', code='KeyG', key_code=71, modifiers=1))
    session.touch_screen()
    if mouse_rows >= 5 * 44 or finger_rows < 5 * 44:
        raise Failure(f'the Game menu is {mouse_rows} CSS pixels tall for a mouse and '
                      f'{finger_rows} for a finger, not under and over five rows of 44')
    # The menu bar: the window's height past the field's, one CSS pixel a game pixel.
    bar = session.evaluate("document.querySelector('#screen canvas').offsetHeight") - FIELD_HEIGHT
    if bar < 44:
        raise Failure(f'the menu bar is {bar} CSS pixels tall on a touch screen')

    quarter = left_quarter()
    before = open_speed_dialog(game)
    # The edit box, at the bottom of the dialog's left part.
    dialog = changed_box(quarter, left_quarter())
    session.tap(field.left + 60, dialog[3] - 20)
    wait_until('a number pad for the edit box', lambda: session.evaluate(
        "document.activeElement.inputMode === 'numeric'"))
    devtools.call('Input.insertText', text='300')
    game.key('Enter')
    wait_dialog_closed(game, before)

    game.tap_field(200, 300)
    wait_until('the Ready screen after a tap', lambda: game._ready_shown(game.shot()))
    game.tap_field(200, 300)
    wait_until('a running game after a tap', lambda: running(game, game.shot()))
    # A mark on the table, then a tap on the page around the game: the mark steps on through
    # its frames with the game running.
    game.tap_field(192, 3)
    session.tap(3, 3)
    mark_frames(game, 192, 3, 3)
    game.leave_field()
    # One tap on the result once it has been shown for its pause starts Ready. The game times
    # the pause from the result's first frame, which came before the screenshot that saw it,
    # so the pause has passed once as long has gone by since. Only one: Ready may be drawn
    # well after a tap has started it, and a further tap in Ready would start the game.
    seen = time.monotonic()
    wait_until('the result to have been shown for its pause',
               lambda: time.monotonic() - seen >= RESULT_PAUSE)
    game.tap_field(192, 160)
    wait_until('Ready after a tap on the result', lambda: game._ready_shown(game.shot()))
    game.hide_page()
    speed = (game.stored_settings() or '').partition('Values=')[2].partition(',')[0]
    if speed != '300':
        raise Failure(f'300 handed over in one piece into the selected speed stored {speed!r}')


TESTS = {'edges': test_edges, 'background': test_background, 'keys': test_keys,
         'touch': test_touch}


def main():
    name, deploy, screens = sys.argv[1], sys.argv[2], sys.argv[3]
    session = Session(deploy, screens, init_script=INIT_SCRIPT)
    return run_test(session, f'rules-{name}', lambda: TESTS[name](Game(session)))


if __name__ == '__main__':
    sys.exit(main())
