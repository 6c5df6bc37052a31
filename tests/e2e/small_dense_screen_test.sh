#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program on a 1920 x 1080 screen whose desktop says 192 dpi (the X resource Xft.dpi,
# as a desktop's scaling setting of 200 % writes it), where the window scaled by 2 would be larger
# than the screen, and checks that it is scaled by 1 instead: its designed size in device pixels,
# whole on the screen, with navy marks in a plot of 698 x 698.
# Usage: small_dense_screen_test.sh PROGRAM
set -euo pipefail

program=$1
readonly screen_width=1920 screen_height=1080
readonly plot_size=698
readonly left_panel_width=217

# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$(dirname "$0")/x_session.sh"
on_xvfb "-screen 0 ${screen_width}x${screen_height}x24 -dpi 192" \
  xvfb-run Xvfb xauth xrdb xdotool import convert -- "$@"
echo "X server on $DISPLAY"

echo 'Xft.dpi: 192' | xrdb -nocpp -merge

start_program
measure_window
echo "window $window at $X,$Y, size ${WIDTH}x$HEIGHT"
((WIDTH == 915)) || fail "client width $WIDTH, expected 915 at factor 1"
menu_height=$((HEIGHT - plot_size))
((menu_height > 0 && menu_height < 60)) || fail "client height $HEIGHT is not 698 under a menu bar"
((X >= 0 && Y >= 0 && X + WIDTH <= screen_width && Y + HEIGHT <= screen_height)) ||
  fail "the window overhangs the ${screen_width}x$screen_height screen"

plot="${plot_size}x${plot_size}+$((X + left_panel_width))+$((Y + menu_height))"
colours=
plot_shown() {
  import -window root "$work/screen.png" 2> /dev/null &&
    colours=$(colours_of "$work/screen.png" "$plot") &&
    grep -q '#000080' <<< "$colours"
}
wait_until 20 plot_shown || fail "no navy marks in the plot: $colours"
navy=$(awk '/#000080/ { sub(":", "", $1); print $1 }' <<< "$colours")
# A thousand marks of 4 x 4 pixels, some overlapping, some cut at the edges.
((navy > 8000 && navy <= 16000)) || fail "$navy navy pixels, expected those of 1000 unscaled marks"
echo "plot: $navy navy pixels, unscaled"
stop_program
