#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates docs/tafel.png: the window "Tafel" in the middle of a run, shown by the real program
# on an X server of its own. The algorithm is chosen in the main window's list, the values typed
# in the Tafel's field and the steps taken with Page Down, as a user with a presentation remote
# would.
# Usage: scripts/tafel_picture.sh PROGRAM [OUTPUT_PNG]
#   PROGRAM     the built sortierverfahren binary (this script builds nothing)
#   OUTPUT_PNG  where to write the picture; docs/tafel.png of this repository by default
# Needs xvfb-run, xdotool and ImageMagick (Debian: xvfb, xdotool, imagemagick).
set -euo pipefail

readonly caption='Demonstration von Sortierverfahren'
readonly timeout_seconds=60
# Quick-Sort is the twelfth entry of the list, which has the focus at the start.
readonly rows_down_to_algorithm=11
readonly values='12, 5, 19, 5, 3, 17, 8, 8, 1, 14, 20, 2, 9, 5, 11, 16'
readonly steps=30

fail() {
  echo "tafel_picture.sh: $*" >&2
  exit 1
}

(($# >= 1)) || fail "usage: $0 PROGRAM [OUTPUT_PNG]"
program=$(realpath "$1")
output=$(realpath -m "${2:-$(dirname "$(realpath "$0")")/../docs/tafel.png}")
[[ -x $program ]] || fail "$program is not an executable"

# shellcheck source=scripts/lib/x_server.sh
source "$(dirname "$(realpath "$0")")/lib/x_server.sh"
needed=(xvfb-run Xvfb xauth xdotool import timeout)
if tool=$(first_missing_tool "${needed[@]}"); then fail "$tool is not installed"; fi
run_on_xvfb TAFEL_PICTURE_ON_XVFB "$standard_screen" "$program" "$output"
make_work_folder_and_clean_up_at_exit

QT_QPA_PLATFORM=xcb "$program" > "$work/program.log" 2>&1 &
program_pid=$!
window=$(timeout "$timeout_seconds" xdotool search --sync --onlyvisible --name "^$caption\$" |
  head -n1) || true
[[ -n $window ]] || fail "no window captioned '$caption'; the program said: $(cat "$work/program.log")"
xdotool windowfocus --sync "$window"
for _ in $(seq "$rows_down_to_algorithm"); do xdotool key --window "$window" Down; done
xdotool key --window "$window" F9

tafel=$(timeout "$timeout_seconds" xdotool search --sync --onlyvisible --name '^Tafel$' |
  head -n1) || true
[[ -n $tafel ]] || fail "no window captioned 'Tafel'"
xdotool windowfocus --sync "$tafel"
# The whole screen, so that the picture shows the board as on a projector.
xdotool windowmove --sync "$tafel" 0 0
xdotool windowsize --sync "$tafel" 1280 860
xdotool key --window "$tafel" alt+w ctrl+a
xdotool type --window "$tafel" --delay 5 "$values"
xdotool key --window "$tafel" Return
for _ in $(seq "$steps"); do xdotool key --window "$tafel" Next; done
# The keys are handled in order; the last one's picture is on the screen once the queue is empty.
sleep 1
import -silent -window "$tafel" "$output"
echo "tafel_picture.sh: wrote $output"
