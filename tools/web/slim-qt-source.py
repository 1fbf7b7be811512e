#!/usr/bin/env python3
"""Takes out of Qt's source, before Qt for WebAssembly is built (tools/web/build-qt.sh), data that
every program built with it carries and every first visit of the page downloads, though the page
never shows it:

- the faces Qt compiles into the platform plugin (DejaVu Sans and DejaVu Sans Mono, from
  src/3rdparty/wasm/), cut to the scripts a page of ours can show: a third of their bytes. Kept
  whole: Latin with its extensions and the combining marks, Greek, Cyrillic, Hebrew, Arabic and
  its presentation forms, punctuation, currency, letterlike signs, arrows, mathematical
  operators, box drawing, shapes and the replacement character. Hinting, the layout features
  and the names stay, so the glyphs kept draw exactly as before. Bitstream Vera Sans (66 KB,
  Latin only) is left as it is. Han and kana come from the page's own faces (cut-fonts.py);
- the styles' pictures of 128 pixels (233 KB of PNG, which compresses no further): the page
  tells Qt one device pixel a CSS pixel, so its icons are drawn from the 16 and 32 pixel ones;
  an icon asked for at a size it lacks is drawn from the nearest it has.

Usage: slim-qt-source.py QT_SOURCE_FOLDER
"""
import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

SANS = ((0x0020, 0x036F), (0x0370, 0x03FF), (0x0400, 0x052F), (0x0590, 0x05FF),
        (0x0600, 0x06FF), (0x0750, 0x077F), (0x1E00, 0x1EFF), (0x2000, 0x206F),
        (0x20A0, 0x20CF), (0x2100, 0x214F), (0x2190, 0x21FF), (0x2200, 0x22FF),
        (0x2500, 0x25FF), (0xFB50, 0xFDFF), (0xFE70, 0xFEFF), (0xFFFD, 0xFFFD))
# The fixed-pitch face Qt offers as the system's: what a program might print in it.
MONO = ((0x0020, 0x024F), (0x0400, 0x045F), (0x2000, 0x206F), (0xFFFD, 0xFFFD))
FACES = (('DejaVuSans.ttf', SANS), ('DejaVuSansMono.ttf', MONO))


def cut_faces(source):
    folder = source / 'src' / '3rdparty' / 'wasm'
    for name, ranges in FACES:
        path = folder / name
        font = TTFont(path)
        options = subset.Options()
        options.layout_features = ['*']
        options.name_IDs = ['*']
        options.name_languages = ['*']
        options.notdef_outline = True
        options.hinting = True
        options.glyph_names = False
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=[c for low, high in ranges for c in range(low, high + 1)])
        subsetter.subset(font)
        before = path.stat().st_size
        font.save(path)
        print(f'slim-qt-source: {name} {before} -> {path.stat().st_size} bytes', file=sys.stderr)


def drop_large_pictures(source):
    listing = source / 'src' / 'widgets' / 'CMakeLists.txt'
    lines = listing.read_text(encoding='utf-8').splitlines(keepends=True)
    large = re.compile(r'\s*"styles/images/[^"]+-128\.png"\s*')
    kept = [line for line in lines if not large.fullmatch(line)]
    if len(kept) == len(lines):
        sys.exit(f'slim-qt-source: no pictures of 128 pixels listed in {listing}')
    listing.write_text(''.join(kept), encoding='utf-8')
    print(f'slim-qt-source: {len(lines) - len(kept)} pictures of 128 pixels left out',
          file=sys.stderr)


def main():
    source = pathlib.Path(sys.argv[1])
    cut_faces(source)
    drop_large_pictures(source)


if __name__ == '__main__':
    main()
