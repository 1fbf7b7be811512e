#!/usr/bin/env python3
"""Cuts the fonts a page brings to the glyphs the game's texts use, so that the page stays
small: the play field's face (Comic Neue) for every text, and each Han face for the texts of
its own language. The texts are the sources and translations of the .ts files given (the game's
and Qt's own that the page carries), with the printable ASCII characters always.

Usage: cut-fonts.py OUTPUT_FOLDER FILE.ts...
Writes ComicNeue-Regular.otf, NotoSansCJK-JP.otf and NotoSansCJK-SC.otf.
"""
import pathlib
import sys
import xml.etree.ElementTree as ElementTree

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

COMIC = '/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf'
CJK = '/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc'
# Each Han face, the family it is known by, and the languages whose texts it draws.
HAN_FACES = (('NotoSansCJK-JP.otf', 'Noto Sans CJK JP', ('ja',)),
             ('NotoSansCJK-SC.otf', 'Noto Sans CJK SC', ('zh_CN',)))
ASCII = ''.join(chr(c) for c in range(0x20, 0x7f))


def texts(ts_file):
    """Every source and translation text of a .ts file, and its language."""
    root = ElementTree.parse(ts_file).getroot()
    language = root.get('language', '')
    found = []
    for message in root.iter('message'):
        for tag in ('source', 'translation'):
            for element in message.iter(tag):
                found.append(''.join(element.itertext()))
    return language, ''.join(found)


def cut(font, characters, output):
    options = subset.Options()
    options.layout_features = ['*']
    options.name_IDs = ['*']
    options.notdef_outline = True
    options.hinting = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted({ord(c) for c in characters}))
    subsetter.subset(font)
    font.save(output)


def main():
    output = pathlib.Path(sys.argv[1])
    output.mkdir(parents=True, exist_ok=True)
    by_language = {}
    for ts_file in sys.argv[2:]:
        language, text = texts(ts_file)
        by_language[language] = by_language.get(language, '') + text
    everything = ASCII + ''.join(by_language.values())
    cut(TTFont(COMIC), everything, output / 'ComicNeue-Regular.otf')
    collection = TTCollection(CJK)
    for file_name, family, languages in HAN_FACES:
        face = next(f for f in collection.fonts if f['name'].getDebugName(1) == family)
        wanted = ASCII + ''.join(text for language, text in by_language.items()
                                 if language in languages)
        cut(face, wanted, output / file_name)


if __name__ == '__main__':
    main()
