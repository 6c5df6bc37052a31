#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates docs/screenshot.png from the real window, shown on an X server of its own, and
# docs/messreihe.png from the Messreihe window after a series of six algorithms.
# Usage: scripts/screenshot.sh PROGRAM [OUTPUT_PNG [MESSREIHE_PNG]]
#   PROGRAM        the built sortierverfahren binary (this script builds nothing)
#   OUTPUT_PNG     where to write the main window's picture; docs/screenshot.png by default
#   MESSREIHE_PNG  where to write the Messreihe window's picture; messreihe.png beside OUTPUT_PNG
#                  by default
# The Messreihe window is driven by keys only, as a user would: F5 opens it, Tab and Space check
# the algorithms, Space on "Messen" starts the series.
# Needs xvfb-run, xdotool and ImageMagick (Debian: xvfb, xdotool, imagemagick).
set -euo pipefail

readonly caption='Demonstration von Sortierverfahren'
readonly timeout_seconds=60

fail() {
  echo "screenshot.sh: $*" >&2
  exit 1
}

(($# >= 1 && $# <= 3)) || fail "usage: $0 PROGRAM [OUTPUT_PNG [MESSREIHE_PNG]]"
program=$(realpath "$1")
output=${2:-$(realpath -m "$(dirname "$(realpath "$0")")/../docs/screenshot.png")}
messreihe_output=${3:-$(dirname "$output")/messreihe.png}
[[ -x $program ]] || fail "$program is not an executable"

# The script runs itself again on an X server of its own.
# shellcheck source=scripts/lib/x_server.sh
source "$(dirname "$(realpath "$0")")/lib/x_server.sh"
needed=(xvfb-run Xvfb xauth xdotool import convert compare identify timeout)
if tool=$(first_missing_tool "${needed[@]}"); then fail "$tool is not installed"; fi
run_on_xvfb SCREENSHOT_ON_XVFB "$standard_screen" "$program" "$output" "$messreihe_output"
make_work_folder_and_clean_up_at_exit

QT_QPA_PLATFORM=xcb "$program" > "$work/program.log" 2>&1 &
program_pid=$!

find_window() {
  local found
  found=$(timeout "$timeout_seconds" xdotool search --sync --onlyvisible --name "^$1\$" |
    head -n1) || true
  [[ -n $found ]] || fail "no window captioned '$1'; the program said: $(cat "$work/program.log")"
  echo "$found"
}

# A window paints asynchronously after it appears. A capture counts once it shows more than one
# colour (something was painted) and the capture `pause` seconds later is identical (painting
# has settled).
capture() {
  import -window "$1" "$work/$2.png"
}
painted() {
  [[ $(convert "$work/$1.png" -format %k info:) -gt 1 ]]
}
same_pictures() {
  [[ $(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1) == 0 ]]
}
# Leaves the settled picture of window $1 in $work/current.png.
settle() {
  local window=$1 pause=$2 tries
  capture "$window" previous
  tries=$(awk -v t="$timeout_seconds" -v p="$pause" 'BEGIN { print int(t / p) }')
  until sleep "$pause" && capture "$window" current && painted current &&
    same_pictures previous current; do
    ((--tries > 0)) || fail "the window did not settle within $timeout_seconds s"
    mv "$work/current.png" "$work/previous.png"
  done
}
save() {
  mkdir -p "$(dirname "$1")"
  # -strip drops the capture time and the like, which would change the file on every run.
  convert "$work/current.png" -strip "$work/final.png"
  mv "$work/final.png" "$1"
  echo "wrote $1 ($(identify -format '%wx%h' "$1"))"
}

window=$(find_window "$caption")
# Without a window manager nobody gives the window the focus; take it so it looks active.
xdotool windowfocus --sync "$window"
settle "$window" 0.1
save "$output"

# The Messreihe window opens with the main window's algorithm (the list's first, Bitonic-Sort)
# checked and its first check box focused. The key list keeps it and checks Bubble-Sort 1,
# Heap-Sort, Insert-Sort, Quick-Sort and Shell-Sort (the 3rd, 7th, 9th, 12th and 16th of the
# list), then goes past the last two algorithms and the three choices to "Messen" and presses it.
xdotool key --window "$window" F5
messreihe=$(find_window Messreihe)
xdotool windowfocus --sync "$messreihe"
keys=(Tab Tab space Tab Tab Tab Tab space Tab Tab space Tab Tab Tab space
  Tab Tab Tab Tab space Tab Tab Tab Tab Tab Tab space)
xdotool key --delay 50 "${keys[@]}"
# The series is over once nothing changes for two seconds, far more than its longest run takes.
settle "$messreihe" 2
save "$messreihe_output"
