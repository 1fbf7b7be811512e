#!/usr/bin/python3
"""The page kept by the browser: served by the project's own server (tools/web/serve.py), it
installs as an app, and once a visit has shown it, the next one plays with the server gone, in
any language, and a new version the server puts up replaces what was kept, the settings
untouched. Each test starts a browser of its own on a fresh profile and ends by checking that
the console showed no error, with the server there or gone, from the first byte to the last.

Usage: offline_tests.py TEST DEPLOY_FOLDER SCREENS_FOLDER
Tests: offline, offline_language, update.
"""
import json
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

from browser import Failure, ProjectServer, Session, run_test, wait_until
from page_tests import INIT_SCRIPT, QUIET_TABLE, Field, Game, menu_bar, settings_text

ROOT = pathlib.Path(__file__).resolve().parents[2]

# What the page's kept files are, as the browser has them: each cache's name and how many
# files it holds, and whether a worker serves the page.
KEPT = r"""
(async () => {
  const kept = {};
  for (const name of await caches.keys())
    kept[name] = (await (await caches.open(name)).keys()).length;
  const registration = await navigator.serviceWorker.getRegistration();
  const workers = registration ? ['installing', 'waiting', 'active'].filter(
    (role) => registration[role]).map((role) => role + ' ' + registration[role].state) : [];
  return { kept, serving: !!navigator.serviceWorker.controller, workers };
})()
"""


class ServedSession(Session):
    server_class = ProjectServer


def worker_of(folder):
    """The version and the files the folder's service worker keeps."""
    text = (pathlib.Path(folder) / 'service-worker.js').read_text(encoding='utf-8')
    version = json.loads(re.search(r'const version = (.*);', text).group(1))
    files = json.loads(re.search(r'const files = (.*);', text).group(1))
    return version, files


def wait_kept(session, folder):
    """Waits until the browser keeps every file of the folder's version, and nothing else."""
    version, files = worker_of(folder)
    wanted = {f'platterdash-{version}': len(files)}
    try:
        return wait_until(f'the browser to keep the {len(files)} files of version {version}',
                          lambda: session.evaluate(KEPT)['kept'] == wanted, 60)
    except Failure:
        raise Failure(f'{session.evaluate(KEPT)} kept, not {wanted}') from None


def reopen(game):
    """Opens the page again as a player does (an ordinary navigation, which the service worker
    serves) and waits for the title; the field is found again."""
    game.session.open()
    game.field = wait_until('the title screen', lambda: Field.find(game.shot()), 120)


def play_one(game):
    """From the title: Ready, a game, one dish taken, as a player plays."""
    game.ready()
    game.play()
    game.take_dish()


def test_offline(game):
    """The page installs as an app; a visit once it has been shown plays with the server gone,
    the title first."""
    session = game.session
    game.start(settings_text(QUIET_TABLE))
    wait_kept(session, session.deploy)
    errors = session.devtools.call('Page.getInstallabilityErrors')['installabilityErrors']
    if errors:
        raise Failure(f'the browser would not install the page: {errors}')
    session.server.close()
    reopen(game)
    game.shot('web-offline-01-title')
    if not session.evaluate(KEPT)['serving']:
        raise Failure('the page came without its service worker')
    play_one(game)
    game.shot('web-offline-02-dish-taken')


def test_offline_language(game):
    """A language chosen with the server gone comes up, its help page is at hand, and the next
    start, also without the server, is in it."""
    session = game.session
    game.start()
    wait_kept(session, session.deploy)
    session.server.close()
    reopen(game)
    english = menu_bar(game.field, game.shot())
    # Help > Language...; the rows: the system's language, English, then Deutsch.
    game.open_language_chooser()
    for _ in range(2):
        session.key('ArrowDown', code='ArrowDown', key_code=40)
    game.key('Enter')

    def other_bar():
        """The menu bar, once it is another than the English one and the same twice in a row."""
        bars = [menu_bar(game.field, game.shot()) for _ in range(2)]
        return bars[0] == bars[1] and bars[0] != english and bars[0]
    german = wait_until('the menu bar in German', other_bar)
    game.shot('web-offline-03-german')
    # Its help page, which the game opens in a new tab, is kept too.
    shown = session.evaluate("fetch('Help/index.de.html').then((r) => r.text())")
    if '<html lang="de">' not in shown:
        raise Failure('the German help page is not kept')
    # The next start, in the language stored, with the server still gone.
    reopen(game)
    if menu_bar(game.field, game.shot()) != german:
        raise Failure('the next start without the server is not in German')


def changed_version(deploy, work):
    """A copy of the page's folder with one file changed, written again as the build writes it
    (the page, its service worker, the precompressed forms)."""
    folder = work / 'next'
    shutil.copytree(deploy, folder)
    with open(folder / 'Help' / 'index.html', 'a', encoding='utf-8') as page:
        page.write('<!-- the next version -->\n')
    for command in (['tools/web/make-page.py', 'packaging/web/Platterdash.html.in', folder,
                     '384x344'], ['tools/web/compress.py', folder]):
        subprocess.run(['/usr/bin/python3', ROOT / command[0], *command[1:]], check=True,
                       cwd=ROOT)
    if worker_of(folder)[0] == worker_of(deploy)[0]:
        raise Failure('the changed copy has the same version')
    return folder


def test_update(game):
    """A new version put up at the same address is taken on the next visit: the kept files are
    the new version's alone, which then plays without the server; the settings and the high
    score stored before stay as they were."""
    session = game.session
    work = pathlib.Path(tempfile.mkdtemp(prefix='platterdash-update-'))
    try:
        following = changed_version(session.deploy, work)
        # A high score of 7 reached before.
        game.start(settings_text('250,0,0,7,0,6,-1,0,0,'))
        wait_kept(session, session.deploy)
        game.hide_page()
        stored = game.stored_settings()
        if ',7,' not in stored:
            raise Failure(f'the first visit keeps {stored!r}')
        session.server.serve_folder(following)
        reopen(game)
        wait_kept(session, following)
        session.server.close()
        reopen(game)
        shown = session.evaluate("fetch('Help/index.html').then((r) => r.text())")
        if 'the next version' not in shown:
            raise Failure('without the server, the page shows the version before the update')
        if game.stored_settings() != stored:
            raise Failure(f'the update left {game.stored_settings()!r} of {stored!r}')
        play_one(game)
    finally:
        shutil.rmtree(work, ignore_errors=True)


TESTS = {'offline': test_offline, 'offline_language': test_offline_language,
         'update': test_update}


def main():
    name, deploy, screens = sys.argv[1], sys.argv[2], sys.argv[3]
    session = ServedSession(deploy, screens, init_script=INIT_SCRIPT)
    return run_test(session, name, lambda: TESTS[name](Game(session)))


if __name__ == '__main__':
    sys.exit(main())
