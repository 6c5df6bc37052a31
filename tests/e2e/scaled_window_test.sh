#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program on an X server whose desktop says 192 dpi (the X resource Xft.dpi, as a
# desktop's scaling setting of 200 % writes it) and checks that the window is scaled by 2: twice
# its size in device pixels, a plot in which every pixel is a sharp 2 x 2 block, and text drawn
# at the device's resolution.
# Usage: scaled_window_test.sh PROGRAM
set -euo pipefail

program=$1
readonly factor=2
readonly plot_size=$((698 * factor))
readonly left_panel_width=$((217 * factor))

# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$(dirname "$0")/x_session.sh"
on_xvfb "-screen 0 2400x1800x24 -dpi 192" \
  xvfb-run Xvfb xauth xrdb xdotool import convert compare -- "$@"
echo "X server on $DISPLAY"

echo 'Xft.dpi: 192' | xrdb -nocpp -merge

start_program
measure_window
echo "window $window at $X,$Y, size ${WIDTH}x$HEIGHT"
((WIDTH == 915 * factor)) || fail "client width $WIDTH, expected $((915 * factor))"
menu_height=$((HEIGHT - plot_size))
((menu_height > 0 && menu_height % factor == 0)) ||
  fail "client height $HEIGHT is not $plot_size under a menu bar scaled by $factor"

plot="${plot_size}x${plot_size}+$((X + left_panel_width))+$((Y + menu_height))"
colours=
plot_shown() {
  import -window root "$work/screen.png" 2> /dev/null &&
    convert "$work/screen.png" -crop "$plot" +repage "$work/plot.png" &&
    colours=$(colours_of "$work/plot.png" "${plot_size}x${plot_size}+0+0") &&
    grep -q '#000080' <<< "$colours"
}
wait_until 20 plot_shown || fail "no navy marks in the plot: $colours"
palette=$(grep -o '#[0-9A-F]\{6\}' <<< "$colours" | sort | tr '\n' ' ')
[[ $palette == "#000080 #FFFFFF " ]] || fail "the plot holds other colours than white and navy: $palette"
navy=$(awk '/#000080/ { sub(":", "", $1); print $1 }' <<< "$colours")
# A thousand marks of 4 x 4 logical pixels, some overlapping, some cut at the edges.
((navy > 8000 * factor * factor && navy <= 16000 * factor * factor)) ||
  fail "$navy navy device pixels, expected those of 1000 marks scaled by $factor"

# Every logical pixel is a block of 2 x 2 device pixels of one colour: taking one pixel of each
# block and doubling it again gives the same picture.
convert "$work/plot.png" -sample 50% -sample 200% "$work/blocks.png"
differing=$(compare -metric AE "$work/plot.png" "$work/blocks.png" null: 2>&1) || true
[[ $differing == 0 ]] || fail "$differing device pixels of the plot differ from their 2 x 2 block"
echo "plot: $navy navy device pixels on white, in 2 x 2 blocks"

# Text is drawn at the device's resolution: the heading "Sortierverfahren" above the list has
# detail finer than a block of 2 x 2.
heading="$((111 * factor))x$((14 * factor))+$((X + 16 * factor))+$((Y + menu_height + 16 * factor))"
convert "$work/screen.png" -crop "$heading" +repage "$work/heading.png"
convert "$work/heading.png" -sample 50% -sample 200% "$work/heading_blocks.png"
differing=$(compare -metric AE "$work/heading.png" "$work/heading_blocks.png" null: 2>&1) || true
[[ $differing != 0 ]] || fail "the heading's text is drawn in blocks of 2 x 2 device pixels"
echo "heading: $differing device pixels finer than a 2 x 2 block"
stop_program
