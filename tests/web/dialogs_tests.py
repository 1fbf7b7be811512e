#!/usr/bin/python3
"""The page's dialogs and message boxes, each opened as a player opens it, in every language the
game speaks, in a laptop's usual browser window (1280 x 657 CSS pixels, where the page
shows the game at its smallest scale, one pixel a game pixel): the whole box, its frame on every
side and so its buttons, stands inside the game's window (the canvas, out of which nothing is
drawn) and inside the visible page, its text is not cut off (the program says so where it has
to), and its title bar carries the game's icon. Each test starts
a browser of its own and ends by checking the browser's console, as page_tests.py's do.

Usage: dialogs_tests.py TEST DEPLOY_FOLDER SCREENS_FOLDER SOURCE_FOLDER
Tests: boxes (the menus' boxes and dialogs), help (Help's question, its failure box and the
game's own viewer, which stands in for a tab the browser refuses), unsaved (the box saying the
settings could not be kept).
"""
import pathlib
import re
import sys

from PIL import Image, ImageChops

from browser import Failure, Session, run_test, wait_until

# A laptop's browser window once its bars are counted.
LAPTOP = (1280, 657)
# The game's window at one pixel a game pixel, the menu bar included (English; some languages'
# menu bars are taller), and the page around it.
WINDOW_SIZE = (384, 344)
PAGE_BACKGROUND = (31, 42, 31)
# The table's base green (game/Palette.h).
TABLE = (0, 192, 0)
# What Qt draws a box's frame with (its platform's window decorations): the active title bar,
# the frame's outer line on top and on the left, and on the bottom and on the right.
TITLE_BAR = (48, 140, 198)
LIGHT_EDGE = (255, 255, 255)
DARK_EDGE = (118, 118, 118)
# The icon stands 2 pixels into the title bar from its start (the right end in a right-to-left
# language), this many pixels each way.
ICON_SIZE = 14
# Where no tab opens (a pop-up blocker), the game shows the help page itself.
NO_TABS_SCRIPT = 'window.open = () => null;'

# Keys through the menus, once the Game menu is open (a click on its caption): the same in every
# language, where the letters are not, but for a right-to-left one, whose menus open to the
# left.
DOWN, UP, RIGHT, LEFT = ('ArrowDown', 40), ('ArrowUp', 38), ('ArrowRight', 39), ('ArrowLeft', 37)
RIGHT_TO_LEFT = {'ar'}

# Each box: its name and the keys that open it from the open Game menu.
BOXES = (
    ('status', (DOWN, DOWN)),
    ('clear', (DOWN, DOWN, DOWN)),
    ('fork-count', (DOWN, DOWN, DOWN, DOWN, RIGHT)),
    ('dish-count', (DOWN, DOWN, DOWN, DOWN, RIGHT, DOWN)),
    ('speed', (DOWN, DOWN, DOWN, DOWN, RIGHT, DOWN, DOWN)),
    ('default', (DOWN, DOWN, DOWN, DOWN, RIGHT, UP)),
    ('help-question', (RIGHT,)),
    ('tips', (RIGHT, DOWN)),
    ('language', (RIGHT, DOWN, DOWN)),
    ('about', (RIGHT, UP)),
)


def languages(source):
    """Every language the game speaks, by its code ('' for English)."""
    return [''] + sorted(re.fullmatch(r'platterdash_(\w+)\.ts', ts.name).group(1)
                         for ts in (pathlib.Path(source) / 'i18n').glob('platterdash_*.ts'))


