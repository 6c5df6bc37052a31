#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program on an X server of its own, checks the window, its place and the plot on the
# screen, and ends the program with Esc typed through the X test extension, as a user would.
# Usage: window_test.sh PROGRAM DESKTOP_ENTRY
set -euo pipefail

program=$1
desktop_entry=$2
readonly screen_width=1280 screen_height=1024
readonly plot_size=698
readonly left_panel_width=217

# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$(dirname "$0")/x_session.sh"
on_xvfb "-screen 0 ${screen_width}x${screen_height}x24" \
  xvfb-run Xvfb xauth xdotool xprop import convert -- "$@"
echo "X server on $DISPLAY"

start_program
measure_window
echo "window $window at $X,$Y, size ${WIDTH}x$HEIGHT"
menu_height=$((HEIGHT - plot_size))
((WIDTH == 915)) || fail "client width $WIDTH, expected 915"
((menu_height > 0 && menu_height < 60)) || fail "client height $HEIGHT is not 698 under a menu bar"

# Xvfb runs no window manager, so the window has no frame and its client area is what must be
# centred on the screen.
centred_x=$(((screen_width - WIDTH) / 2))
centred_y=$(((screen_height - HEIGHT) / 2))
((X == centred_x && Y == centred_y)) ||
  fail "window at $X,$Y, expected it centred at $centred_x,$centred_y"

# Taskbars pair the window with the desktop entry through the class of its WM_CLASS.
wm_class=$(xprop -id "$window" WM_CLASS)
entry_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[[ -n $entry_class ]] || fail "$desktop_entry has no StartupWMClass"
[[ $wm_class == *", \"$entry_class\"" ]] ||
  fail "$wm_class does not match StartupWMClass=$entry_class of $desktop_entry"
echo "$wm_class"

# The plot: a white square holding the navy marks of the value set, right of the grey panel.
plot_left=$((X + left_panel_width))
plot_top=$((Y + menu_height))
plot_filled() {
  import -window root "$work/screen.png" 2> /dev/null &&
    colours_of "$work/screen.png" "${plot_size}x${plot_size}+${plot_left}+${plot_top}" \
      > "$work/plot_colours.txt" &&
    grep -q '#000080' "$work/plot_colours.txt"
}
wait_until 20 plot_filled || fail "no navy marks in the plot: $(cat "$work/plot_colours.txt")"
colours=$(grep -o '#[0-9A-F]\{6\}' "$work/plot_colours.txt" | sort | tr '\n' ' ')
[[ $colours == "#000080 #FFFFFF " ]] || fail "the plot holds other colours than white and navy: $colours"
navy=$(awk '/#000080/ { sub(":", "", $1); print $1 }' "$work/plot_colours.txt")
# A thousand marks of 4 x 4 pixels, some overlapping, some cut at the edges.
((navy > 8000 && navy <= 16000)) || fail "$navy navy pixels, expected those of 1000 marks"
panel=$(convert "$work/screen.png" -crop "1x1+$((plot_left - 1))+$((plot_top + 10))" \
  -format '%[hex:p{0,0}]' info:-)
[[ $panel == F0F0F0* ]] || fail "left of the plot is $panel, expected the grey panel F0F0F0"
echo "plot: $navy navy pixels on white"

# Esc quits the idle program. Until the window has taken the focus a key may go astray, so
# Esc is typed again while the program is still running.
xdotool windowfocus --sync "$window" 2> /dev/null || true
xdotool mousemove $((plot_left + 100)) $((plot_top + 100))
program_ended() { ! kill -0 "$program_pid" 2> /dev/null; }
for _ in 1 2 3 4 5 6 7 8 9 10; do
  xdotool key Escape
  wait_until 2 program_ended && break
done
program_ended || fail "the program still runs after Esc"
status=0
wait "$program_pid" || status=$?
program_pid=
((status == 0)) || fail "the program ended with status $status: $(cat "$work/program.log")"
echo "Esc ended the program"
