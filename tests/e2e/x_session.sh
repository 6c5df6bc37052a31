# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the end-to-end tests: they start the real program on an X server of their own
# (xvfb-run, which sets DISPLAY and ends the server with the script) and look at its window.
# The sourcing script defines `program`, and `program_arguments` when the program is to be started
# with some; `caption` is the caption of the program's window.

readonly caption='Demonstration von Sortierverfahren'

# shellcheck source-path=SCRIPTDIR source=../../scripts/lib/x_server.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/x_server.sh"

# Runs the sourcing script again under xvfb-run with the X server arguments given, unless it
# runs there already, and exits 77 (skipped) when one of the tools is missing. On the server it
# sets up `work`, `program_pid` and `background_pids`, cleaned up at exit.
# Usage: on_xvfb "SERVER_ARGUMENTS" TOOL... -- "$@"
on_xvfb() {
  local server_args=$1
  shift
  local tools=()
  while [[ $1 != -- ]]; do
    tools+=("$1")
    shift
  done
  shift
  skip_if_missing "${tools[@]}"
  run_on_xvfb E2E_ON_XVFB "$server_args" "$@"
  make_work_folder_and_clean_up_at_exit
}

# CTest reports exit code 77 as "skipped" (SKIP_RETURN_CODE).
skip_if_missing() {
  local tool
  if tool=$(first_missing_tool "$@"); then
    echo "SKIPPED: $tool is not installed (see scripts/install-deps.sh)"
    exit 77
  fi
}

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

# Starts the program with `program_arguments` and waits for its window; sets `window` to its X
# window id.
program_arguments=()
start_program() {
  # Under AddressSanitizer's strict string checks, libxkbcommon's strndup of a name that is not
  # NUL-terminated within its buffer is reported at start-up; that check stays on for the other
  # tests. Later ASan options override earlier ones.
  if [[ -n ${ASAN_OPTIONS:-} ]]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
  fi
  # shellcheck disable=SC2154 # `program` comes from the sourcing script.
  QT_QPA_PLATFORM=xcb "$program" "${program_arguments[@]}" > "$work/program.log" 2>&1 &
  program_pid=$!
  window=
  wait_until 60 find_window ||
    fail "no window captioned '$caption'; the program said: $(cat "$work/program.log")"
}

find_window() {
  window=$(xdotool search --onlyvisible --name "^${caption}\$" 2> /dev/null | head -n1)
  [[ -n $window ]] && return 0
  kill -0 "$program_pid" 2> /dev/null || fail "the program ended early: $(cat "$work/program.log")"
  return 1
}

# For the tests of the frame round the window: runs the sourcing script on a screen of
# `screen_width` x `screen_height` under Openbox, a small window manager that reports its frames
# (_NET_FRAME_EXTENTS) and puts them round a window only after it is mapped, then starts the
# program and waits for its frame. Sets `extents` and the frame's edges `left`, `right`, `top`
# and `bottom`; the top one must hold a title bar.
# Usage: start_program_in_a_frame "$@"
start_program_in_a_frame() {
  # shellcheck disable=SC2154 # The screen's size comes from the sourcing script.
  on_xvfb "-screen 0 ${screen_width}x${screen_height}x24" \
    xvfb-run Xvfb xauth openbox xdotool xprop xwininfo -- "$@"
  echo "X server on $DISPLAY"

  openbox --sm-disable > "$work/openbox.log" 2>&1 &
  background_pids+=($!)
  wait_until 30 window_manager_running || fail "openbox did not start: $(cat "$work/openbox.log")"

  start_program
  wait_until 20 frame_known || fail "the window manager reports no frame round the window"
  # shellcheck disable=SC2034 # The edges are for the sourcing script.
  IFS=', ' read -r left right top bottom <<< "$extents"
  ((top > 0)) || fail "the frame has no title bar: $extents"
}

window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'; }

# The frame as the window manager reports it: left, right, top, bottom.
frame_known() {
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2> /dev/null | grep -o '[0-9, ]*$') &&
    [[ -n ${extents// /} ]]
}

# The client area's place and size on the screen: X, Y, WIDTH, HEIGHT.
client_place() {
  xwininfo -id "$window" | awk '/Absolute upper-left [XY]:|Width:|Height:/ { printf "%s ", $NF }'
}

# Ends the program as the system would at log-out, and waits for it.
stop_program() {
  kill "$program_pid" 2> /dev/null || true
  wait "$program_pid" 2> /dev/null || true
  program_pid=
}

# Sets X, Y, WIDTH and HEIGHT to the window's client area on the screen.
measure_window() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
}

# The colours of a rectangle of a picture, as ImageMagick's histogram: "COUNT: (...) #RRGGBB ...".
# Usage: colours_of PICTURE WIDTHxHEIGHT+LEFT+TOP
colours_of() {
  convert "$1" -crop "$2" +repage -format %c histogram:info:-
}
