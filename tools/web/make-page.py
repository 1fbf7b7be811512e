#!/usr/bin/env python3
"""Writes the page, Platterdash.html, into the page's folder from its template, with the program
and the service worker beside it. The page holds the list of the files the program reads
(everything in Sound/, translations/ and fonts/, and the help pages), each with its size; which
of them every start needs (the play field's face) and which each language the game is
translated into needs (its translations, its help page and the Han face of its script); the
program's files and size for the loading bar, and the game window's size. The page fetches the
files of the first frame before the program starts, and any other one when the program first
asks for it.

The program's two files are given names that carry a hash of their contents
(Platterdash.0123456789abcdef.wasm), so that a browser may keep them for good; older ones are
removed. The service worker (service-worker.js, from the template beside the page's) lists every
file of the folder, and its cache is named for a hash of all their contents: a new version of
any file is a new cache, which replaces the old one.

Usage: make-page.py TEMPLATE FOLDER WIDTHxHEIGHT [PROGRAM [PROGRAM_FOLDER]]
PROGRAM names the program's files (PROGRAM.js, PROGRAM.wasm; Platterdash unless given) and the
page (PROGRAM.html): the benchmarks load other programs through the same page. The program's
files are copied from PROGRAM_FOLDER, or moved from FOLDER where none is given.
"""
import hashlib
import importlib.util
import json
import pathlib
import re
import shutil
import sys

WORKER = 'service-worker.js'
# The precompressed forms of the files (compress.py) and its pieces: never asked for by name.
NOT_SERVED = ('.br', '.gz', '.part')


def han_faces():
    """The Han faces the font cutter writes: file name, family, languages."""
    spec = importlib.util.spec_from_file_location(
        'cut_fonts', pathlib.Path(__file__).with_name('cut-fonts.py'))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module.HAN_FACES


def digest(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()[:16]


def hashed(file_name, name, suffix):
    """Whether `file_name` is one of NAME.<hash>.SUFFIX."""
    return re.fullmatch(rf'{re.escape(name)}\.[0-9a-f]{{16}}\.{suffix}', file_name)


def place_program(folder, name, source):
    """NAME.js and NAME.wasm under names of their contents in `folder`; their names."""
    names = {}
    for suffix in ('js', 'wasm'):
        plain = source / f'{name}.{suffix}'
        placed = f'{name}.{digest(plain)}.{suffix}'
        for old in folder.glob(f'{name}.*.{suffix}'):
            if hashed(old.name, name, suffix) and old.name != placed:
                old.unlink()
        if source == folder:
            plain.replace(folder / placed)
        else:
            shutil.copyfile(plain, folder / placed)
            # Left by a build that served the program under its plain name.
            (folder / plain.name).unlink(missing_ok=True)
        names[suffix] = placed
    return names


def write_worker(template, folder):
    """The service worker, listing every file of the folder by its path below it."""
    listed = sorted(path.relative_to(folder).as_posix() for path in folder.rglob('*')
                    if path.is_file() and path.suffix not in NOT_SERVED and path.name != WORKER)
    contents = hashlib.sha256()
    for path in listed:
        contents.update(f'{path} {digest(folder / path)}\n'.encode())
    text = template.read_text(encoding='utf-8')
    for field, value in (('WORKER_VERSION', contents.hexdigest()[:16]), ('WORKER_FILES', listed)):
        text = text.replace('@' + field + '@', json.dumps(value, separators=(',', ':')))
    (folder / WORKER).write_text(text, encoding='utf-8')


def main():
    template, folder, window = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3]
    width, height = (int(n) for n in window.split('x'))
    name = sys.argv[4] if len(sys.argv) > 4 else 'Platterdash'
    source = pathlib.Path(sys.argv[5]) if len(sys.argv) > 5 else folder
    if (source / f'{name}.wasm').is_file():
        program_files = place_program(folder, name, source)
    else:
        # Placed already (the page written again from the same program).
        program_files = {suffix: next(p.name for p in folder.glob(f'{name}.*.{suffix}')
                                      if hashed(p.name, name, suffix))
                         for suffix in ('js', 'wasm')}
    files = {}
    for pattern in ('Sound/*.wav', 'translations/*.qm', 'fonts/*', 'Help/*.html'):
        for path in sorted(folder.glob(pattern)):
            if path.suffix not in NOT_SERVED:
                files[path.relative_to(folder).as_posix()] = path.stat().st_size
    faces = {f'fonts/{file_name}': languages for file_name, _, languages in han_faces()}
    languages = {}
    for path in files:
        if path.startswith('translations/platterdash_') and path.endswith('.qm'):
            code = path[len('translations/platterdash_'):-len('.qm')]
            wanted = [path, f'translations/qtbase_{code}.qm', f'Help/index.{code}.html']
            wanted += [face for face, speakers in faces.items() if code in speakers]
            languages[code] = [file for file in wanted if file in files]
    common = [path for path in files if path.startswith('fonts/') and path not in faces]
    program = {'js': program_files['js'], 'wasm': program_files['wasm'],
               'size': (folder / program_files['wasm']).stat().st_size}
    text = template.read_text(encoding='utf-8')
    for field, value in (('PAGE_FILES', files), ('PAGE_COMMON', common),
                         ('PAGE_LANGUAGES', languages), ('PAGE_PROGRAM', program),
                         ('PAGE_WINDOW', {'width': width, 'height': height})):
        text = text.replace('@' + field + '@', json.dumps(value, separators=(',', ':')))
    (folder / f'{name}.html').write_text(text, encoding='utf-8')
    write_worker(template.with_name(WORKER + '.in'), folder)


if __name__ == '__main__':
    main()
