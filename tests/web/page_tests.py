#!/usr/bin/python3
"""The game as a web page, played in Debian's headless Chromium as a person would: the pointer
and keys as trusted input, the screen read back from screenshots. Each test starts a browser of
its own on a fresh profile, and ends by checking that the browser's console showed no error
and the page threw nothing, from the first byte to the last.

Usage: page_tests.py TEST DEPLOY_FOLDER SCREENS_FOLDER
Tests: fit, play, storage, storage_tabs, storage_refused, storage_bytes, german, value_dialog,
cues, touch, language_late.
"""
import json
import pathlib
import sys
import wave

from PIL import ImageChops

from browser import Failure, Session, run_test, wait_until

FIELD_WIDTH, FIELD_HEIGHT = 384, 320
# The tablecloth's three greens and the banners' white (game/Palette.h), and the creature on the
# result band.
BASE_GREEN, LIGHT_GREEN, DARK_GREEN = (0, 192, 0), (0, 224, 0), (0, 160, 0)
WHITE, MAGENTA = (255, 255, 255), (255, 0, 255)
CLOTH = {BASE_GREEN, LIGHT_GREEN, DARK_GREEN}
STORAGE_KEY = 'Platterdash/Settings.ini'

# Before the page's own scripts, in every document: records each buffer the page hands to Web
# Audio (length, rate, loudest sample, whether the context runs) and every tab it opens.
INIT_SCRIPT = r"""
(() => {
  const cues = window.__cues = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    const buffer = this.buffer;
    let peak = 0;
    for (let c = 0; buffer && c < buffer.numberOfChannels; ++c)
      for (const v of buffer.getChannelData(c)) peak = Math.max(peak, Math.abs(v));
    window.__audioContext = this.context;
    cues.push({ frames: buffer ? buffer.length : 0, rate: buffer ? buffer.sampleRate : 0, peak,
                state: this.context.state, at: this.context.currentTime });
    return start.apply(this, args);
  };
  const open = window.open;
  const opened = window.__opened = [];
  window.open = function (url, ...rest) {
    opened.push(String(url));
    return open.call(window, url, ...rest);
  };
})();
"""


# Records each value the loading bar takes, as the page sets it.
PROGRESS_SCRIPT = r"""
window.__progress = [];
document.addEventListener('DOMContentLoaded', () => {
  const bar = document.getElementById('loading');
  new MutationObserver(() => window.__progress.push(+bar.getAttribute('aria-valuenow')))
    .observe(bar, { attributes: true, attributeFilter: ['aria-valuenow'] });
});
"""


