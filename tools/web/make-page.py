#!/usr/bin/env python3
"""Writes the page, Platterdash.html, into the page's folder from its template: the list of the
files the program reads (everything in Sound/, translations/ and fonts/, and the help pages),
with their sizes for the loading bar, the program's own files and the game window's size.

Usage: make-page.py TEMPLATE FOLDER WIDTHxHEIGHT
"""
import json
import pathlib
import sys


def main():
    template, folder, window = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3]
    width, height = (int(n) for n in window.split('x'))
    files = []
    for pattern in ('Sound/*.wav', 'translations/*.qm', 'fonts/*', 'Help/*.html'):
        for path in sorted(folder.glob(pattern)):
            files.append({'path': path.relative_to(folder).as_posix(), 'size': path.stat().st_size})
    program = {'js': 'Platterdash.js', 'wasm': 'Platterdash.wasm',
               'size': (folder / 'Platterdash.wasm').stat().st_size}
    text = template.read_text(encoding='utf-8')
    for name, value in (('PAGE_FILES', files), ('PAGE_PROGRAM', program),
                        ('PAGE_WINDOW', {'width': width, 'height': height})):
        text = text.replace('@' + name + '@', json.dumps(value, separators=(',', ':')))
    (folder / 'Platterdash.html').write_text(text, encoding='utf-8')


if __name__ == '__main__':
    main()
