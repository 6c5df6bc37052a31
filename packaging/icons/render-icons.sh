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
