#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the committed PNG icons from sortierverfahren.svg; run it after changing the SVG.
# rsvg-convert (Debian: librsvg2-bin) is required because ImageMagick's own SVG renderer
# softens the grid-aligned marks.
set -euo pipefail
cd "$(dirname "$0")"
if ! command -v rsvg-convert > /dev/null; then
  echo "render-icons.sh: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2
  exit 1
fi
for size in 48 128; do
  rsvg-convert -w "$size" -h "$size" sortierverfahren.svg -o "sortierverfahren-$size.png"
done
# The Windows icon, for the .exe's resources, the Start menu and the installer: the sizes that
# Explorer and the taskbar pick from, each rendered on its own grid.
ico_work=$(mktemp -d)
trap 'rm -rf "$ico_work"' EXIT
ico_pictures=()
for size in 16 24 32 48 64 256; do
  rsvg-convert -w "$size" -h "$size" sortierverfahren.svg -o "$ico_work/$size.png"
  ico_pictures+=("$ico_work/$size.png")
done
convert "${ico_pictures[@]}" sortierverfahren.ico