class Box:
    """A box as drawn: its frame's outer edges, right and bottom inclusive, in page pixels, and
    whether its bottom and right edges were found (a box cut off has none)."""

    def __init__(self, left, top, right, bottom, whole, bar):
        self.left, self.top, self.right, self.bottom, self.whole = left, top, right, bottom, whole
        # The title bar's left, top and right.
        self.bar = bar

    def __repr__(self):
        shape = 'whole' if self.whole else 'cut off'
        return (f'{self.right - self.left + 1} x {self.bottom - self.top + 1} at '
                f'({self.left}, {self.top}), {shape}')

    @staticmethod
    def find(image, window):
        """The active box over the game's window (left, top, right, bottom; right and bottom
        exclusive): the first title bar whose frame's outer line stands 4 pixels above and
        left of it, at least 40 pixels long; None without one. The title bar ends 3 pixels
        before that line does (its text may touch the bar's first row)."""
        pixels = image.load()
        left, top, right, bottom = window
        for y in range(top + 4, bottom - 8):
            for x in range(left + 4, right):
                if (pixels[x, y] != TITLE_BAR or pixels[x - 1, y] == TITLE_BAR
                        or pixels[x - 4, y - 4] != LIGHT_EDGE
                        or pixels[x - 4, y + 8] != LIGHT_EDGE):
                    continue
                line_end = x - 4
                while line_end + 1 < right and pixels[line_end + 1, y - 4] == LIGHT_EDGE:
                    line_end += 1
                if line_end - x >= 40:
                    return Box._edges(pixels, window, x, y, line_end - 3)
        return None

    @staticmethod
    def _edges(pixels, window, bar_left, bar_top, bar_right):
        _, _, right, bottom = window
        # The bottom line: a row of the dark edge under the whole title bar.
        box_bottom = next((y for y in range(bar_top + 1, bottom) if all(
            pixels[x, y] == DARK_EDGE for x in range(bar_left, bar_right + 1))), None)
        low = box_bottom if box_bottom is not None else bottom - 1
        # The right line: a column of the dark edge beside the whole box.
        box_right = next((x for x in range(bar_right + 1, right) if all(
            pixels[x, y] == DARK_EDGE for y in range(bar_top, low))), None)
        return Box(bar_left - 4, bar_top - 4, box_right if box_right is not None else right - 1,
                   low, box_bottom is not None and box_right is not None,
                   (bar_left, bar_top, bar_right))

    def icon(self, image, right_to_left):
        bar_left, bar_top, bar_right = self.bar
        left = bar_right - 1 - ICON_SIZE if right_to_left else bar_left + 2
        return image.crop((left, bar_top + 2, left + ICON_SIZE, bar_top + 2 + ICON_SIZE))


def game_window(image):
    """The game's window (left, top, right, bottom; right and bottom exclusive): all that is not
    the page's background, once the table shows in its bottom corners; None before."""
    found = ImageChops.difference(image, Image.new('RGB', image.size, PAGE_BACKGROUND)).getbbox()
    if not found:
        return None
    left, top, right, bottom = found
    corners = (image.getpixel((left + 1, bottom - 2)), image.getpixel((right - 2, bottom - 2)))
    return found if corners == (TABLE, TABLE) else None


