#!/usr/bin/python3
"""The page's dialogs and message boxes, each opened as a player opens it, in the language whose
texts make it largest, in a laptop's usual browser window (1280 x 657 CSS pixels, where the page
shows the game at its smallest scale, one pixel a game pixel): the whole box, its frame on every
side and so its buttons, stands inside the game's window (the canvas, out of which nothing is
drawn) and inside the visible page, and its title bar carries the game's icon. Each test starts
a browser of its own and ends by checking the browser's console, as page_tests.py's do.

Usage: dialogs_tests.py TEST DEPLOY_FOLDER SCREENS_FOLDER SOURCE_FOLDER
Tests: boxes (the menus' boxes and dialogs), help (Help's question, its failure box and the
game's own viewer, which stands in for a tab the browser refuses), unsaved (the box saying the
settings could not be kept).
"""
import pathlib
import re
import sys
import unicodedata
import xml.etree.ElementTree as ElementTree

from PIL import Image

from browser import Failure, Session, run_test, wait_until
from page_tests import PAGE_BACKGROUND, Field, INIT_SCRIPT

# A laptop's browser window once its bars are counted.
LAPTOP = (1280, 657)
# What Qt draws a box's frame with (its platform's window decorations): the active title bar,
# the frame's outer line on top and on the left, and on the bottom and on the right.
TITLE_BAR = (48, 140, 198)
LIGHT_EDGE = (255, 255, 255)
DARK_EDGE = (118, 118, 118)
# The icon stands 2 pixels into the title bar, this many pixels each way.
ICON_SIZE = 14
# Where no tab opens (a pop-up blocker), the game shows the help page itself.
NO_TABS_SCRIPT = 'window.open = () => null;'

# Keys through the menus, once the Game menu is open (a click on its caption): the same in every
# language, where the letters are not.
DOWN, UP, RIGHT = ('ArrowDown', 40), ('ArrowUp', 38), ('ArrowRight', 39)

# Each box: its name, the keys that open it from the open Game menu, and a piece of the source
# text of the words it shows most of, by which its largest language is chosen.
BOXES = (
    ('status', (DOWN, DOWN), 'High-Score: %1'),
    ('clear', (DOWN, DOWN, DOWN), 'Clearing high-score.'),
    ('fork-count', (DOWN, DOWN, DOWN, DOWN, RIGHT), 'Enter fork count.'),
    ('dish-count', (DOWN, DOWN, DOWN, DOWN, RIGHT, DOWN), 'Enter dish count.'),
    ('speed', (DOWN, DOWN, DOWN, DOWN, RIGHT, DOWN, DOWN), 'Enter game speed.'),
    ('default', (DOWN, DOWN, DOWN, DOWN, RIGHT, UP), 'Applying default settings.'),
    ('help-question', (RIGHT,), 'Opening HTML help file.'),
    ('tips', (RIGHT, DOWN), '[Rules]'),
    ('language', (RIGHT, DOWN, DOWN), 'System language'),
    ('about', (RIGHT, UP), 'Version %1'),
)


def width_of(text):
    """The room a text takes, in widths of a Latin letter: a Han character takes two."""
    return sum(2 if unicodedata.east_asian_width(c) in 'WF' else 1 for c in text)


def largest_language(source, piece):
    """The code of the language whose translation of the message with `piece` in its source is
    widest ('' for English)."""
    best, best_width = '', None
    for ts in sorted((pathlib.Path(source) / 'i18n').glob('platterdash_*.ts')):
        code = re.fullmatch(r'platterdash_(\w+)\.ts', ts.name).group(1)
        for message in ElementTree.parse(ts).getroot().iter('message'):
            if piece not in ''.join(message.find('source').itertext()):
                continue
            source_text = ''.join(message.find('source').itertext())
            if best_width is None:
                best_width = width_of(source_text)
            translation = ''.join(message.find('translation').itertext())
            if width_of(translation) > best_width:
                best, best_width = code, width_of(translation)
    if best_width is None:
        raise Failure(f'no message has {piece!r} in its source')
    return best


