#!/usr/bin/python3
"""Writes the precompressed forms of the page's files beside them, for a host to serve to the
browsers that accept them (tools/web/serve.py does): NAME.br (Brotli, quality 11, what Chromium,
Firefox and Safari accept over HTTPS and from localhost) and NAME.gz (gzip -9, every browser).
A form is kept only where it saves a twentieth of the file or more (PNG pictures, which
compress no further, are left alone), and rewritten only when the file is newer than it; forms
whose file is gone or that no longer pay are removed, and so are pieces of an interrupted run. The contents do not depend on the time
(gzip stores no name and no date).

Usage: compress.py FOLDER [STAMP]
STAMP, when given, is touched once every form is written (the build's record that it ran).
"""
import gzip
import os
import pathlib
import shutil
import subprocess
import sys

FORMS = ('.br', '.gz')
# Brotli's window of 16 MB reaches back across the whole program.
BROTLI = ['-q', '11', '--lgwin=24']


def compressed(path, form):
    if form == '.gz':
        return gzip.compress(path.read_bytes(), compresslevel=9, mtime=0)
    brotli = shutil.which('brotli')
    if not brotli:
        sys.exit('compress: brotli is missing (tools/setup-deps.sh web installs it)')
    return subprocess.run([brotli, *BROTLI, '-c', str(path)], check=True,
                          stdout=subprocess.PIPE).stdout


def main():
    folder = pathlib.Path(sys.argv[1])
    for path in sorted(p for p in folder.rglob('*') if p.is_file()):
        if path.suffix == '.part':
            path.unlink()
            continue
        if path.suffix in FORMS:
            if not path.with_suffix('').is_file():
                path.unlink()
            continue
        for form in FORMS:
            target = path.with_name(path.name + form)
            if target.is_file() and target.stat().st_mtime_ns >= path.stat().st_mtime_ns:
                continue
            data = compressed(path, form)
            if len(data) * 20 > path.stat().st_size * 19:
                # Small files that do not pay are tried again at each run: milliseconds.
                target.unlink(missing_ok=True)
                continue
            part = target.with_name(target.name + '.part')
            part.write_bytes(data)
            os.replace(part, target)
    if len(sys.argv) > 2:
        pathlib.Path(sys.argv[2]).touch()


if __name__ == '__main__':
    main()