class Page:
    """The page in a laptop's window, started in a language, with the game's window found."""

    def __init__(self, session, source):
        self.session = session
        self.source = pathlib.Path(source)
        self.window = None
        self.right_to_left = False

    def start(self, language, meanwhile=lambda: None):
        """Opens the page with `language` stored as the player's choice; `meanwhile` is called
        while the page loads."""
        session = self.session
        self.right_to_left = language in RIGHT_TO_LEFT
        session.devtools.call('Emulation.setDeviceMetricsOverride', width=LAPTOP[0],
                              height=LAPTOP[1], deviceScaleFactor=1, mobile=False)
        settings = '[Settings]\r\nValues=250,0,0,0,0,6,-1,0,0,\r\n'
        if language:
            settings += f'Language={language}\r\n'
        session.open('Platterdash.svg')
        session.evaluate(f"localStorage.setItem('Platterdash/Settings.ini', {settings!r})")
        session.open()
        self.window = wait_until('the title screen',
                                 lambda: meanwhile() or game_window(session.screenshot()), 120)
        left, top, right, bottom = self.window
        if right - left != WINDOW_SIZE[0] or bottom - top < WINDOW_SIZE[1]:
            raise Failure(f'a laptop\'s window shows the game\'s window {right - left} x '
                          f'{bottom - top} pixels, not {WINDOW_SIZE[0]} x {WINDOW_SIZE[1]} (1x)')
        if left < 0 or top < 0 or right > LAPTOP[0] or bottom > LAPTOP[1]:
            raise Failure(f'the game\'s window {self.window} reaches past the page')

    def open_game_menu(self):
        """Clicks the Game menu's caption, the first of the menu bar (on the right in a
        right-to-left language), and waits until the menu is open: the caption shows in the
        title bar's colour."""
        left, top, right, _ = self.window
        x = right - 9 if self.right_to_left else left + 8
        self.session.click(x, top + 6)
        wait_until('the Game menu', lambda: self.session.screenshot().getpixel(
            (x + (-4 if self.right_to_left else 4), top + 3)) == TITLE_BAR)

    def menu_keys(self, keys):
        """Sends `keys` to the open menu, the sides mirrored in a right-to-left language."""
        for key, code in keys:
            if self.right_to_left and (key, code) in (LEFT, RIGHT):
                key, code = LEFT if (key, code) == RIGHT else RIGHT
            self.session.key(key, key_code=code)

    def box(self):
        return Box.find(self.session.screenshot(), self.window)

    def wait_box(self, what, meanwhile=lambda: None):
        """The box once it stands still: the same in two screenshots in a row (it is fitted
        once it has shown)."""
        seen = []

        def still():
            meanwhile()
            image = self.session.screenshot()
            box = Box.find(image, self.window)
            seen.append(repr(box))
            return box and len(seen) > 1 and seen[-1] == seen[-2] and (box, image)
        return wait_until(what, still)

    def close_box(self, what):
        self.session.key('Escape', key_code=27)
        wait_until(f'{what} to close', lambda: self.box() is None)


def game_icon(source):
    """The game's icon as a title bar shows it: its 32-pixel picture, made smaller, over the
    title bar's colour."""
    icon = Image.open(pathlib.Path(source) / 'assets/icon/hicolor/32x32.png').convert('RGBA')
    icon = icon.resize((ICON_SIZE, ICON_SIZE), Image.BILINEAR)
    shown = Image.new('RGBA', icon.size, TITLE_BAR + (255,))
    shown.alpha_composite(icon)
    return shown.convert('RGB')


def difference(first, second):
    """The mean difference of two pictures of one size, per colour channel (0 to 255)."""
    a, b = first.tobytes(), second.tobytes()
    return sum(abs(x - y) for x, y in zip(a, b)) / len(a)


def check_box(page, name, box, image, icon):
    """Fails unless `box` is whole, inside the game's window and the page, and carries the
    game's icon."""
    cut = [m for m in page.session.console_messages() if 'is taller than the screen' in m]
    if cut:
        raise Failure(f'the {name} box: {cut[0]}')
    left, top, right, bottom = page.window
    inside = (box.whole and box.left >= left and box.top >= top and box.right < right
              and box.bottom < bottom)
    if not inside:
        raise Failure(f'the {name} box ({box}) is not whole inside the game\'s window '
                      f'{right - left} x {bottom - top} at ({left}, {top})')
    shown = box.icon(image, page.right_to_left)
    off = difference(shown, icon)
    if off > 24:
        shown.resize((ICON_SIZE * 8, ICON_SIZE * 8)).save(
            page.session.screens / f'web-dialog-{name}-icon.png')
        raise Failure(f'the {name} box\'s icon is not the game\'s (it differs by {off:.0f})')


def open_and_check(page, name, keys, icon, language):
    """Opens a box through the Game menu with `keys` and Enter, and checks it."""
    session = page.session
    page.open_game_menu()
    page.menu_keys(keys)
    session.key('Enter', key_code=13, text='\r')
    check_shown(page, name, icon, language)