class Box:
    """A box as drawn: its frame's outer edges, right and bottom inclusive, in page pixels, and
    whether its bottom and right edges were found (a box cut off has none)."""

    def __init__(self, left, top, right, bottom, whole):
        self.left, self.top, self.right, self.bottom, self.whole = left, top, right, bottom, whole

    def __repr__(self):
        shape = 'whole' if self.whole else 'cut off'
        return (f'{self.right - self.left + 1} x {self.bottom - self.top + 1} at '
                f'({self.left}, {self.top}), {shape}')

    @staticmethod
    def find(image, window):
        """The active box over the game's window (left, top, right, bottom; right and bottom
        exclusive): the first title bar whose frame's outer line stands 4 pixels above and
        left of it; None without one."""
        pixels = image.load()
        left, top, right, bottom = window
        for y in range(top + 4, bottom):
            x = left + 4
            while x < right:
                if pixels[x, y] != TITLE_BAR:
                    x += 1
                    continue
                start = x
                while x < right and pixels[x, y] == TITLE_BAR:
                    x += 1
                if (x - start >= 40 and pixels[start - 4, y - 4] == LIGHT_EDGE
                        and pixels[start - 4, y + 8] == LIGHT_EDGE):
                    return Box._edges(pixels, window, start, y, x - 1)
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
                   low, box_bottom is not None and box_right is not None)

    def icon(self, image):
        return image.crop((self.left + 6, self.top + 6, self.left + 6 + ICON_SIZE,
                           self.top + 6 + ICON_SIZE))


class Page:
    """The page in a laptop's window, started in a language, with the game's window found."""

    def __init__(self, session, source):
        self.session = session
        self.source = pathlib.Path(source)
        self.window = None

    def start(self, language, meanwhile=lambda: None):
        """Opens the page with `language` stored as the player's choice; `meanwhile` is called
        while the page loads."""
        session = self.session
        session.devtools.call('Emulation.setDeviceMetricsOverride', width=LAPTOP[0],
                              height=LAPTOP[1], deviceScaleFactor=1, mobile=False)
        settings = '[Settings]\r\nValues=250,0,0,0,0,6,-1,0,0,\r\n'
        if language:
            settings += f'Language={language}\r\n'
        session.open('Platterdash.svg')
        session.evaluate(f"localStorage.setItem('Platterdash/Settings.ini', {settings!r})")
        session.open()
        field = wait_until('the title screen',
                           lambda: meanwhile() or Field.find(session.screenshot()), 120)
        if field.scale != 1:
            raise Failure(f'a laptop\'s window shows the game at {field.scale}x, not 1x')
        image = session.screenshot()
        top = field.top
        while top > 0 and image.getpixel((field.left + 1, top - 1)) != PAGE_BACKGROUND:
            top -= 1
        self.window = (field.left, top, field.left + 384, field.top + 320)
        left, top, right, bottom = self.window
        if left < 0 or top < 0 or right > LAPTOP[0] or bottom > LAPTOP[1]:
            raise Failure(f'the game\'s window {self.window} reaches past the page')

    def open_game_menu(self):
        """Clicks the Game menu's caption, the first of the menu bar, and waits until the menu
        is open: the caption shows in the title bar's colour."""
        left, top, _, _ = self.window
        self.session.click(left + 8, top + 6)
        wait_until('the Game menu', lambda: self.session.screenshot().getpixel(
            (left + 12, top + 3)) == TITLE_BAR)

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
    left, top, right, bottom = page.window
    inside = (box.whole and box.left >= left and box.top >= top and box.right < right
              and box.bottom < bottom)
    if not inside:
        raise Failure(f'the {name} box ({box}) is not whole inside the game\'s window '
                      f'{right - left} x {bottom - top} at ({left}, {top})')
    off = difference(box.icon(image), icon)
    if off > 24:
        box.icon(image).resize((ICON_SIZE * 8, ICON_SIZE * 8)).save(
            page.session.screens / f'web-dialog-{name}-icon.png')
        raise Failure(f'the {name} box\'s icon is not the game\'s (it differs by {off:.0f})')


def open_and_check(page, name, keys, icon, language):
    session = page.session
    page.open_game_menu()
    for key, code in keys:
        session.key(key, key_code=code)
    session.key('Enter', key_code=13, text='\r')
    box, image = page.wait_box(f'the {name} box')
    image.save(session.screens / f'web-dialog-{name}-{language or "en"}.png')
    check_box(page, name, box, image, icon)
    return box


