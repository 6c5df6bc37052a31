#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: check-icons-rendered.sh ICON_DIR
# The committed PNG icons must be what the SVG renders to, so an edit of the SVG cannot be
# forgotten in them (packaging/icons/render-icons.sh renders them again).
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=skip.sh
source "$(dirname "$0")/skip.sh"
skip_unless_available rsvg-convert compare

icon_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
for size in 48 128; do
  rsvg-convert -w "$size" -h "$size" "$icon_dir/sortierverfahren.svg" -o "$work/$size.png"
  # A little fuzz absorbs anti-aliasing differences between renderer versions.
  differing=$(compare -metric AE -fuzz 10% "$work/$size.png" \
    "$icon_dir/sortierverfahren-$size.png" null: 2>&1) || true
  if [[ $differing != 0 ]]; then
    echo "sortierverfahren-$size.png differs from the SVG in $differing pixels"
    failures=$((failures + 1))
  fi
done
((failures == 0))
