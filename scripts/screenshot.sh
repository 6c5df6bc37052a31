#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates docs/screenshot.png from the real window, shown on an X server of its own.
# Usage: scripts/screenshot.sh PROGRAM [OUTPUT_PNG]
#   PROGRAM     the built sortierverfahren binary (this script builds nothing)
#   OUTPUT_PNG  where to write the picture; docs/screenshot.png of this repository by default
# Needs xvfb-run, xdotool and ImageMagick (Debian: xvfb, xdotool, imagemagick).
set -euo pipefail

readonly caption='Demonstration von Sortierverfahren'
readonly timeout_seconds=60

fail() {
  echo "screenshot.sh: $*" >&2
  exit 1
}

(($# >= 1 && $# <= 2)) || fail "usage: $0 PROGRAM [OUTPUT_PNG]"
program=$(realpath "$1")
output=${2:-$(realpath -m "$(dirname "$(realpath "$0")")/../docs/screenshot.png")}
[[ -x $program ]] || fail "$program is not an executable"

# The script runs itself again under xvfb-run, which starts an X server on a free display, sets
# DISPLAY and ends the server when the script is done.
if [[ -z ${SCREENSHOT_ON_XVFB:-} ]]; then
  for tool in xvfb-run Xvfb xauth xdotool import convert compare identify timeout; do
    command -v "$tool" > /dev/null || fail "$tool is not installed"
  done
  SCREENSHOT_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    bash "${BASH_SOURCE[0]}" "$program" "$output"
fi
unset WAYLAND_DISPLAY

work=$(mktemp -d)
program_pid=
cleanup() {
  if [[ -n $program_pid ]]; then kill "$program_pid" 2> /dev/null || true; fi
  wait 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

QT_QPA_PLATFORM=xcb "$program" > "$work/program.log" 2>&1 &
program_pid=$!

window=$(timeout "$timeout_seconds" xdotool search --sync --onlyvisible --name "^$caption\$" |
  head -n1) || true
[[ -n $window ]] || fail "no window captioned '$caption'; the program said: $(cat "$work/program.log")"
# Without a window manager nobody gives the window the focus; take it so it looks active.
xdotool windowfocus --sync "$window"

# The window paints asynchronously after it appears. A capture counts once it shows more than one
# colour (something was painted) and the next capture is identical (painting has settled).
capture() {
  import -window "$window" "$work/$1.png"
}
painted() {
  [[ $(convert "$work/$1.png" -format %k info:) -gt 1 ]]
}
same_pictures() {
  [[ $(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1) == 0 ]]
}
capture previous
tries=$((timeout_seconds * 10))
until capture current && painted current && same_pictures previous current; do
  ((--tries > 0)) || fail "the window did not settle within $timeout_seconds s"
  mv "$work/current.png" "$work/previous.png"
  sleep 0.1
done

mkdir -p "$(dirname "$output")"
# -strip drops the capture time and the like, which would change the file on every run.
convert "$work/current.png" -strip "$work/final.png"
mv "$work/final.png" "$output"
echo "wrote $output ($(identify -format '%wx%h' "$output"))"
