#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program takes no command line: started with Qt's own options for the caption, the place
# and size, the layout direction, the style and the X11 resource name, its window must be the
# same as without them. Starts the program twice on one X server and compares the two windows.
# Usage: qt_options_test.sh PROGRAM
set -euo pipefail

program=$1
readonly plot_size=698
readonly left_panel_width=217
readonly qt_options=(-qwindowtitle Fremd -qwindowgeometry 400x300+10+10 -reverse -style windows
  -name fremd -title Fremd -geometry 400x300+10+10)

# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$(dirname "$0")/x_session.sh"
on_xvfb "$standard_screen" xvfb-run Xvfb xauth xdotool xprop import convert compare -- "$@"
echo "X server on $DISPLAY"

# What the window shows of itself once it is painted: caption, WM_CLASS, place and size in
# WINDOW.txt, and the left panel with the menu bar above it in WINDOW.png.
describe_window() {
  local name=$1
  program_arguments=("${@:2}")
  start_program
  measure_window
  {
    xdotool getwindowname "$window"
    xprop -id "$window" WM_CLASS
    echo "${WIDTH}x$HEIGHT+$X+$Y"
  } > "$work/$name.txt"
  local menu_height=$((HEIGHT - plot_size))
  local plot="${plot_size}x${plot_size}+$((X + left_panel_width))+$((Y + menu_height))"
  plot_painted() {
    import -window root "$work/screen.png" 2> /dev/null &&
      colours_of "$work/screen.png" "$plot" | grep -q '#000080'
  }
  wait_until 20 plot_painted || fail "the plot is not painted"
  convert "$work/screen.png" -crop "${left_panel_width}x$HEIGHT+$X+$Y" +repage "$work/$name.png"
  stop_program
}

describe_window plain
describe_window with_options "${qt_options[@]}"
echo "without options: $(tr '\n' ' ' < "$work/plain.txt")"
diff -u --label 'without options' --label "with ${qt_options[*]}" \
  "$work/plain.txt" "$work/with_options.txt" || fail "Qt's options changed the window"
differing=$(compare -metric AE "$work/plain.png" "$work/with_options.png" null: 2>&1) || true
[[ $differing == 0 ]] ||
  fail "with Qt's options $differing pixels of the left panel differ (direction or style)"
echo "the window is the same with ${qt_options[*]}"