class Field:
    """Where the play field stands in the page's screenshots, and its scale: whole device
    pixels a game pixel, the same across and down."""

    # The size of the last green area that was no field of a whole scale, for the failure.
    last_mismatch = None

    def __init__(self, left, top, scale):
        self.left, self.top, self.scale = left, top, scale

    @staticmethod
    def find(image):
        """The field of a title or Ready screen: the bounding box of its cloth's green."""
        width, height = image.size
        pixels = image.load()
        xs, ys = [], []
        for y in range(0, height, 2):
            for x in range(0, width, 2):
                if pixels[x, y] == BASE_GREEN:
                    xs.append(x)
                    ys.append(y)
        if not xs:
            return None
        left, top = min(xs), min(ys)
        # Exact edges: the first green pixel of the row and column found.
        while left > 0 and pixels[left - 1, top] == BASE_GREEN:
            left -= 1
        while top > 0 and pixels[left, top - 1] == BASE_GREEN:
            top -= 1
        right, bottom = left, top
        while right + 1 < width and pixels[right + 1, top] == BASE_GREEN:
            right += 1
        while bottom + 1 < height and pixels[left, bottom + 1] == BASE_GREEN:
            bottom += 1
        across, down = (right - left + 1) / FIELD_WIDTH, (bottom - top + 1) / FIELD_HEIGHT
        # Anything else is no field of a whole, equal scale (or a frame drawn while the page
        # still fits its canvas to the game): none.
        if across != down or across != int(across) or across < 1:
            Field.last_mismatch = f'{right - left + 1} x {bottom - top + 1} device pixels'
            return None
        return Field(left, top, int(across))

    def pixel(self, image, x, y):
        return image.getpixel((self.left + x * self.scale + self.scale // 2,
                               self.top + y * self.scale + self.scale // 2))

    def page_point(self, x, y):
        """The page's CSS point over field pixel (x, y) (one CSS pixel is one device pixel)."""
        return (self.left + x * self.scale + self.scale / 2,
                self.top + y * self.scale + self.scale / 2)

    def grid(self, image):
        return [[self.pixel(image, x, y) for x in range(FIELD_WIDTH)] for y in range(FIELD_HEIGHT)]

    def count(self, image, colour, x, y, w, h):
        return sum(self.pixel(image, i, j) == colour for j in range(y, y + h)
                   for i in range(x, x + w))

    def dishes(self, image):
        """Centres of the dishes standing alone: groups of touching pixels other than the
        cloth, 26 to 32 pixels each way (a dish sprite)."""
        grid = self.grid(image)
        seen = [[False] * FIELD_WIDTH for _ in range(FIELD_HEIGHT)]
        found = []
        for y in range(FIELD_HEIGHT):
            for x in range(FIELD_WIDTH):
                if seen[y][x] or grid[y][x] in CLOTH:
                    continue
                stack, box = [(x, y)], [x, y, x, y]
                seen[y][x] = True
                while stack:
                    cx, cy = stack.pop()
                    box = [min(box[0], cx), min(box[1], cy), max(box[2], cx), max(box[3], cy)]
                    for nx in (cx - 1, cx, cx + 1):
                        for ny in (cy - 1, cy, cy + 1):
                            if (0 <= nx < FIELD_WIDTH and 0 <= ny < FIELD_HEIGHT
                                    and not seen[ny][nx] and grid[ny][nx] not in CLOTH):
                                seen[ny][nx] = True
                                stack.append((nx, ny))
                w, h = box[2] - box[0] + 1, box[3] - box[1] + 1
                if 26 <= w <= 32 and 26 <= h <= 32:
                    found.append((box[0] + w // 2, box[1] + h // 2))
        return found


class Game:
    """The page in a browser, with the field found on its title screen."""

    def __init__(self, session):
        self.session = session
        self.field = None

    def shot(self, name=None):
        return self.session.screenshot(name)

    def start(self, settings=None):
        """Opens the page, with `settings` as the stored Settings.ini when given, and waits for
        the title screen."""
        if settings is not None:
            self.store_settings(settings)
        self.session.open()
        self.field = wait_until('the title screen', lambda: Field.find(self.shot()), 120)
        image = self.shot('web-01-title')
        if self.field.count(image, WHITE, 140, 145, 104, 30) <= 20:
            raise Failure('no white title text on the title screen')

    def store_settings(self, settings):
        """Stores `settings` (a string, one character a byte) as the page's Settings.ini."""
        # The page's origin first, so that its storage can be written.
        self.session.open('Platterdash.svg')
        self.session.evaluate(f'localStorage.setItem({STORAGE_KEY!r}, {json.dumps(settings)})')

    def key(self, key):
        codes = {' ': ('Space', 32), 'Enter': ('Enter', 13), 'F1': ('F1', 112),
                 'F2': ('F2', 113), 'F4': ('F4', 115), 'Escape': ('Escape', 27)}
        code, key_code = codes[key]
        self.session.key(key, code=code, key_code=key_code,
                         text='\r' if key == 'Enter' else (' ' if key == ' ' else None))

    def click_field(self, x, y):
        self.session.click(*self.field.page_point(x, y))

    def tap_field(self, x, y):
        self.session.tap(*self.field.page_point(x, y))

    def ready(self, by_click=False):
        if by_click:
            self.click_field(200, 300)
        else:
            self.key(' ')
        wait_until('the Ready screen', lambda: self._ready_shown(self.shot()))
        self.shot('web-02-ready')

    def _ready_shown(self, image):
        return (self.field.pixel(image, 0, 0) == BASE_GREEN
                and self.field.count(image, WHITE, 160, 145, 64, 30) > 10)

    def play(self):
        """Starts a game from Ready with a click on the table."""
        self.click_field(200, 300)
        wait_until('the table of a running game',
                   lambda: self.field.pixel(self.shot(), 0, 0) == LIGHT_GREEN)
        self.shot('web-03-table')

    def take_dish(self, by_tap=False):
        """Clicks (or taps) a dish standing alone and waits until it is gone; starts the game
        again when every dish touches another."""
        for _ in range(5):
            dishes = self.field.dishes(self.shot())
            if dishes:
                x, y = dishes[0]
                if by_tap:
                    self.tap_field(x, y)
                else:
                    self.click_field(x, y)
                wait_until(f'the dish at ({x}, {y}) to go',
                           lambda: (x, y) not in self.field.dishes(self.shot()))
                return
            self.key('F2')
            wait_until('Ready after F2', lambda: self._ready_shown(self.shot()))
            self.play()
        raise Failure('no dish standing alone on the table in five games')

    def leave_field(self):
        """Moves the pointer off the game's window, onto the page around it, and waits for the
        result band: white words and the magenta creature."""
        self.session.move(3, 3)
        wait_until('the result band', lambda: self._result_shown(self.shot()))
        self.shot('web-05-result')

    def _result_shown(self, image):
        return (self.field.count(image, WHITE, 100, 148, 184, 24) > 40
                and self.field.count(image, MAGENTA, 192, 144, 192, 32) > 20)

    def stored_settings(self):
        return self.session.evaluate(f'localStorage.getItem({STORAGE_KEY!r})')

    def expect_stored(self, wanted, when):
        stored = self.stored_settings()
        if stored != wanted:
            raise Failure(f'{when} the browser keeps {stored!r}, not {wanted!r}')

    def open_language_chooser(self):
        """Help > Language..., once the chooser stands over the field; the screen before it."""
        before = self.shot()
        self.session.key('h', code='KeyH', key_code=72, modifiers=1)
        self.session.key('l', code='KeyL', key_code=76)
        field = self.field
        wait_until('the language chooser', lambda: sum(
            field.pixel(image, x, y) != field.pixel(before, x, y)
            for image in [self.shot()] for y in range(100, 220, 4)
            for x in range(100, 284, 4)) > 200)
        return before

    def hide_page(self):
        """Shows another tab over the page, so the page is hidden, and brings it back."""
        devtools = self.session.devtools
        # The page keeps its focus by emulation (browser.py) until another tab comes.
        devtools.call('Emulation.setFocusEmulationEnabled', enabled=False)
        other = devtools.call('Target.createTarget', url='about:blank')['targetId']
        wait_until('the page to be hidden',
                   lambda: self.session.evaluate('document.visibilityState') == 'hidden')
        devtools.call('Target.closeTarget', targetId=other)
        wait_until('the page to be shown again',
                   lambda: self.session.evaluate('document.visibilityState') == 'visible')
        devtools.call('Emulation.setFocusEmulationEnabled', enabled=True)


def settings_text(values):
    return f'[Settings]\r\nValues={values}\r\n\r\n'


# Games without forks at four steps a second: no fork covers a dish, and a click shows soon.
# Sound on, the window's position not restored.
QUIET_TABLE = '250,0,0,0,0,6,-1,0,0,'


def test_play(game):
    """The title, Ready, and a game in which a dish is clicked, taken and scores; the pointer
    leaving the game's window for the page around it ends the game with the result band."""
    game.start(settings_text(QUIET_TABLE))
    game.ready()
    game.play()
    game.take_dish()
    game.shot('web-04-dish-taken')
    game.leave_field()
    # The point reached the high score, which the page keeps once it is hidden.
    game.hide_page()
    stored = game.stored_settings()
    if stored != settings_text('250,0,0,1,0,6,-1,0,0,'):
        raise Failure(f'after one dish the browser keeps {stored!r}')


def test_touch(game):
    """On a touch screen, with the game enlarged (2x in a 1000 x 800 window): a tap leaves the
    title, a tap on the table starts a game, and a tap on a dish takes it and scores one point;
    the game goes on once the finger has lifted, until a mouse leaves the window."""
    game.session.touch_screen()
    game.start(settings_text(QUIET_TABLE))
    if game.field.scale < 2:
        raise Failure(f'the game is shown at {game.field.scale}x: the test needs it enlarged')
    game.tap_field(200, 300)
    wait_until('the Ready screen after a tap', lambda: game._ready_shown(game.shot()))
    game.tap_field(200, 300)
    wait_until('a running game after a tap',
               lambda: game.field.pixel(game.shot(), 0, 0) == LIGHT_GREEN)
    game.shot('web-11-touch-table')
    game.take_dish(by_tap=True)
    # A mouse of the same machine ends the game: on the table, then off the game's window.
    game.session.move(*game.field.page_point(200, 300))
    game.leave_field()
    game.hide_page()
    stored = game.stored_settings()
    if stored != settings_text('250,0,0,1,0,6,-1,0,0,'):
        raise Failure(f'after one dish tapped the browser keeps {stored!r}')


def open_speed_dialog(game):
    """Game > Options > Speed... through the menu's keys, and waits until the dialog shows; the
    screenshot shows it."""
    before = game.shot()
    # Game > Options > Speed...: Alt+G, then each item's letter.
    game.session.key('g', code='KeyG', key_code=71, modifiers=1)
    game.session.key('o', code='KeyO', key_code=79)
    game.session.key('s', code='KeyS', key_code=83)
    field = game.field

    def dialog_shown():
        image = game.shot()
        # The dialog stands over the middle of the field.
        changed = sum(field.pixel(image, x, y) != field.pixel(before, x, y)
                      for y in range(120, 200, 4) for x in range(100, 284, 4))
        return changed > 200 and image
    wait_until('the Speed dialog', dialog_shown)
    game.session.screenshot('web-06-value-dialog')
    return before


def wait_dialog_closed(game, before):
    """Waits until the middle of the field looks as it did before the dialog opened."""
    field = game.field

    def closed():
        image = game.shot()
        return all(field.pixel(image, x, y) == field.pixel(before, x, y)
                   for y in range(120, 200, 4) for x in range(100, 284, 4))
    wait_until('the dialog to close', closed)


def test_value_dialog(game):
    """The value dialog takes a typed number. It is modal without blocking: the page goes on
    while it is open, and the game answers the keys again once it is closed."""
    game.start(settings_text(QUIET_TABLE))
    before = open_speed_dialog(game)
    # The page's loop runs while the dialog is open: three frames come, and the clock moves
    # between the first and the last. (Not the frames' own timestamps: on a busy machine
    # Chromium ran two frames in a row with one timestamp right after the dialog showed.)
    ticks = game.session.evaluate(
        'new Promise(r => { const first = performance.now(); let frames = 0;'
        ' const next = () => ++frames < 3 ? requestAnimationFrame(next)'
        ' : r(performance.now() > first); requestAnimationFrame(next); })')
    if not ticks:
        raise Failure('the page stopped while the dialog was open')
    game.session.type_text('120')
    game.key('Enter')
    wait_dialog_closed(game, before)
    game.ready()
    game.hide_page()
    stored = game.stored_settings()
    if stored != settings_text('120,0,0,0,0,6,-1,0,0,'):
        raise Failure(f'after typing 120 as the speed the browser keeps {stored!r}')


def test_storage(game):
    """A reload keeps the high score and a changed option: both stored on leaving, read on the
    next visit, and stored again unchanged."""
    game.start(settings_text(QUIET_TABLE))
    game.ready()
    game.play()
    game.take_dish()
    game.leave_field()
    before = open_speed_dialog(game)
    game.session.type_text('300')
    game.key('Enter')
    wait_dialog_closed(game, before)
    wanted = settings_text('300,0,0,1,0,6,-1,0,0,')
    # Leaving the page stores the settings (the page is not hidden first).
    game.session.reload()
    stored = game.stored_settings()
    if stored != wanted:
        raise Failure(f'after a reload the browser keeps {stored!r}, not {wanted!r}')
    game.field = wait_until('the title screen again', lambda: Field.find(game.shot()), 120)
    # What was read is what is stored again: the page hidden writes the same bytes.
    game.session.evaluate(f'localStorage.removeItem({STORAGE_KEY!r})')
    game.hide_page()
    stored = game.stored_settings()
    if stored != wanted:
        raise Failure(f'the reloaded game stored {stored!r}, not {wanted!r}')


def test_storage_tabs(game):
    """Two tabs of the page: the second scores higher and is closed, then the first, whose high
    score is lower, is hidden: both store, and the higher high score is kept, as two copies of
    the game on a desktop keep it."""
    game.start(settings_text(QUIET_TABLE))
    game.ready()
    game.play()
    game.take_dish()
    game.leave_field()
    second = Game(game.session.new_tab())
    second.start()
    second.ready()
    second.play()
    second.take_dish()
    second.take_dish()
    second.leave_field()
    second.session.close()
    game.expect_stored(settings_text('250,0,0,2,0,6,-1,0,0,'), 'once the second tab closed')
    game.hide_page()
    game.expect_stored(settings_text('250,0,0,2,0,6,-1,0,0,'), 'once the first tab stored')


# Before the page's own scripts: the browser's storage refusing the page as window.__refuse
# says: 'blocked', every use of localStorage throwing, as Chromium's does for a site whose data
# is blocked; 'full', every write throwing, as a full storage does; anything else, none.
REFUSE_SCRIPT = r"""
(() => {
  window.__refuse = %s;
  const storage = window.localStorage;
  Object.defineProperty(window, 'localStorage', { configurable: true, get() {
    if (window.__refuse === 'blocked')
      throw new DOMException("Failed to read the 'localStorage' property from 'Window': "
                             + 'Access is denied for this document.', 'SecurityError');
    return storage;
  } });
  const setItem = Storage.prototype.setItem;
  Storage.prototype.setItem = function (key, value) {
    if (window.__refuse === 'full')
      throw new DOMException("Failed to execute 'setItem' on 'Storage': Setting the value of '"
                             + key + "' exceeded the quota.", 'QuotaExceededError');
    return setItem.call(this, key, value);
  };
})();
"""


def test_storage_refused(game):
    """A browser whose storage refuses the page, blocked or full: the game plays as ever, says
    in a box that the settings could not be kept, and nothing of it in the console (no warning;
    main checks for errors), and what was stored before stays as it was. A full storage that has room again keeps the high score made
    meanwhile."""
    devtools = game.session.devtools
    for way in ('blocked', 'full'):
        game.store_settings(settings_text(QUIET_TABLE))
        script = devtools.call('Page.addScriptToEvaluateOnNewDocument',
                               source=REFUSE_SCRIPT % json.dumps(way))['identifier']
        game.start()
        game.ready()
        game.play()
        # Blocked, the game has its defaults, whose forks may end it on any click: a full
        # storage gave it the quiet table to score on.
        if way == 'full':
            game.take_dish()
        game.leave_field()
        # The result stands still; the page's save while it was hidden failed, so once it is
        # back a box says that the settings could not be kept, over the result.
        result = game.shot()
        game.hide_page()
        wait_until('the box saying the settings were not kept',
                   lambda: ImageChops.difference(game.shot(), result).getbbox() is not None)
        game.key('Escape')
        wait_until('the box to close',
                   lambda: ImageChops.difference(game.shot(), result).getbbox() is None)
        game.ready()
        game.session.evaluate('window.__refuse = null')
        game.expect_stored(settings_text(QUIET_TABLE), f'with its storage {way}')
        if way == 'full':
            game.hide_page()
            game.expect_stored(settings_text('250,0,0,1,0,6,-1,0,0,'),
                               'once the full storage had room again')
        devtools.call('Page.removeScriptToEvaluateOnNewDocument', identifier=script)
    warnings = [' '.join(str(a.get('value', a.get('description', ''))) for a in call['args'])
                for call in devtools.events_named('Runtime.consoleAPICalled')
                if call['type'] == 'warning']
    if warnings:
        raise Failure('the console warned:\n  ' + '\n  '.join(warnings))


def test_storage_bytes(game):
    """Bytes above 0x7F in the stored Settings.ini, in the Language key and in a section of
    another program's: the game stores them again byte for byte, after a game and after a
    reload, when it read them anew."""
    def stored_with(values):
        # One character a byte: UTF-8 (C3 A9), Latin-1 (E9), and bytes no text has.
        return ('[Settings]\r\nValues=' + values + '\r\nLanguage=d\xe9\xff\r\n\r\n'
                '[Site]\r\nNote=caf\xc3\xa9 caf\xe9 \x80\x9f\xa0\r\n\r\n')
    game.start(stored_with(QUIET_TABLE))
    game.ready()
    game.play()
    game.take_dish()
    game.leave_field()
    game.hide_page()
    wanted = stored_with('250,0,0,1,0,6,-1,0,0,')
    game.expect_stored(wanted, 'after a game')
    game.session.reload()
    game.field = wait_until('the title screen again', lambda: Field.find(game.shot()), 120)
    game.session.evaluate(f'localStorage.removeItem({STORAGE_KEY!r})')
    game.hide_page()
    game.expect_stored(wanted, 'after a reload')


def test_german(game):
    """German as the browser's language gives the game in German: its menus (the screenshot
    shows them) and its help page, which opens in a new tab."""
    if game.session.evaluate('navigator.languages[0]') != 'de-DE':
        raise Failure('the browser does not say German comes first')
    game.start()
    game.shot('web-07-german')
    before = game.shot()
    game.key('F1')
    # The question box over the middle of the field; Enter takes its default button, OK.
    field = game.field

    def box_shown():
        image = game.shot()
        return sum(field.pixel(image, x, y) != field.pixel(before, x, y)
                   for y in range(120, 200, 4) for x in range(100, 284, 4)) > 200
    wait_until('the help question', box_shown)
    game.shot('web-08-german-help-question')
    game.key('Enter')
    opened = wait_until('a new tab', lambda: game.session.evaluate('window.__opened'))
    if not opened[0].endswith('Help/index.de.html'):
        raise Failure(f'the help page opened is {opened[0]}, not the German one')


PAGE_BACKGROUND = (31, 42, 31)


def menu_bar(field, image):
    """The captions of the game's menu bar as shown: its first 22 game pixels down from the top
    of the game's window (which stands right above the field; the bar is taller in some
    languages), as a list of colours."""
    top = field.top
    while top > 0 and image.getpixel((field.left + 1, top - 1)) != PAGE_BACKGROUND:
        top -= 1
    return [image.getpixel((field.left + x, top + y))
            for y in range(22 * field.scale) for x in range(384 * field.scale)]


def test_language_late(game):
    """A language chosen in the game, whose files the page fetches only then (an English
    browser starts without them), is shown once they arrive, as a start in it shows it; while
    they are on their way the game goes on in English. Japanese has a taller menu bar: the
    page fits the canvas and its scale to the taller window, and the whole field stays in view,
    where a start in Japanese puts it."""
    session = game.session
    devtools = session.devtools
    # One device pixel taller than the English window at 2x (384 x 344 game pixels): the
    # Japanese window fits at 1x only, and the page has to choose its scale again.
    devtools.call('Emulation.setDeviceMetricsOverride', width=1000, height=2 * 344 + 1,
                  deviceScaleFactor=1, mobile=False)
    game.start()
    if game.field.scale != 2:
        raise Failure(f'the English game is shown at {game.field.scale}x, not 2x')
    english = menu_bar(game.field, game.shot())
    requested = lambda: [e['request']['url'] for e in devtools.events_named(
        'Network.requestWillBeSent')]
    if any('platterdash_ja' in url for url in requested()):
        raise Failure('an English browser fetched the Japanese translation before it was chosen')
    # Help > Language...: the chooser, with every language's name in its own script.
    before = game.open_language_chooser()
    game.shot('web-12-language-chooser')
    # The translation is held on its way until the game has been seen going on without it.
    devtools.call('Fetch.enable', patterns=[{'urlPattern': '*platterdash_ja.qm'}])
    # The rows: the system's language, English, then the shipped ones; Japanese is third from
    # the end.
    for key, code in (('End', 'End'), ('ArrowUp', 'ArrowUp'), ('ArrowUp', 'ArrowUp')):
        session.key(key, code=code, key_code={'End': 35, 'ArrowUp': 38}[key])
    game.key('Enter')
    paused = wait_until('the Japanese translation to be asked for',
                        lambda: devtools.events_named('Fetch.requestPaused'))
    wait_dialog_closed(game, before)
    game.ready()
    if menu_bar(game.field, game.shot()) != english:
        raise Failure('the menu bar changed before the translation came')
    devtools.call('Fetch.continueRequest', requestId=paused[0]['requestId'])
    devtools.call('Fetch.disable')

    def settled():
        """The menu bar, in another language than English, and the place of the whole field
        below it (none of it cut off), the same in two screenshots in a row."""
        seen = []
        for image in (game.shot(), game.shot()):
            field = Field.find(image)
            if not field:
                return None
            seen.append((menu_bar(field, image), (field.left, field.top, field.scale)))
        return seen[0] == seen[1] and seen[0][0] != english and seen[0]

    def wait_settled(what):
        Field.last_mismatch = None
        try:
            return wait_until(what, settled)
        except Failure as failure:
            raise Failure(f'{failure} (the green seen last: {Field.last_mismatch})') from None
    late_bar, late_place = wait_settled('the menu bar in Japanese over the whole field')
    game.shot('web-13-language-late')
    # A start in Japanese, as the stored choice asks: the page fetches its files first.
    session.reload()
    game.field = wait_until('the title screen in Japanese', lambda: Field.find(game.shot()), 120)
    started_bar, started_place = wait_settled('the menu bar in Japanese at the start')
    game.shot('web-14-language-start')
    if started_bar != late_bar:
        raise Failure('the language chosen late is drawn otherwise than at a start in it')
    if started_place != late_place:
        raise Failure(f'the field (left, top, scale) stands at {late_place} once the language '
                      f'is chosen, at {started_place} at a start in it')


def wave_frames(path):
    with wave.open(str(path)) as cue:
        return cue.getnframes(), cue.getframerate()


def test_cues(game, deploy):
    """The cues reach Web Audio from the first click on: the page hands the browser the Score
    cue when a dish is taken and the GameOver cue when the game ends, each the whole wave file,
    not silent, to a context that is running. (A headless browser has no loudspeaker: what the
    test cannot hear is the device's output.)"""
    game.start(settings_text(QUIET_TABLE))
    # No key before: the first gesture is the click that gets the game ready.
    game.ready(by_click=True)
    game.play()
    game.take_dish()
    game.leave_field()
    cues = wait_until('two cues', lambda: (lambda c: len(c) >= 2 and c)(
        game.session.evaluate('window.__cues')))
    expected = {name: wave_frames(pathlib.Path(deploy) / 'Sound' / f'{name}.wav')
                for name in ('Score', 'GameOver')}
    for cue, name in zip(cues, ('Score', 'GameOver')):
        frames, rate = expected[name]
        if (cue['frames'], cue['rate']) != (frames, rate):
            raise Failure(f'the {name} cue played {cue["frames"]} frames at {cue["rate"]} Hz, '
                          f'not {frames} at {rate}')
        if cue['state'] != 'running' or cue['peak'] < 0.05:
            raise Failure(f'the {name} cue went to a {cue["state"]} context, peak {cue["peak"]}')
    # The context renders: its clock passes the end of the last cue.
    end = cues[-1]['at'] + expected['GameOver'][0] / expected['GameOver'][1]
    wait_until('the audio clock to pass the last cue',
               lambda: game.session.evaluate('window.__audioContext.currentTime') > end, 30)


def check_fit(session, name, field, image):
    """Fails unless the whole field is in view in `image`, each game pixel a square of one
    colour (the title's words have sharp edges), and the page has nothing to scroll, which a
    finger on a phone would drag the game aside with."""
    overflow = session.evaluate('(e => [e.scrollWidth - innerWidth, e.scrollHeight - innerHeight])'
                                '(document.scrollingElement)')
    if max(overflow) > 0:
        raise Failure(f'on a {name} the page scrolls {overflow[0]} x {overflow[1]} CSS pixels')
    right = field.left + 384 * field.scale
    bottom = field.top + 320 * field.scale
    if right > image.size[0] or bottom > image.size[1]:
        raise Failure(f'on a {name} the field reaches {right} x {bottom}, past the window')
    for y in range(145, 175):
        for x in range(140, 244):
            block = {image.getpixel((field.left + x * field.scale + i,
                                     field.top + y * field.scale + j))
                     for i in range(field.scale) for j in range(field.scale)}
            if len(block) != 1:
                raise Failure(f'on a {name} game pixel ({x}, {y}) is not one colour: {block}')


def test_fit(game):
    """The page shows a loading bar while it downloads, then fits the game into a phone's
    window and a desktop browser's at a whole number of device pixels a game pixel, all of the
    field in view, and again at the largest scale that fits when the phone is turned."""
    session = game.session
    devtools = session.devtools
    # A slow line, so that the bar is seen between its ends: 2 MB/s. Every value the bar takes
    # is recorded by the page's own observer.
    devtools.call('Network.emulateNetworkConditions', offline=False, latency=20,
                  downloadThroughput=2_000_000, uploadThroughput=1_000_000)
    devtools.call('Page.addScriptToEvaluateOnNewDocument', source=PROGRESS_SCRIPT)
    session.open()
    shown = wait_until('the loading bar to move', lambda: [
        v for v in session.evaluate('window.__progress') if 0 < v < 100])
    if session.evaluate("document.body.className") == '':
        session.screenshot('web-00-loading')
    wait_until('the download to end', lambda: 100 in session.evaluate('window.__progress'), 120)
    values = session.evaluate('window.__progress')
    steps = sorted(set(values))
    if values != sorted(values) or len([v for v in steps if 0 < v < 100]) < 3 or not shown:
        raise Failure(f'the loading bar went through {steps}, not onwards from 0 to 100')
    devtools.call('Network.emulateNetworkConditions', offline=False, latency=0,
                  downloadThroughput=-1, uploadThroughput=-1)
    desktop = wait_until('the title screen', lambda: Field.find(game.shot()), 120)
    if desktop.scale != 2:
        raise Failure(f'a 1000 x 800 window shows the game at {desktop.scale}x, not 2x')

    def resize(width, height, ratio, mobile):
        devtools.call('Emulation.setDeviceMetricsOverride', width=width, height=height,
                      deviceScaleFactor=ratio, mobile=mobile)

    for name, (width, height, ratio) in (('phone', (360, 740, 3)), ('desktop', (1000, 800, 1))):
        resize(width, height, ratio, name == 'phone')
        session.reload()
        field = wait_until(f'the title screen on a {name}', lambda: Field.find(game.shot()), 120)
        check_fit(session, name, field, game.shot(f'web-09-fit-{name}'))
    # A phone held across at the start (3x fits its 1080 device pixels down), then turned
    # upright, where 3x is wider than its 1080 device pixels across: 2x, without a reload.
    resize(740, 360, 3, True)
    session.reload()
    across = wait_until('the title screen on a phone held across', lambda: Field.find(game.shot()),
                        120)
    if across.scale != 3:
        raise Failure(f'a phone held across shows the game at {across.scale}x, not 3x')
    resize(360, 740, 3, True)
    Field.last_mismatch = None
    try:
        upright = wait_until('the game fitted to the phone turned upright', lambda: (
            lambda f: f if f and f.scale == 2 else None)(Field.find(game.shot())))
    except Failure as failure:
        raise Failure(f'{failure} (the green seen last: {Field.last_mismatch})') from None
    check_fit(session, 'phone turned upright', upright, game.shot('web-09-fit-phone-turned'))


TESTS = {'fit': test_fit, 'play': test_play, 'storage': test_storage,
         'storage_tabs': test_storage_tabs, 'storage_refused': test_storage_refused,
         'storage_bytes': test_storage_bytes, 'german': test_german, 'value_dialog': test_value_dialog,
         'cues': test_cues, 'touch': test_touch, 'language_late': test_language_late}


def main():
    name, deploy, screens = sys.argv[1], sys.argv[2], sys.argv[3]
    languages = 'de-DE,de' if name == 'german' else 'en-US,en'
    session = Session(deploy, screens, languages=languages, init_script=INIT_SCRIPT)

    def test():
        game = Game(session)
        if name == 'cues':
            TESTS[name](game, deploy)
        else:
            TESTS[name](game)
    return run_test(session, name, test)


if __name__ == '__main__':
    sys.exit(main())
