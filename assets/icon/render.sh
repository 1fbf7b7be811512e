#!/usr/bin/env bash
# Renders the icon's PNG files from its two SVG drawings. The PNG files are kept in the
# repository, so building never needs this; run it after changing a drawing.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
mkdir -p hicolor
# 16 and 32 pixels come from the simplified drawing, whose fork sits on whole pixels.
for size in 16 32; do
    rsvg-convert -w "$size" -h "$size" Platterdash-small.svg -o "hicolor/${size}x${size}.png"
done
for size in 48 64 128; do
    rsvg-convert -w "$size" -h "$size" Platterdash.svg -o "hicolor/${size}x${size}.png"
done
# The 256-pixel rendering is the largest theme icon; the window icon compiled into the program
# is the 32 and 48 pixel renderings (decoding the 256-pixel one cost start-up time).
rsvg-convert -w 256 -h 256 Platterdash.svg -o Platterdash.png
# The Windows icon (the executable's, the installer's, Add/Remove Programs'): the 16, 32, 48 and
# 256 pixel renderings in one .ico, each entry a PNG, as Windows Vista and later read them.
python3 - Platterdash.ico hicolor/16x16.png hicolor/32x32.png hicolor/48x48.png Platterdash.png <<'PY'
import struct
import sys

images = [open(name, "rb").read() for name in sys.argv[2:]]
header = struct.pack("<HHH", 0, 1, len(images))
offset = len(header) + 16 * len(images)
entries = b""
for image in images:
    width, height = struct.unpack(">II", image[16:24])  # from the PNG's IHDR chunk
    # A size of 256 is written as 0.
    entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(image), offset)
    offset += len(image)
with open(sys.argv[1], "wb") as ico:
    ico.write(header + entries + b"".join(images))
PY
