#!/usr/bin/env python3
"""Writes the page, Platterdash.html, into the page's folder from its template. The page holds
the list of the files the program reads (everything in Sound/, translations/ and fonts/, and the
help pages), each with its size; which of them every start needs (the play field's face) and
which each language the game is translated into needs (its translations, its help page and the
Han face of its script); the program's size for the loading bar, and the game window's size.
The page fetches the files of the first frame before the program starts, and any other one when
the program first asks for it.

Usage: make-page.py TEMPLATE FOLDER WIDTHxHEIGHT [PROGRAM]
PROGRAM names the program's files (PROGRAM.js, PROGRAM.wasm; Platterdash unless given) and the
page (PROGRAM.html): the benchmarks load other programs through the same page.
"""
import importlib.util
import json
import pathlib
import sys


def han_faces():
    """The Han faces the font cutter writes: file name, family, languages."""
    spec = importlib.util.spec_from_file_location(
        'cut_fonts', pathlib.Path(__file__).with_name('cut-fonts.py'))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module.HAN_FACES


def main():
    template, folder, window = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3]
    width, height = (int(n) for n in window.split('x'))
    name = sys.argv[4] if len(sys.argv) > 4 else 'Platterdash'
    files = {}
    for pattern in ('Sound/*.wav', 'translations/*.qm', 'fonts/*', 'Help/*.html'):
        for path in sorted(folder.glob(pattern)):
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
    program = {'js': f'{name}.js', 'wasm': f'{name}.wasm',
               'size': (folder / f'{name}.wasm').stat().st_size}
    text = template.read_text(encoding='utf-8')
    for field, value in (('PAGE_FILES', files), ('PAGE_COMMON', common),
                         ('PAGE_LANGUAGES', languages), ('PAGE_PROGRAM', program),
                         ('PAGE_WINDOW', {'width': width, 'height': height})):
        text = text.replace('@' + field + '@', json.dumps(value, separators=(',', ':')))
    (folder / f'{name}.html').write_text(text, encoding='utf-8')


if __name__ == '__main__':
    main()
