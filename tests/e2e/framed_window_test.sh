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
start_program_in_a_frame "$@"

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
