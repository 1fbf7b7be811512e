#!/usr/bin/env python3
"""Checks the translation sources i18n/platterdash_<language>.ts.

  check-translations.py current LUPDATE SOURCE-DIR
      Every .ts holds exactly the messages the code has now: lupdate, run on a copy of each, adds
      or drops nothing. Fails when a text was added or changed in the code and lupdate was not
      run on the sources.
  check-translations.py complete SOURCE-DIR
      Every language is finished: each message translated (none unfinished, obsolete or
      vanished), the game's name kept, every placeholder (%1, %n, ...) kept, and one menu
      accelerator (&) wherever the English text has one.
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

GAME_NAME = "Platterdash"
PLACEHOLDER = re.compile(r"%(?:L?[0-9]{1,2}|n)")
# "&" followed by a character other than "&" marks an accelerator; "&&" is a literal ampersand.
ACCELERATOR = re.compile(r"&([^&\s])")


def text_of(element):
    """The text of a <source> or <translation>, the <byte value="xd"/> elements included."""
    if element is None:
        return ""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            parts.append(chr(int(child.get("value").lstrip("x"), 16)))
        elif child.tag == "numerusform":
            parts.append(text_of(child))
        parts.append(child.tail or "")
    return "".join(parts)


def messages(path):
    """(context, source, comment, numerus) -> the <message> element, for every message."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, text_of(message.find("source")), message.findtext("comment") or "",
                   message.get("numerus") == "yes")
            found[key] = message
    return found


def sources(source_dir):
    files = sorted((source_dir / "i18n").glob("platterdash_*.ts"))
    if not files:
        sys.exit(f"no translation sources in {source_dir / 'i18n'}")
    return files


def check_current(lupdate, source_dir):
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        for ts in sources(source_dir):
            copy = pathlib.Path(scratch) / ts.name
            shutil.copyfile(ts, copy)
            # The same command that wrote the files (README: "Adding or updating a language").
            run = subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete",
                                  "app", "game", "view", "platform", "-ts", str(copy)],
                                 cwd=source_dir, capture_output=True, text=True)
            if run.returncode != 0:
                sys.exit(f"lupdate failed:\n{run.stderr}")
            have, want = set(messages(ts)), set(messages(copy))
            for context, source, _, _ in sorted(want - have):
                failures.append(f"{ts.name}: missing [{context}] {source!r}")
            for context, source, _, _ in sorted(have - want):
                failures.append(f"{ts.name}: no longer in the code [{context}] {source!r}")
    return failures


def check_complete(source_dir):
    failures = []
    for ts in sources(source_dir):
        for (context, source, _, numerus), message in messages(ts).items():
            where = f"{ts.name}: [{context}] {source!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind:
                failures.append(f"{where}: {kind}")
                continue
            forms = ([text_of(form) for form in translation.iter("numerusform")] if numerus
                     else [text_of(translation)])
            for text in forms:
                if not text.strip():
                    failures.append(f"{where}: empty translation")
                    continue
                if source.count(GAME_NAME) > text.count(GAME_NAME):
                    failures.append(f"{where}: the name {GAME_NAME} is translated: {text!r}")
                if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
                    failures.append(f"{where}: placeholders differ: {text!r}")
                if ACCELERATOR.search(source) and len(ACCELERATOR.findall(text)) != 1:
                    failures.append(f"{where}: needs exactly one accelerator: {text!r}")
    return failures


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "current":
        failures = check_current(sys.argv[2], pathlib.Path(sys.argv[3]))
    elif len(sys.argv) == 3 and sys.argv[1] == "complete":
        failures = check_complete(pathlib.Path(sys.argv[2]))
    else:
        sys.exit(__doc__)
    for failure in failures:
        print(failure)
    if failures:
        sys.exit(f"{len(failures)} problem(s)")
    print("translations: ok")


if __name__ == "__main__":
    main()
