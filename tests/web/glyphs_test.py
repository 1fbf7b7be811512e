#!/usr/bin/python3
"""Every character the page can show has a glyph in a font the page has: the game's texts in
every language (the .ts files' sources and translations, the banners among them), Qt's own texts
that the page carries, the language chooser's names of the languages, and the help pages, which
the game's own viewer shows in the page where the browser opens no tab. A Han character (or
kana) of a language that has a face of its own must be in that face, since a text of that
language is drawn in it (another face would draw other forms, or a box); a language's name, which
the chooser shows whatever the language in use, in every Han face, since the one Qt takes for
it depends on that language (in Japanese, 简 of 简体中文 would come from the Japanese face);
every other character must be in one of the page's fonts or in those Qt carries in the
program. A box in the page is
a character that none of them has.

Usage: glyphs_test.py SOURCE_FOLDER DEPLOY_FOLDER QT_TEXTS_FOLDER
"""
import html.parser
import importlib.util
import pathlib
import re
import sys
import unicodedata
import xml.etree.ElementTree as ElementTree

from fontTools.ttLib import TTFont

# Qt for WebAssembly carries DejaVu Sans, DejaVu Sans Mono and Bitstream Vera in the program;
# Debian's DejaVu Sans (fonts-dejavu-core) has the same characters as the one Qt 6.4.2 embeds,
# and Vera's are a part of them. The page's Qt is built with both cut to the ranges of
# tools/web/slim-qt-source.py, which are read from there.
QT_FONTS = {'/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf': 'SANS',
            '/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf': 'MONO'}
# The languages that draw their Han characters in a face of their own, and its file in fonts/.
OWN_FACES = {'ja': 'NotoSansCJK-JP.otf', 'zh_CN': 'NotoSansCJK-SC.otf'}


def is_han(character):
    """Han ideographs, kana and the CJK punctuation and full-width forms a Han face draws."""
    point = ord(character)
    return (0x2E80 <= point <= 0x9FFF or 0xF900 <= point <= 0xFAFF
            or 0xFF00 <= point <= 0xFFEF or 0x20000 <= point <= 0x3FFFF)


def drawn(character):
    """False for what no font draws: line breaks, tabs, and direction marks and isolates."""
    return unicodedata.category(character) not in ('Cc', 'Cf', 'Zl', 'Zp')


def ts_texts(path):
    """(language, text) of every source (English) and translation of a .ts file."""
    # The language the program loads the file for: the code in its name (platterdash_ja.ts),
    # whatever the file says of itself (ja_JP).
    language = re.fullmatch(r'[a-z]+_(\w+)\.ts', path.name).group(1)
    for message in ElementTree.parse(path).getroot().iter('message'):
        for tag, of in (('source', 'en'), ('translation', language)):
            for element in message.iter(tag):
                yield of, ''.join(element.itertext())


class _Text(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.parts = []

    def handle_data(self, data):
        self.parts.append(data)

    def handle_starttag(self, tag, attributes):
        # The pictures' texts are read out, and shown where a picture is missing.
        self.parts.extend(value for name, value in attributes if name in ('alt', 'title'))


def help_texts(folder):
    for page in sorted(folder.glob('index*.html')):
        match = re.fullmatch(r'index(?:\.(\w+))?\.html', page.name)
        parser = _Text()
        parser.feed(page.read_text(encoding='utf-8'))
        yield match.group(1) or 'en', ''.join(parser.parts), page.name


def language_names(source):
    """(code, name) of every language the chooser lists by its own name."""
    text = (source / 'app' / 'Languages.cpp').read_text(encoding='utf-8')
    names = re.findall(r'\{QStringLiteral\("(\w+)"\),\s*QStringLiteral\("([^"]+)"\)\}', text)
    if len(names) < 10:
        raise SystemExit(f'FAIL: only {len(names)} language names found in app/Languages.cpp')
    return names


def cmap(path):
    return set(TTFont(str(path), fontNumber=0).getBestCmap())


def main():
    source, deploy, qt_texts = (pathlib.Path(p) for p in sys.argv[1:4])
    fonts = deploy / 'fonts'
    shipped = {path.name: cmap(path) for path in sorted(fonts.glob('*.[ot]tf'))}
    missing_faces = [name for name in OWN_FACES.values() if name not in shipped]
    if missing_faces:
        print(f'FAIL: the page brings no {", ".join(missing_faces)}')
        return 1
    slim_path = source / 'tools' / 'web' / 'slim-qt-source.py'
    spec = importlib.util.spec_from_file_location('slim_qt_source', slim_path)
    slim = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(slim)

    def kept(path, ranges):
        return {c for c in cmap(path) if any(low <= c <= high for low, high in ranges)}
    everywhere = set().union(*shipped.values(),
                             *(kept(path, getattr(slim, name)) for path, name in QT_FONTS.items()))

    # (where, language, text)
    texts = []
    for ts in sorted((source / 'i18n').glob('platterdash_*.ts')) + sorted(qt_texts.glob('*.ts')):
        texts.extend((ts.name, language, text) for language, text in ts_texts(ts))
    # '*': every Han face.
    texts.extend(('app/Languages.cpp', '*', name) for code, name in language_names(source))
    texts.extend((f'Help/{name}', language, text)
                 for language, text, name in help_texts(deploy / 'Help'))

    faults = {}
    for where, language, text in texts:
        faces = list(OWN_FACES.values()) if language == '*' else [OWN_FACES.get(language)]
        for character in text:
            if not drawn(character):
                continue
            if faces[0] and is_han(character):
                for face in faces:
                    if ord(character) not in shipped[face]:
                        faults.setdefault((where, face), set()).add(character)
            elif ord(character) not in everywhere:
                faults.setdefault((where, 'any font'), set()).add(character)
    if faults:
        print('FAIL: characters the page would draw as boxes:')
        for (where, face), characters in sorted(faults.items()):
            print(f'  {where}, not in {face}: {"".join(sorted(characters))}')
        return 1
    print(f'PASS: {len(texts)} texts, every character in the font that draws it')
    return 0


if __name__ == '__main__':
    sys.exit(main())
