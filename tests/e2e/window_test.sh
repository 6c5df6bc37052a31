#!/usr/bin/env bash
# Starts the program on an X server of its own, checks the window and the plot on the screen,
# and ends the program with Esc typed through the X test extension, as a user would.
# Usage: window_test.sh PROGRAM
set -euo pipefail

program=$1
readonly caption='Demonstration von Sortierverfahren'
readonly plot_size=698
readonly left_panel_width=217

# The script runs itself again under xvfb-run, which starts an X server on a free display, sets
# DISPLAY and ends the server when the script is done. Only the first run checks the tools.
if [[ -z "${WINDOW_TEST_ON_XVFB:-}" ]]; then
  for tool in xvfb-run Xvfb xauth xdotool import convert; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIPPED: $tool is not installed (Debian packages xvfb, xdotool, imagemagick)"
      exit 77
    fi
  done
  WINDOW_TEST_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    bash "${BASH_SOURCE[0]}" "$@"
fi

work=$(mktemp -d)
program_pid=
cleanup() {
  set +e
  if [[ -n "$program_pid" ]]; then kill "$program_pid" 2>/dev/null; fi
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap "exit 1" TERM INT HUP

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# Runs the command given after `seconds` every tenth of a second until it succeeds or the time
# is up.
wait_until() {
  local seconds=$1
  shift
  local tries=$((seconds * 10))
  while ((tries-- > 0)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

echo "X server on $DISPLAY"

# Under AddressSanitizer's strict string checks, libxkbcommon's strndup of a name that is not
# NUL-terminated within its buffer is reported at start-up; that check stays on for the other
# tests. Later ASan options override earlier ones.
if [[ -n "${ASAN_OPTIONS:-}" ]]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi
QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
program_pid=$!

find_window() {
  window=$(xdotool search --name "^${caption}\$" 2>/dev/null | head -n1)
  [[ -n "$window" ]] && return 0
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended early: $(cat "$work/program.log")"
  return 1
}
wait_until 60 find_window || fail "no window captioned '$caption'; program said: $(cat "$work/program.log")"

eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window $window at $X,$Y, size ${WIDTH}x$HEIGHT"
menu_height=$((HEIGHT - plot_size))
((WIDTH == 915)) || fail "client width $WIDTH, expected 915"
((menu_height > 0 && menu_height < 60)) || fail "client height $HEIGHT is not 698 under a menu bar"

# The plot: a white square holding the navy marks of the value set, right of the grey panel.
plot_left=$((X + left_panel_width))
plot_top=$((Y + menu_height))
plot_filled() {
  import -window root "$work/screen.png" 2>/dev/null &&
    convert "$work/screen.png" -crop "${plot_size}x${plot_size}+${plot_left}+${plot_top}" +repage \
      -format %c histogram:info:- >"$work/plot_colours.txt" &&
    grep -q '#000080' "$work/plot_colours.txt"
}
wait_until 20 plot_filled || fail "no navy marks in the plot: $(cat "$work/plot_colours.txt")"
colours=$(grep -o '#[0-9A-F]\{6\}' "$work/plot_colours.txt" | sort | tr '\n' ' ')
[[ "$colours" == "#000080 #FFFFFF " ]] || fail "the plot holds other colours than white and navy: $colours"
navy=$(awk '/#000080/ { sub(":", "", $1); print $1 }' "$work/plot_colours.txt")
# A thousand marks of 4 x 4 pixels, some overlapping, some cut at the edges.
((navy > 8000 && navy <= 16000)) || fail "$navy navy pixels, expected those of 1000 marks"
panel=$(convert "$work/screen.png" -crop "1x1+$((plot_left - 1))+$((plot_top + 10))" \
  -format '%[hex:p{0,0}]' info:-)
[[ "$panel" == F0F0F0* ]] || fail "left of the plot is $panel, expected the grey panel F0F0F0"
echo "plot: $navy navy pixels on white"

# Esc quits the idle program. Until the window has taken the focus a key may go astray, so
# Esc is typed again while the program is still running.
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool mousemove $((plot_left + 100)) $((plot_top + 100))
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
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
