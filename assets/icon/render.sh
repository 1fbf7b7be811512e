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
