#!/usr/bin/env bash
# Draws every icon file from the one source, dorvane.svg: the PNGs of the hicolor theme sizes
# (hicolor/NxN/dorvane.png) that the Linux package installs, and Dorvane.ico for the Windows
# program (16, 32, 48 and 256 pixels, all 32-bit, each kept as PNG: half the size of bitmaps, which
# counts in a 200 KiB program; Windows reads PNG icons since Vista). The outputs are committed; run
# this after changing the SVG. Needs rsvg-convert, ImageMagick and icotool
# (scripts/install-deps.sh package-check desktop-test).
set -euo pipefail
cd "$(dirname "$0")"
rm -rf hicolor dorvane-48.png
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "hicolor/${size}x${size}"
  rsvg-convert -w "$size" -h "$size" dorvane.svg -o "hicolor/${size}x${size}/dorvane.raw.png"
  # Plain 8-bit RGBA with no time stamps, so the files only change when the drawing does.
  convert "hicolor/${size}x${size}/dorvane.raw.png" -depth 8 -strip -define png:exclude-chunks=date,time \
    "PNG32:hicolor/${size}x${size}/dorvane.png"
  rm "hicolor/${size}x${size}/dorvane.raw.png"
done
icotool --create --output=Dorvane.ico --raw=hicolor/16x16/dorvane.png --raw=hicolor/32x32/dorvane.png \
  --raw=hicolor/48x48/dorvane.png --raw=hicolor/256x256/dorvane.png
