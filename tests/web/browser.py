"""Drives the page in Debian's headless Chromium through the DevTools protocol, in real time:
a static server on the loopback address for the page's folder, a browser with a profile of its
own in a temporary folder, and a small client of the protocol over a WebSocket
(python3-websocket). Everything started here is stopped, and the temporary folder removed, when
the `Session` closes, also after a failure.

The page is found and read as a player sees it: screenshots (decoded with PIL), the pointer and
keys sent as trusted input events, the browser's console and uncaught exceptions collected from
the start, which every test checks at its end.
"""
import base64
import contextlib
import functools
import http.server
import importlib.util
import io
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import websocket
from PIL import Image

# The browser window's inner size, CSS pixels. The page draws the game at the largest whole
# number of pixels a game pixel that fits: two here.
VIEWPORT = (1000, 800)


class Failure(Exception):
    pass


def wait_until(what, condition, timeout=20.0, every=0.05):
    """Polls `condition` until it returns something true, which is returned; fails after
    `timeout` seconds, naming `what`."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f'timed out after {timeout:.0f} s waiting for {what}')
        time.sleep(every)


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def end_headers(self):
        # Every visit loads the page as it is on disk.
        self.send_header('Cache-Control', 'no-store')
        super().end_headers()


class _Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A page left or reloaded while it downloads closes its connections: not a fault.
        if not isinstance(sys.exc_info()[1], (ConnectionResetError, BrokenPipeError)):
            super().handle_error(request, client_address)


class Server:
    """The page's folder over HTTP on 127.0.0.1, at a port the system chooses."""

    def __init__(self, folder):
        handler = functools.partial(_QuietHandler, directory=str(folder))
        self.httpd = _Server(('127.0.0.1', 0), handler)
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()
        self.origin = f'http://127.0.0.1:{self.httpd.server_address[1]}'

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()
        self.thread.join()


class ProjectServer:
    """The page's folder served by the project's own server (tools/web/serve.py: precompressed
    files, caching headers) on 127.0.0.1, at a port the system chooses or at `port`. It may be
    stopped, as a host goes away, and started again at the same address, and its folder
    changed while it runs, as a host puts up the page's next version."""

    def __init__(self, folder, port=0):
        path = pathlib.Path(__file__).resolve().parents[2] / 'tools' / 'web' / 'serve.py'
        spec = importlib.util.spec_from_file_location('platterdash_serve', path)
        self.serve = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(self.serve)
        self.folder = pathlib.Path(folder)
        self.httpd = None
        self.port = port
        self.start()
        self.origin = f'http://127.0.0.1:{self.port}'

    def start(self):
        self.httpd = self.serve.make_server(self.folder, '127.0.0.1', self.port)
        self.port = self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def serve_folder(self, folder):
        self.folder = pathlib.Path(folder)
        if self.httpd:
            self.httpd.folder = self.folder

    def close(self):
        if self.httpd:
            self.httpd.shutdown()
            self.httpd.server_close()
            self.thread.join()
            self.httpd = None


class DevTools:
    """One page target's protocol connection: calls with answers, and every event kept."""

    def __init__(self, url):
        self.socket = websocket.create_connection(url, suppress_origin=True, timeout=60)
        self.next_id = 0
        self.answers = {}
        self.events = []
        self.lock = threading.Condition()
        self.closed = False
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        while True:
            try:
                message = json.loads(self.socket.recv())
            except Exception:  # the connection ended
                with self.lock:
                    self.closed = True
                    self.lock.notify_all()
                return
            with self.lock:
                if 'id' in message:
                    self.answers[message['id']] = message
                else:
                    self.events.append(message)
                self.lock.notify_all()

    def call(self, method, timeout=60.0, **params):
        with self.lock:
            self.next_id += 1
            ident = self.next_id
        self.socket.send(json.dumps({'id': ident, 'method': method, 'params': params}))
        deadline = time.monotonic() + timeout
        with self.lock:
            while ident not in self.answers:
                if self.closed:
                    raise Failure(f'{method}: the browser went away')
                left = deadline - time.monotonic()
                if left <= 0:
                    raise Failure(f'{method}: no answer in {timeout:.0f} s')
                self.lock.wait(left)
            answer = self.answers.pop(ident)
        if 'error' in answer:
            raise Failure(f"{method}: {answer['error']}")
        return answer.get('result', {})

    def events_named(self, method):
        with self.lock:
            return [e['params'] for e in self.events if e['method'] == method]

    def close(self):
        with contextlib.suppress(Exception):
            self.socket.close()
        self.reader.join(5)


