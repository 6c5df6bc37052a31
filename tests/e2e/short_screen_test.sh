#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program under a window manager on a screen of 1024 x 600, too short for the window
# with its frame, and checks that the frame fits the screen, title bar included: the client area
# keeps its width and gives up rows (the plot's, as the window's GUI tests check).
# Usage: short_screen_test.sh PROGRAM
set -euo pipefail

program=$1
readonly screen_width=1024 screen_height=600

# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$(dirname "$0")/x_session.sh"
on_xvfb "-screen 0 ${screen_width}x${screen_height}x24" \
  xvfb-run Xvfb xauth openbox xdotool xprop xwininfo -- "$@"
echo "X server on $DISPLAY"

openbox --sm-disable > "$work/openbox.log" 2>&1 &
background_pids+=($!)
window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'; }
wait_until 30 window_manager_running || fail "openbox did not start: $(cat "$work/openbox.log")"

start_program
# The frame as the window manager reports it: left, right, top, bottom.
frame_known() {
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2> /dev/null | grep -o '[0-9, ]*$') &&
    [[ -n ${extents// /} ]]
}
wait_until 20 frame_known || fail "the window manager reports no frame round the window"
IFS=', ' read -r left right top bottom <<< "$extents"
((top > 0)) || fail "the frame has no title bar: $extents"

client_place() {
  xwininfo -id "$window" | awk '/Absolute upper-left [XY]:|Width:|Height:/ { printf "%s ", $NF }'
}
# The program fits the window to the room the frame leaves once it learns of the frame.
frame_fits() {
  read -r X Y WIDTH HEIGHT <<< "$(client_place)"
  frame_x=$((X - left))
  frame_y=$((Y - top))
  ((frame_x >= 0 && frame_y == 0 && frame_x + left + WIDTH + right <= screen_width &&
    top + HEIGHT + bottom == screen_height))
}
wait_until 10 frame_fits ||
  fail "client ${WIDTH}x$HEIGHT at $X,$Y does not fill the screen's height in its frame" \
    "(extents $extents)"
((WIDTH == 915)) || fail "client width $WIDTH, expected 915"
echo "client ${WIDTH}x$HEIGHT at $X,$Y in a frame at $frame_x,$frame_y (extents $extents)"
stop_program
