#!/usr/bin/python3
"""Serves the page's folder (build-web/deploy/) over HTTP as a host should: each file in the
precompressed form the browser accepts (NAME.br, NAME.gz, which the build writes beside it),
with Content-Encoding and Vary: Accept-Encoding; the types a browser insists on (application/wasm
for the program, which it compiles as it streams only then); the files whose names carry a hash
of their contents (Platterdash.0123456789abcdef.wasm) cached for a year as immutable, and every
other file (the page, its service worker) checked again at each use (no-cache, answered with 304
Not Modified while unchanged).

Usage: serve.py [--bind ADDRESS] PORT FOLDER
Imported, make_server(folder, address, port) gives a server whose folder may be changed while it
runs (its `folder` attribute), as a host replaces a page with its next version.
"""
import argparse
import email.utils
import http.server
import os
import pathlib
import posixpath
import re
import sys
import urllib.parse

TYPES = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
    '.json': 'application/json', '.css': 'text/css; charset=utf-8', '.svg': 'image/svg+xml',
    '.png': 'image/png', '.ico': 'image/vnd.microsoft.icon', '.wav': 'audio/wav',
    '.otf': 'font/otf', '.ttf': 'font/ttf', '.qm': 'application/octet-stream',
    '.txt': 'text/plain; charset=utf-8',
}
# Each precompressed form the build writes, best first: the suffix of its file and its coding.
CODINGS = (('.br', 'br'), ('.gz', 'gzip'))
# A name whose contents are hashed into it never changes its contents.
HASHED = re.compile(r'\.[0-9a-f]{16}\.[a-z0-9]+$')
IMMUTABLE = 'public, max-age=31536000, immutable'


def accepted(header):
    """The codings an Accept-Encoding header accepts (q above 0), in lower case."""
    codings = set()
    for part in (header or '').split(','):
        name, _, parameters = part.strip().partition(';')
        quality = 1.0
        for parameter in parameters.split(';'):
            key, _, value = parameter.strip().partition('=')
            if key.strip() == 'q':
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
        if name and quality > 0:
            codings.add(name.strip().lower())
    return codings


class Handler(http.server.BaseHTTPRequestHandler):
    server_version = 'Platterdash'
    protocol_version = 'HTTP/1.1'

    def log_message(self, format, *args):
        if not self.server.quiet:
            super().log_message(format, *args)

    def do_HEAD(self):
        self.answer(body=False)

    def do_GET(self):
        self.answer(body=True)

    def answer(self, body):
        folder = pathlib.Path(self.server.folder).resolve()
        path = posixpath.normpath(urllib.parse.unquote(urllib.parse.urlsplit(self.path).path))
        if path in ('/', '.'):
            self.send_response(302)
            self.send_header('Location', '/Platterdash.html')
            self.send_header('Content-Length', '0')
            self.end_headers()
            return
        file = (folder / path.lstrip('/')).resolve()
        suffix = file.suffix.lower()
        if (folder not in file.parents or not file.is_file() or suffix in ('.br', '.gz')
                or file.name.startswith('.')):
            self.send_error(404)
            return
        chosen, coding = file, None
        wanted = accepted(self.headers.get('Accept-Encoding'))
        for extension, name in CODINGS:
            packed = file.with_name(file.name + extension)
            if name in wanted and packed.is_file():
                chosen, coding = packed, name
                break
        stat = chosen.stat()
        tag = f'"{stat.st_mtime_ns:x}-{stat.st_size:x}{"-" + coding if coding else ""}"'
        modified = email.utils.formatdate(stat.st_mtime, usegmt=True)
        if self.unchanged(tag, stat.st_mtime):
            self.send_response(304)
            self.headers_of(file, tag, modified, coding)
            self.end_headers()
            return
        self.send_response(200)
        self.headers_of(file, tag, modified, coding)
        self.send_header('Content-Type', TYPES.get(suffix, 'application/octet-stream'))
        self.send_header('Content-Length', str(stat.st_size))
        self.end_headers()
        if body:
            with open(chosen, 'rb') as source:
                while block := source.read(1 << 16):
                    self.wfile.write(block)

    def headers_of(self, file, tag, modified, coding):
        self.send_header('Cache-Control', IMMUTABLE if HASHED.search(file.name) else 'no-cache')
        # Every file may have a compressed form: a cache keeps one answer per coding.
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('ETag', tag)
        self.send_header('Last-Modified', modified)
        if coding:
            self.send_header('Content-Encoding', coding)

    def unchanged(self, tag, mtime):
        match = self.headers.get('If-None-Match')
        if match is not None:
            return tag in [t.strip().removeprefix('W/') for t in match.split(',')] or match == '*'
        since = self.headers.get('If-Modified-Since')
        if since:
            try:
                return int(mtime) <= email.utils.parsedate_to_datetime(since).timestamp()
            except (TypeError, ValueError):
                return False
        return False


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A page left or reloaded while it downloads closes its connections: not a fault.
        if not isinstance(sys.exc_info()[1], (ConnectionResetError, BrokenPipeError)):
            super().handle_error(request, client_address)


def make_server(folder, address='127.0.0.1', port=0, quiet=True):
    server = Server((address, port), Handler)
    server.folder = pathlib.Path(folder)
    server.quiet = quiet
    return server


def main():
    parser = argparse.ArgumentParser(description='Serves the page of the game.')
    parser.add_argument('--bind', default='127.0.0.1')
    parser.add_argument('port', type=int)
    parser.add_argument('folder')
    arguments = parser.parse_args()
    server = make_server(arguments.folder, arguments.bind, arguments.port, quiet=False)
    print(f'Platterdash: http://{arguments.bind}:{server.server_address[1]}/Platterdash.html',
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == '__main__':
    main()