class Session:
    """A browser showing the page. `languages` is the browser's language list (Accept-Language
    form, 'de-DE,de'); `init_script` runs in every document before the page's own scripts."""

    # What serves the page's folder: a plain static server, or ProjectServer.
    server_class = Server

    def __init__(self, deploy, screens, languages='en-US,en', init_script=None):
        self.deploy = pathlib.Path(deploy)
        self.screens = pathlib.Path(screens)
        self.screens.mkdir(parents=True, exist_ok=True)
        self.work = pathlib.Path(tempfile.mkdtemp(prefix='platterdash-web-'))
        self.server = None
        self.browser = None
        self.devtools = None
        try:
            self._start(languages, init_script)
        except BaseException:
            self.close()
            raise

    def _start(self, languages, init_script):
        self.server = self.server_class(self.deploy)
        chromium = shutil.which('chromium')
        if not chromium:
            raise Failure('chromium is missing (tools/setup-deps.sh test installs it)')
        profile = self.work / 'profile'
        arguments = [
            chromium, '--headless=new', f'--user-data-dir={profile}',
            '--remote-debugging-port=0', '--remote-debugging-address=127.0.0.1',
            f'--window-size={VIEWPORT[0]},{VIEWPORT[1]}', '--force-device-scale-factor=1',
            # WebGL in software: the page's canvas is drawn with it.
            '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
            f'--lang={languages.split(",")[0]}', f'--accept-lang={languages}',
            '--no-first-run', '--no-default-browser-check', '--disable-extensions',
            '--disable-background-networking', '--disable-component-update', '--mute-audio',
            'about:blank']
        # Chromium's sandbox refuses to run as root.
        if os.geteuid() == 0:
            arguments.insert(1, '--no-sandbox')
        self.browser_log = open(self.work / 'chromium.log', 'wb')
        # Chromium's own scratch folders (org.chromium.Chromium.*) go into the test's folder,
        # removed with it, not into /tmp.
        environment = dict(os.environ, TMPDIR=str(self.work))
        self.browser = subprocess.Popen(arguments, stdin=subprocess.DEVNULL,
                                        stdout=self.browser_log, stderr=subprocess.STDOUT,
                                        start_new_session=True, env=environment)
        port_file = profile / 'DevToolsActivePort'
        wait_until('the browser to start', lambda: port_file.is_file()
                   and len(port_file.read_text().split('\n')) >= 2, timeout=60)
        self.port = int(port_file.read_text().split('\n')[0])
        self.devtools = DevTools(self._page_socket(lambda page: True))
        self._prepare(languages, init_script)

    def _page_socket(self, wanted):
        """The protocol address of the first page target for which `wanted` holds."""
        pages = json.load(urllib.request.urlopen(f'http://127.0.0.1:{self.port}/json/list',
                                                 timeout=30))
        return next(p for p in pages if p['type'] == 'page' and wanted(p))['webSocketDebuggerUrl']

    def _prepare(self, languages, init_script):
        """Sets up the tab of self.devtools: its events, its focus, its window's size, its
        languages and the script run in each of its documents."""
        self.languages, self.init_script = languages, init_script
        for domain in ('Page', 'Runtime', 'Log'):
            self.devtools.call(f'{domain}.enable')
        self.devtools.call('Network.enable')
        # The page keeps the focus as a player's tab in front does: a headless browser's window
        # has none of its own, and the game ends a running game when it loses it.
        self.devtools.call('Emulation.setFocusEmulationEnabled', enabled=True)
        # The window's inner size exactly (a headless window's own leaves room for a frame).
        self.devtools.call('Emulation.setDeviceMetricsOverride', width=VIEWPORT[0],
                           height=VIEWPORT[1], deviceScaleFactor=1, mobile=False)
        self.devtools.call('Emulation.setUserAgentOverride',
                           userAgent=self.evaluate('navigator.userAgent'),
                           acceptLanguage=languages)
        if init_script:
            self.devtools.call('Page.addScriptToEvaluateOnNewDocument', source=init_script)

    def new_tab(self):
        """A second tab of this browser in a window of its own, so that both are shown at once,
        set up as this one; a Session whose close() closes only that tab."""
        target = self.devtools.call('Target.createTarget', url='about:blank',
                                    newWindow=True)['targetId']
        tab = object.__new__(Tab)
        tab.deploy, tab.screens, tab.work, tab.server, tab.port = (
            self.deploy, self.screens, self.work, self.server, self.port)
        tab.browser, tab.target, tab.opener = None, target, self
        tab.devtools = DevTools(self._page_socket(lambda page: page['id'] == target))
        tab._prepare(self.languages, self.init_script)
        return tab

    # --- The page.

    def open(self, path='Platterdash.html'):
        """Loads `path` of the page's folder and waits for its load event."""
        self.navigate(f'{self.server.origin}/{path}')

    def navigate(self, url):
        before = len(self.devtools.events_named('Page.loadEventFired'))
        self.devtools.call('Page.navigate', url=url)
        wait_until(f'{url} to load',
                   lambda: len(self.devtools.events_named('Page.loadEventFired')) > before, 60)

    def reload(self):
        before = len(self.devtools.events_named('Page.loadEventFired'))
        self.devtools.call('Page.reload', ignoreCache=True)
        wait_until('the page to load again',
                   lambda: len(self.devtools.events_named('Page.loadEventFired')) > before, 60)

    def evaluate(self, expression):
        result = self.devtools.call('Runtime.evaluate', expression=expression,
                                    returnByValue=True, awaitPromise=True)
        if 'exceptionDetails' in result:
            raise Failure(f'{expression}: {result["exceptionDetails"]}')
        return result['result'].get('value')

    def screenshot(self, name=None):
        """The page as shown now, as an RGB image; kept in the screens folder under `name`."""
        data = self.devtools.call('Page.captureScreenshot', format='png')['data']
        png = base64.b64decode(data)
        if name:
            (self.screens / f'{name}.png').write_bytes(png)
        return Image.open(io.BytesIO(png)).convert('RGB')

    def throttle(self, megabits=None, latency_ms=0, offline=False):
        """The page's network as a link of `megabits` a second each way (None: as fast as it
        goes) with `latency_ms` more for each request, or none at all (`offline`)."""
        rate = -1 if megabits is None else megabits * 1e6 / 8
        self.devtools.call('Network.emulateNetworkConditions', offline=offline,
                           latency=latency_ms, downloadThroughput=rate, uploadThroughput=rate)

    # --- Input, at CSS pixels of the page.

    def move(self, x, y):
        self.devtools.call('Input.dispatchMouseEvent', type='mouseMoved', x=x, y=y)

    def click(self, x, y, button='left'):
        self.move(x, y)
        held = {'left': 1, 'right': 2, 'middle': 4}[button]
        for kind, buttons in (('mousePressed', held), ('mouseReleased', 0)):
            self.devtools.call('Input.dispatchMouseEvent', type=kind, x=x, y=y,
                               button=button, buttons=buttons, clickCount=1)

    def tap(self, x, y):
        """A finger put down at (x, y) and lifted, on a touch screen (touch_screen first)."""
        self.devtools.call('Input.dispatchTouchEvent', type='touchStart',
                           touchPoints=[{'x': x, 'y': y}])
        self.devtools.call('Input.dispatchTouchEvent', type='touchEnd', touchPoints=[])

    def touch_screen(self):
        """Makes the page see a touch screen, as on a phone or tablet."""
        self.devtools.call('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=1)

    def key(self, key, code=None, key_code=None, text=None, modifiers=0):
        """Presses and releases a key: `key` as the DOM names it ('Enter', 'a', 'F4')."""
        base = {'key': key, 'code': code or key, 'modifiers': modifiers}
        if key_code is not None:
            base['windowsVirtualKeyCode'] = key_code
        down = dict(base, type='keyDown' if text else 'rawKeyDown')
        if text:
            down['text'] = text
        self.devtools.call('Input.dispatchKeyEvent', **down)
        self.devtools.call('Input.dispatchKeyEvent', **dict(base, type='keyUp'))

    def type_text(self, text):
        for character in text:
            code = f'Digit{character}' if character.isdigit() else f'Key{character.upper()}'
            self.key(character, code=code, key_code=ord(character.upper()), text=character)

    # --- What went wrong in the browser.

    def console_errors(self):
        """Every error the console showed, and every uncaught exception, since the start."""
        errors = []
        for call in self.devtools.events_named('Runtime.consoleAPICalled'):
            if call['type'] in ('error', 'assert'):
                errors.append(' '.join(str(a.get('value', a.get('description', '')))
                                       for a in call['args']))
        for thrown in self.devtools.events_named('Runtime.exceptionThrown'):
            details = thrown['exceptionDetails']
            errors.append(details.get('exception', {}).get('description', details.get('text')))
        for entry in self.devtools.events_named('Log.entryAdded'):
            if entry['entry']['level'] == 'error':
                errors.append(f"{entry['entry'].get('url', '')}: {entry['entry']['text']}")
        return errors

    def console_messages(self):
        return [' '.join(str(a.get('value', '')) for a in call['args'])
                for call in self.devtools.events_named('Runtime.consoleAPICalled')]

    def close(self):
        if self.devtools:
            self.devtools.close()
        if self.browser:
            with contextlib.suppress(ProcessLookupError):
                os.killpg(self.browser.pid, 15)
            try:
                self.browser.wait(20)
            except subprocess.TimeoutExpired:
                os.killpg(self.browser.pid, 9)
                self.browser.wait()
            self.browser_log.close()
        if self.server:
            self.server.close()
        shutil.rmtree(self.work, ignore_errors=True)


class Tab(Session):
    """A further tab of a Session's browser (Session.new_tab)."""

    def close(self):
        """Closes the tab as a player does, running its page's beforeunload handlers, and waits
        until it is gone."""
        self.devtools.call('Page.close')
        wait_until('the tab to close', lambda: self.target not in [
            t['targetId'] for t in self.opener.devtools.call('Target.getTargets')['targetInfos']])
        self.devtools.close()


def run_test(session, name, test, expected_error=lambda error: False):
    """Runs `test` (a callable) on `session`, then fails on any error the browser's console
    showed from the start that `expected_error` does not expect; prints PASS or FAIL with the
    console's last messages, keeps a screenshot of a failure, and closes the session. The
    process's exit status: 0 when it passed."""
    try:
        test()
        errors = [error for error in session.console_errors() if not expected_error(error)]
        if errors:
            raise Failure('the browser\'s console showed errors:\n  ' + '\n  '.join(errors))
    except Failure as failure:
        session.screenshot(f'web-failed-{name}')
        print(f'FAIL {name}: {failure}')
        print('console:\n  ' + '\n  '.join(session.console_messages()[-40:]))
        return 1
    finally:
        session.close()
    print(f'PASS {name}')
    return 0