def test_boxes(session, source):
    """Every box of the menus, in its largest language: whole, in view, with the game's icon."""
    icon = game_icon(source)
    by_language = {}
    for name, keys, piece in BOXES:
        by_language.setdefault(largest_language(source, piece), []).append((name, keys))
    page = Page(session, source)
    for language, boxes in sorted(by_language.items()):
        page.start(language)
        for name, keys in boxes:
            open_and_check(page, name, keys, icon, language)
            page.close_box(f'the {name} box')


def test_help(session, source):
    """Help's question, the box that says a help page did not come, and the game's own help
    viewer where the browser opens no tab: whole, in view, with the game's icon."""
    icon = game_icon(source)
    devtools = session.devtools
    page = Page(session, source)
    language = largest_language(source, 'Failed to open help file')
    # Every help page fails to come, also the one the page fetches before the start.
    devtools.call('Fetch.enable', patterns=[{'urlPattern': '*/Help/index*'}])
    failed = set()

    def refuse_help():
        for paused in devtools.events_named('Fetch.requestPaused'):
            if paused['requestId'] not in failed:
                failed.add(paused['requestId'])
                devtools.call('Fetch.failRequest', requestId=paused['requestId'],
                              errorReason='ConnectionRefused')
    page.start(language, refuse_help)
    open_and_check(page, 'help-question', (RIGHT,), icon, language)
    session.key('Enter', key_code=13, text='\r')
    box, image = page.wait_box('the box saying the help page did not come', refuse_help)
    image.save(session.screens / f'web-dialog-help-failed-{language}.png')
    check_box(page, 'help-failed', box, image, icon)
    page.close_box('the help failure box')
    devtools.call('Fetch.disable')
    # The page comes, but no tab opens: the game's own viewer shows it.
    open_and_check(page, 'help-question', (RIGHT,), icon, language)
    session.key('Enter', key_code=13, text='\r')
    box, image = page.wait_box('the help viewer')
    image.save(session.screens / f'web-dialog-help-viewer-{language}.png')
    check_box(page, 'help-viewer', box, image, icon)
    page.close_box('the help viewer')


def test_unsaved(session, source):
    """The box that says the settings could not be kept, which a page hidden while the browser's
    storage refuses them shows once the page is back: whole, in view, with the game's icon."""
    icon = game_icon(source)
    devtools = session.devtools
    page = Page(session, source)
    language = largest_language(source, 'could not be saved')
    page.start(language)
    session.evaluate("Storage.prototype.setItem = function () {"
                     " throw new DOMException('full', 'QuotaExceededError'); }")
    # Another tab over the page, and the page back (the page keeps the focus by emulation until
    # another tab comes).
    devtools.call('Emulation.setFocusEmulationEnabled', enabled=False)
    other = devtools.call('Target.createTarget', url='about:blank')['targetId']
    wait_until('the page to be hidden',
               lambda: session.evaluate('document.visibilityState') == 'hidden')
    devtools.call('Target.closeTarget', targetId=other)
    wait_until('the page to be shown again',
               lambda: session.evaluate('document.visibilityState') == 'visible')
    devtools.call('Emulation.setFocusEmulationEnabled', enabled=True)
    box, image = page.wait_box('the box saying the settings were not kept')
    image.save(session.screens / f'web-dialog-unsaved-{language}.png')
    check_box(page, 'unsaved', box, image, icon)
    page.close_box('the box saying the settings were not kept')


TESTS = {'boxes': test_boxes, 'help': test_help, 'unsaved': test_unsaved}


def main():
    name, deploy, screens, source = sys.argv[1:5]
    script = INIT_SCRIPT + (NO_TABS_SCRIPT if name == 'help' else '')
    session = Session(deploy, screens, init_script=script)
    # The help test refuses the help pages on purpose.
    refused = lambda error: name == 'help' and 'net::ERR_CONNECTION_REFUSED' in error
    return run_test(session, f'dialogs-{name}', lambda: TESTS[name](session, source), refused)


if __name__ == '__main__':
    sys.exit(main())
