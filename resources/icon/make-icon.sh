#!/usr/bin/env bash
# Draws the application icon and writes the files the builds use: dorvane-48.png (48x48, 32-bit)
# and Dorvane.ico (that one image). A clock face on a blue tile: the green wedge is the last minute,
# the red hand counts down. Drawn at four times the size, then scaled down for smooth edges.
# Needs ImageMagick (scripts/install-deps.sh desktop-test).
set -euo pipefail
cd "$(dirname "$0")"
convert -size 192x192 xc:none \
  -fill '#1d3f9e' -draw 'roundrectangle 4,4 187,187 36,36' \
  -fill '#f4f4f4' -draw 'roundrectangle 84,10 107,30 4,4' \
  -fill '#f4f4f4' -draw 'circle 96,100 96,32' \
  -fill '#2fa84f' -draw 'path "M 96,100 L 96,32 A 68,68 0 0,1 154.9,66 Z"' \
  -stroke '#d42a2a' -strokewidth 12 -draw 'line 96,100 132,124' \
  -stroke none -fill '#1d3f9e' -draw 'circle 96,100 96,110' \
  -resize 48x48 -depth 8 PNG32:dorvane-48.png
convert dorvane-48.png Dorvane.ico
