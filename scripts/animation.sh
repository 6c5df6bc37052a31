#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates docs/tempo.gif: a paced run in the real window, shown on an X server of its own.
# Insert-Sort sorts 200 "unsortiert" values at 3000 steps a second, chosen with the keyboard as a
# user would; the window is captured about every 100 ms (capture_window.py) until the sorted
# picture stands still, and the captures become a looping GIF that plays at their own pace.
# Usage: scripts/animation.sh PROGRAM [OUTPUT_GIF]
#   PROGRAM     the built sortierverfahren binary (this script builds nothing)
#   OUTPUT_GIF  where to write the animation; docs/tempo.gif of this repository by default
# Needs xvfb-run, xdotool and ImageMagick (Debian: xvfb, xdotool, imagemagick).
set -euo pipefail

readonly caption='Demonstration von Sortierverfahren'
readonly timeout_seconds=60
# Insert-Sort is the ninth entry of the list, which has the focus at the start.
readonly rows_down_to_algorithm=8
# From 1000 values, the count at the start, down to 200.
readonly count_steps_down=4
# From "unbegrenzt" (the slider's last position) to "3000 /s".
readonly tempo_steps_left=6
# The sorted picture stays this long, in hundredths of a second, before the animation loops.
readonly final_hold=300

fail() {
  echo "animation.sh: $*" >&2
  exit 1
}

(($# >= 1 && $# <= 2)) || fail "usage: $0 PROGRAM [OUTPUT_GIF]"
program=$(realpath "$1")
output=${2:-$(realpath -m "$(dirname "$(realpath "$0")")/../docs/tempo.gif")}
[[ -x $program ]] || fail "$program is not an executable"

# The script runs itself again on an X server of its own.
# shellcheck source=scripts/lib/x_server.sh
source "$(dirname "$(realpath "$0")")/lib/x_server.sh"
needed=(xvfb-run Xvfb xauth xdotool import convert identify cmp python3 timeout)
if tool=$(first_missing_tool "${needed[@]}"); then fail "$tool is not installed"; fi
run_on_xvfb ANIMATION_ON_XVFB "$standard_screen" "$program" "$output"
make_work_folder_and_clean_up_at_exit

QT_QPA_PLATFORM=xcb "$program" > "$work/program.log" 2>&1 &
program_pid=$!

window=$(timeout "$timeout_seconds" xdotool search --sync --onlyvisible --name "^$caption\$" |
  head -n1) || true
[[ -n $window ]] || fail "no window captioned '$caption'; the program said: $(cat "$work/program.log")"
xdotool windowfocus --sync "$window"

# The program handles the keys in the order they come: the list, Tab to the count field, Tab over
# the arrangements to the slider, Tab round to "Sortieren".
keys() {
  local key=$1 times=$2
  for _ in $(seq "$times"); do xdotool key --window "$window" "$key"; done
}
keys Down "$rows_down_to_algorithm"
keys Tab 3
keys Down "$count_steps_down"
keys Tab 2
keys Left "$tempo_steps_left"
keys Tab 2

# The keys are handled before the picture stands still; then "Sortieren" is pressed once the
# first frame is taken.
capture() {
  import -silent -window "$window" "$work/$1.ppm"
}
capture settled
tries=$((timeout_seconds * 10))
until capture current && cmp -s "$work/settled.ppm" "$work/current.ppm"; do
  ((--tries > 0)) || fail "the window did not settle within $timeout_seconds s"
  mv "$work/current.ppm" "$work/settled.ppm"
  sleep 0.1
done
mkdir "$work/frames"
python3 "$(dirname "$(realpath "$0")")/capture_window.py" --timeout-s "$timeout_seconds" \
  "$window" "$work/frames" -- xdotool key --window "$window" space

# Each frame stays as long as it was on the screen, the sorted picture at the end longer.
arguments=()
while read -r name delay; do
  arguments+=(-delay "$delay" "$work/frames/$name")
done < "$work/frames/frames.txt"
arguments[${#arguments[@]} - 2]=$final_hold

mkdir -p "$(dirname "$output")"
convert -loop 0 "${arguments[@]}" -layers Optimize "$work/animation.gif"
mv "$work/animation.gif" "$output"
echo "wrote $output ($((${#arguments[@]} / 3)) frames, $(identify -format '%wx%h' "${output}[0]"), $(($(stat -c %s "$output") / 1024)) KB)"
