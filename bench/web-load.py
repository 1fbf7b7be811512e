#!/usr/bin/python3
"""The page's first load, as a new player meets it (run by hand, never by the test command):
a fresh browser profile each run, the network throttled through DevTools to a link of a given
speed and latency, the page served by the project's own server (tools/web/serve.py, which
serves a file's precompressed forms where the folder has them). Measured for each folder and
link: the seconds from asking for the page to the first screenshot that shows the title's
field, and the bytes on the wire (encoded, as the network carried them) by then.

Usage: bench/web-load.py [NAME=]FOLDER...   (RUNS=3, LINKS="loopback 10/40 1.6/150", VISIT=first)
A link is MEGABITS/LATENCY_MS, or loopback (not throttled). A folder is a page's folder as the
build writes it (build-web/deploy); one without NAME.br and NAME.gz files is served
uncompressed. VISIT=second measures the visit after a first one (at full speed) whose service
worker has kept every file, through the same throttled link.
"""
import os
import pathlib
import shutil
import statistics
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / 'tests' / 'web'))
from browser import Failure, ProjectServer, Session, wait_until  # noqa: E402
from page_tests import BASE_GREEN, Field  # noqa: E402

GREEN = bytes(BASE_GREEN)


class ServedSession(Session):
    server_class = ProjectServer


def wire_bytes(devtools):
    """Bytes the network carried for the page so far: finished requests' encoded lengths, and
    what has come of the others."""
    finished = {e['requestId']: e['encodedDataLength']
                for e in devtools.events_named('Network.loadingFinished')}
    coming = {}
    for event in devtools.events_named('Network.dataReceived'):
        if event['requestId'] not in finished:
            coming[event['requestId']] = coming.get(event['requestId'], 0) + \
                event['encodedDataLength']
    return sum(finished.values()) + sum(coming.values())


def shown(session):
    try:
        image = session.screenshot()
    except Failure:
        return None
    return GREEN in image.tobytes() and Field.find(image)


def kept(session):
    """Whether the service worker keeps as many files as it lists."""
    return session.evaluate("""(async () => {
      const names = await caches.keys();
      if (names.length !== 1) return false;
      const files = (await (await caches.open(names[0])).keys()).length;
      const worker = await (await fetch('service-worker.js')).text();
      return files === JSON.parse(/const files = (.*);/.exec(worker)[1]).length;
    })()""")


def first_load(folder, link, work, visit):
    """One visit: (seconds to the title's first frame, bytes on the wire by then)."""
    session = ServedSession(folder, work / 'screens')
    try:
        page = f'{session.server.origin}/Platterdash.html'
        if visit == 'second':
            session.navigate(page)
            wait_until('the first frame', lambda: shown(session), 300)
            wait_until('the service worker to keep every file', lambda: kept(session), 120)
            session.navigate('about:blank')
            with session.devtools.lock:
                session.devtools.events.clear()
        if link != 'loopback':
            megabits, latency = (float(n) for n in link.split('/'))
            session.throttle(megabits, latency)
        begin = time.monotonic()
        session.devtools.call('Page.navigate', url=page)
        wait_until('the first frame', lambda: shown(session), 300, every=0.02)
        seconds = time.monotonic() - begin
        return seconds, wire_bytes(session.devtools)
    finally:
        session.close()


def main():
    runs = int(os.environ.get('RUNS', '3'))
    links = os.environ.get('LINKS', 'loopback 10/40 1.6/150').split()
    visit = os.environ.get('VISIT', 'first')
    folders = []
    for argument in sys.argv[1:]:
        name, _, path = argument.rpartition('=')
        folders.append((name or argument, pathlib.Path(path).resolve()))
    work = pathlib.Path(tempfile.mkdtemp(prefix='platterdash-bench-'))
    try:
        print(f'{visit} visit, first frame: median (min to max) s over runs; MB on the wire by '
              'then (median)')
        for link in links:
            for name, folder in folders:
                results = [first_load(folder, link, work, visit) for _ in range(runs)]
                times = [seconds for seconds, _ in results]
                sizes = [size for _, size in results]
                print(f'  {link:>9}  {name:30} {statistics.median(times):6.2f} s '
                      f'({min(times):.2f} to {max(times):.2f})  '
                      f'{statistics.median(sizes) / 1e6:6.2f} MB', flush=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    main()
