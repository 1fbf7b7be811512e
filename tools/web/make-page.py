#!/usr/bin/env python3
"""Writes the page, Platterdash.html, into the page's folder from its template, and beside it
the pack, Platterdash.data: the files the program reads (everything in Sound/, translations/ and
fonts/, and the help pages) one after another, fetched by the page in one request. The page
holds the list of those files with their places in the pack, the pack's and the program's sizes
for the loading bar, and the game window's size.

Usage: make-page.py TEMPLATE FOLDER WIDTHxHEIGHT [PROGRAM]
PROGRAM names the program's files (PROGRAM.js, PROGRAM.wasm; Platterdash unless given) and the
page (PROGRAM.html): the benchmarks load other programs through the same page.
"""
import json
import pathlib
import sys


def main():
    template, folder, window = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3]
    width, height = (int(n) for n in window.split('x'))
    name = sys.argv[4] if len(sys.argv) > 4 else 'Platterdash'
    files, packed = [], bytearray()
    for pattern in ('Sound/*.wav', 'translations/*.qm', 'fonts/*', 'Help/*.html'):
        for path in sorted(folder.glob(pattern)):
            content = path.read_bytes()
            files.append({'path': path.relative_to(folder).as_posix(), 'offset': len(packed),
                          'size': len(content)})
            packed += content
    pack = None
    if files:
        pack = {'name': f'{name}.data', 'size': len(packed)}
        (folder / pack['name']).write_bytes(packed)
    program = {'js': f'{name}.js', 'wasm': f'{name}.wasm',
               'size': (folder / f'{name}.wasm').stat().st_size}
    text = template.read_text(encoding='utf-8')
    for field, value in (('PAGE_FILES', files), ('PAGE_PACK', pack), ('PAGE_PROGRAM', program),
                         ('PAGE_WINDOW', {'width': width, 'height': height})):
        text = text.replace('@' + field + '@', json.dumps(value, separators=(',', ':')))
    (folder / f'{name}.html').write_text(text, encoding='utf-8')


if __name__ == '__main__':
    main()
