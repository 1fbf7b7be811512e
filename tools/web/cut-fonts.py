#!/usr/bin/env python3
"""Cuts the fonts a page brings to the glyphs the game's texts use, so that the page stays
small: the play field's face (Comic Neue) for every text, and each Han face for the texts of
its own language. The texts are the sources and translations of the .ts files given (the game's
and Qt's own that the page carries), the help pages (index.html, index.<code>.html), which the
game's own viewer shows where the browser opens no tab, and the names of the languages in the
language chooser (the list in app/Languages.cpp), which every face carries, with the printable
ASCII characters always. A file's language is the code in its name, as the program names the
files it loads (platterdash_ja.ts: ja), not the .ts file's own attribute (ja_JP).

Usage: cut-fonts.py OUTPUT_FOLDER FILE...   (FILE: *.ts, index*.html, Languages.cpp)
Writes ComicNeue-Regular.otf, NotoSansCJK-JP.otf and NotoSansCJK-SC.otf.
"""
import html.parser
import pathlib
import re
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


def ts_texts(ts_file):
    """Every source and translation text of a .ts file (platterdash_de.ts, qtbase_pt_BR.ts), by
    language."""
    language = re.fullmatch(r'[a-z]+_(\w+)\.ts', ts_file.name).group(1)
    found = []
    for message in ElementTree.parse(ts_file).getroot().iter('message'):
        for tag in ('source', 'translation'):
            for element in message.iter(tag):
                found.append(''.join(element.itertext()))
    return {language: ''.join(found)}


class _PageText(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.parts = []

    def handle_data(self, data):
        self.parts.append(data)

    def handle_starttag(self, tag, attributes):
        # A picture's text stands in for a picture that is missing.
        self.parts.extend(value for name, value in attributes if name in ('alt', 'title'))


def page_texts(page):
    """The text of a help page (index.html, index.ja.html), by language."""
    match = re.fullmatch(r'index(?:\.(\w+))?\.html', page.name)
    parser = _PageText()
    parser.feed(page.read_text(encoding='utf-8'))
    return {match.group(1) or 'en': ''.join(parser.parts)}


# The texts every Han face carries: the chooser shows each language's name whatever the
# language in use, and which face Qt takes for a Han character depends on that language (in
# Japanese, 简 of 简体中文 came from the Japanese face, as a box).
EVERY_FACE = '*'


def language_names(source):
    """Each language's name in that language, as texts for every face."""
    names = re.findall(r'\{QStringLiteral\("\w+"\),\s*QStringLiteral\("([^"]+)"\)\}',
                       source.read_text(encoding='utf-8'))
    if not names:
        raise SystemExit(f'{source}: no language names found')
    return {EVERY_FACE: ''.join(names)}


def texts(path):
    if path.suffix == '.ts':
        return ts_texts(path)
    if path.suffix == '.html':
        return page_texts(path)
    return language_names(path)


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
    for path in sys.argv[2:]:
        for language, text in texts(pathlib.Path(path)).items():
            by_language[language] = by_language.get(language, '') + text
    everything = ASCII + ''.join(by_language.values())
    cut(TTFont(COMIC), everything, output / 'ComicNeue-Regular.otf')
    collection = TTCollection(CJK)
    for file_name, family, languages in HAN_FACES:
        face = next(f for f in collection.fonts if f['name'].getDebugName(1) == family)
        wanted = ASCII + ''.join(text for language, text in by_language.items()
                                 if language in languages or language == EVERY_FACE)
        cut(face, wanted, output / file_name)


if __name__ == '__main__':
    main()
