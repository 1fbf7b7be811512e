#!/usr/bin/python3
"""Figures of the game as a web page, in Debian's headless Chromium (run by hand, never by the
test command):

  size    what a player downloads: every file the page may load, raw and gzip-compressed (level
          6, what web servers use by default, and 9), and what it loads before the first frame
          in an English browser;
  start   the time from asking the browser for the page to the first screenshot that shows the
          title's field, against BareWindow (bench/BareWindow.cpp) built the same way and loaded
          through the same page; RUNS alternating pairs (default 7), medians and the ratio;
  pacing  the gaps between steps of the game's pacing on the browser's loop at Speed 100 and
          10 (bench/WebPacing.cpp, the main window's pacing call as it makes it).

Build first:
  tools/web/build.sh -DPLATTERDASH_BENCH=ON && cmake --build build-web --target BareWindow WebPacing
Usage: bench/web-figures.py [BUILD_WEB_FOLDER]   (ONLY="size start pacing", RUNS=7)
"""
import gzip
import json
import os
import pathlib
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / 'tests' / 'web'))
from browser import Failure, Session, wait_until  # noqa: E402
from page_tests import BASE_GREEN, Field  # noqa: E402

WINDOW = '384x344'
GREEN = bytes(BASE_GREEN)


def page_names(deploy):
    """The page, the program's two files (named for their contents) and the icon."""
    page = (deploy / 'Platterdash.html').read_text(encoding='utf-8')
    program = json.loads(re.search(r'const program = (.*);', page).group(1))
    return ['Platterdash.html', program['js'], program['wasm'], 'Platterdash.svg']


def page_files(deploy):
    """Every file the page may fetch: the page, the program, the icon and the files the program
    reads (its cues, translations, fonts and help pages)."""
    return [deploy / name for name in page_names(deploy)] + [
        path for pattern in ('Sound/*.wav', 'translations/*.qm', 'fonts/*.otf', 'Help/*.html')
        for path in sorted(deploy.glob(pattern))]


def first_files(deploy):
    """What the page fetches before the program starts in a browser whose language is
    English: the page, the program, the icon and the files every start needs."""
    page = (deploy / 'Platterdash.html').read_text(encoding='utf-8')
    common = json.loads(re.search(r'const common = (.*);', page).group(1))
    return [deploy / name for name in page_names(deploy)] + [deploy / path for path in common]


def sizes(path):
    data = path.read_bytes()
    return [len(data), len(gzip.compress(data, 6)), len(gzip.compress(data, 9))]


def size(deploy):
    groups = {}
    total = [0, 0, 0]
    for path in page_files(deploy):
        row = sizes(path)
        name = path.relative_to(deploy).as_posix()
        group = name.split('/')[0] + '/' if '/' in name else name
        groups[group] = [a + b for a, b in zip(groups.get(group, [0, 0, 0]), row)]
        total = [a + b for a, b in zip(total, row)]
    first = [0, 0, 0]
    for path in first_files(deploy):
        first = [a + b for a, b in zip(first, sizes(path))]
    print('Download: bytes raw, gzip -6, gzip -9')
    for group, row in groups.items():
        print(f'  {group:36} {row[0]:>10,} {row[1]:>10,} {row[2]:>10,}')
    print(f'  {"all":36} {total[0]:>10,} {total[1]:>10,} {total[2]:>10,}'
          f'   ({total[1] / 1e6:.2f} MB compressed)')
    print(f'  {"before the first frame":36} {first[0]:>10,} {first[1]:>10,} {first[2]:>10,}'
          f'   ({first[1] / 1e6:.2f} MB compressed; an English browser)')


def program_page(build, program, work):
    """A page folder for `program` alone, through the game's own page template."""
    folder = work / program
    folder.mkdir()
    for suffix in ('.js', '.wasm'):
        shutil.copy(build / f'{program}{suffix}', folder)
    subprocess.run(['/usr/bin/python3', str(ROOT / 'tools/web/make-page.py'),
                    str(ROOT / 'packaging/web/Platterdash.html.in'), str(folder), WINDOW,
                    program], check=True)
    return folder


def first_frame(session, page):
    """Seconds from asking for the page to the first screenshot that shows the field."""
    session.navigate('about:blank')
    begin = time.monotonic()
    session.devtools.call('Page.navigate', url=f'{session.server.origin}/{page}')
    def shown():
        try:
            image = session.screenshot()
        except Failure:  # the new page is not attached yet
            return None
        # Looking for the field takes longer than a screenshot: only once its green shows.
        return GREEN in image.tobytes() and Field.find(image)
    wait_until('the first frame', shown, 120, every=0.01)
    return time.monotonic() - begin


def start(build, runs):
    deploy = build / 'deploy'
    work = pathlib.Path(tempfile.mkdtemp(prefix='platterdash-bench-'))
    try:
        bare = program_page(build, 'BareWindow', work)
        # One folder served: the game's page and the bare one side by side.
        served = work / 'served'
        shutil.copytree(deploy, served)
        for path in bare.glob('BareWindow.*'):
            shutil.copy(path, served)
        session = Session(served, work / 'screens')
        try:
            # One of each first, so that the browser's own start is not counted.
            first_frame(session, 'Platterdash.html')
            first_frame(session, 'BareWindow.html')
            game, plain = [], []
            for _ in range(runs):
                game.append(first_frame(session, 'Platterdash.html'))
                plain.append(first_frame(session, 'BareWindow.html'))
        finally:
            session.close()
        ratios = [g / b for g, b in zip(game, plain)]
        print(f'First frame, {runs} alternating pairs (s): game median '
              f'{statistics.median(game):.2f} (min {min(game):.2f}, max {max(game):.2f}), '
              f'bare window median {statistics.median(plain):.2f} '
              f'(min {min(plain):.2f}, max {max(plain):.2f}); ratio within pairs median '
              f'{statistics.median(ratios):.2f}')
    finally:
        shutil.rmtree(work, ignore_errors=True)


def pacing(build):
    work = pathlib.Path(tempfile.mkdtemp(prefix='platterdash-bench-'))
    try:
        folder = program_page(build, 'WebPacing', work)
        session = Session(folder, work / 'screens')
        try:
            session.open('WebPacing.html')
            wait_until('the pacing runs', lambda: 'pacing done' in session.console_messages(),
                       180, every=0.5)
            for line in session.console_messages():
                if line.startswith('pacing speed'):
                    print(line)
            errors = session.console_errors()
            if errors:
                print('console errors:', errors)
        finally:
            session.close()
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ROOT / 'build-web').resolve()
    only = os.environ.get('ONLY', 'size start pacing').split()
    if 'size' in only:
        size(build / 'deploy')
    if 'start' in only:
        start(build, int(os.environ.get('RUNS', '7')))
    if 'pacing' in only:
        pacing(build)


if __name__ == '__main__':
    main()