def check_shown(page, name, icon, language, meanwhile=lambda: None):
    """Waits for a box, keeps its screenshot and checks it."""
    box, image = page.wait_box(f'the {name} box', meanwhile)
    image.save(page.session.screens / f'web-dialog-{name}-{language or "en"}.png')
    check_box(page, f'{name} ({language or "en"})', box, image, icon)


def test_boxes(session, source):
    """Every box of the menus, in every language: whole, in view, with the game's icon."""
    icon = game_icon(source)
    page = Page(session, source)
    for language in languages(source):
        page.start(language)
        for name, keys in BOXES:
            open_and_check(page, name, keys, icon, language)
            page.close_box(f'the {name} box')


def test_help(session, source):
    """Help's question, the box that says a help page did not come, and the game's own help
    viewer where the browser opens no tab, in every language: whole, in view, with the game's
    icon."""
    icon = game_icon(source)
    devtools = session.devtools
    page = Page(session, source)
    failed = set()

    def refuse_help():
        for paused in devtools.events_named('Fetch.requestPaused'):
            if paused['requestId'] not in failed:
                failed.add(paused['requestId'])
                devtools.call('Fetch.failRequest', requestId=paused['requestId'],
                              errorReason='ConnectionRefused')
    for language in languages(source):
        # Every help page fails to come, also the one the page fetches before the start.
        devtools.call('Fetch.enable', patterns=[{'urlPattern': '*/Help/index*'}])
        page.start(language, refuse_help)
        open_and_check(page, 'help-question', (RIGHT,), icon, language)
        page.session.key('Enter', key_code=13, text='\r')
        check_shown(page, 'help-failed', icon, language, refuse_help)
        page.close_box('the help failure box')
        devtools.call('Fetch.disable')
        # The page comes, but no tab opens: the game's own viewer shows it.
        open_and_check(page, 'help-question', (RIGHT,), icon, language)
        page.session.key('Enter', key_code=13, text='\r')
        check_shown(page, 'help-viewer', icon, language)
        page.close_box('the help viewer')


def test_unsaved(session, source):
    """The box that says the settings could not be kept, which a page hidden while the browser's
    storage refuses them shows once the page is back, in every language: whole, in view, with
    the game's icon."""
    icon = game_icon(source)
    devtools = session.devtools
    page = Page(session, source)
    for language in languages(source):
        page.start(language)
        session.evaluate("Storage.prototype.setItem = function () {"
                         " throw new DOMException('full', 'QuotaExceededError'); }")
        # Another tab over the page, and the page back (the page keeps the focus by emulation
        # until another tab comes).
        devtools.call('Emulation.setFocusEmulationEnabled', enabled=False)
        other = devtools.call('Target.createTarget', url='about:blank')['targetId']
        wait_until('the page to be hidden',
                   lambda: session.evaluate('document.visibilityState') == 'hidden')
        devtools.call('Target.closeTarget', targetId=other)
        wait_until('the page to be shown again',
                   lambda: session.evaluate('document.visibilityState') == 'visible')
        devtools.call('Emulation.setFocusEmulationEnabled', enabled=True)
        check_shown(page, 'unsaved', icon, language)
        page.close_box('the box saying the settings were not kept')


TESTS = {'boxes': test_boxes, 'help': test_help, 'unsaved': test_unsaved}


def main():
    name, deploy, screens, source = sys.argv[1:5]
    session = Session(deploy, screens, init_script=NO_TABS_SCRIPT if name == 'help' else None)
    # The help test refuses the help pages on purpose.
    refused = lambda error: name == 'help' and 'net::ERR_CONNECTION_REFUSED' in error
    return run_test(session, f'dialogs-{name}', lambda: TESTS[name](session, source), refused)


if __name__ == '__main__':
    sys.exit(main())
