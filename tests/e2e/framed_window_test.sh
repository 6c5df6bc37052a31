#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program under a window manager, which puts a frame with a title bar round it only
# after the window is mapped, and checks that the window is centred on the screen with that
# frame. Openbox is the window manager: small, and it reports its frames (_NET_FRAME_EXTENTS).
# Usage: framed_window_test.sh PROGRAM
set -euo pipefail

program=$1
readonly screen_width=1280 screen_height=1024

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

# The client area's place and size on the screen.
client_place() {
  xwininfo -id "$window" | awk '/Absolute upper-left [XY]:|Width:|Height:/ { printf "%s ", $NF }'
}
# The window manager may move the window once more after framing it, and the program centres it
# again when it learns of the frame.
frame_centred() {
  read -r X Y WIDTH HEIGHT <<< "$(client_place)"
  frame_width=$((left + WIDTH + right))
  frame_height=$((top + HEIGHT + bottom))
  frame_x=$((X - left))
  frame_y=$((Y - top))
  centred_x=$(((screen_width - frame_width) / 2))
  centred_y=$(((screen_height - frame_height) / 2))
  ((frame_x == centred_x && frame_y == centred_y))
}
wait_until 10 frame_centred ||
  fail "frame ${frame_width}x$frame_height at $frame_x,$frame_y, expected it centred at" \
    "$centred_x,$centred_y (extents $extents)"
echo "frame ${frame_width}x$frame_height centred at $frame_x,$frame_y (extents $extents)"
stop_program
