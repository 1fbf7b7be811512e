#!/usr/bin/env python3
"""Cuts Qt's own translations to what the game shows of Qt: the standard buttons, the edit
box's menu, the message box and the names of keys in the menus. A page carries these instead
of Qt's whole catalogues (a hundred times larger).

Usage: cut-qt-translations.py LCONVERT QT_TRANSLATIONS_FOLDER OUTPUT_FOLDER WORK_FOLDER LANGUAGE...
Writes OUTPUT_FOLDER/qtbase_LANGUAGE.qm, and WORK_FOLDER/qtbase_LANGUAGE.ts (the font cutter
reads those), for each language Qt translates.
"""
import pathlib
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

CONTEXTS = {'QPlatformTheme', 'QGnomeTheme', 'QDialogButtonBox', 'QMessageBox', 'QLineEdit',
            'QWidgetTextControl', 'QShortcut'}


def main():
    lconvert, source, output, work = sys.argv[1], *map(pathlib.Path, sys.argv[2:5])
    output.mkdir(parents=True, exist_ok=True)
    work.mkdir(parents=True, exist_ok=True)
    for language in sys.argv[5:]:
        qm = source / f'qtbase_{language}.qm'
        if not qm.is_file():
            continue
        whole = work / f'qtbase_{language}.whole.ts'
        subprocess.run([lconvert, '-i', str(qm), '-o', str(whole)], check=True)
        tree = ElementTree.parse(whole)
        root = tree.getroot()
        for context in list(root.findall('context')):
            if context.findtext('name') not in CONTEXTS:
                root.remove(context)
        cut = work / f'qtbase_{language}.ts'
        tree.write(cut, encoding='utf-8', xml_declaration=True)
        subprocess.run([lconvert, '-i', str(cut), '-o', str(output / f'qtbase_{language}.qm')],
                       check=True)
        whole.unlink()


if __name__ == '__main__':
    main()
