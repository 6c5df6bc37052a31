#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates docs/tempo.gif, or another animation of a paced run in the real window, shown on an
# X server of its own. By default Insert-Sort sorts 200 "unsortiert" values at 3000 steps a second,
# chosen with the keyboard as a user would; the window is captured about every 100 ms
# (capture_window.py) until the sorted picture stands still, and the captures become a looping GIF
# that plays at their own pace.
# Usage: scripts/animation.sh PROGRAM [OPTION VALUE]... [OUTPUT_GIF]
#   PROGRAM     the built sortierverfahren binary (this script builds nothing)
#   OUTPUT_GIF  where to write the animation; docs/tempo.gif of this repository by default
# Options, each counted in key presses from where the window starts:
#   --algorithm-rows N  rows down from "Bitonic-Sort", the list's first entry (8: Insert-Sort;
#                       13: Select-Sort; the order is that of src/run/algorithm_table.h)
#   --count-steps N     steps down from 1000 values, 200 each (4: 200 values, the least)
#   --tempo-steps N     steps left from "unbegrenzt" (6: 3000 /s; 11: 10 /s; 14: "Pause")
#   --duration-s S      end the capture after S seconds even while the run goes on; its last
#                       picture then keeps its own length. By default the capture lasts until the
#                       sorted picture stands still, which then stays 3 s before the GIF loops.
# Needs xvfb-run, xdotool and ImageMagick (Debian: xvfb, xdotool, imagemagick).
set -euo pipefail

readonly caption='Demonstration von Sortierverfahren'
readonly timeout_seconds=60
# Insert-Sort is the ninth entry of the list, which has the focus at the start.
rows_down_to_algorithm=8
# From 1000 values, the count at the start, down to 200.
count_steps_down=4
# From "unbegrenzt" (the slider's last position) to "3000 /s".
tempo_steps_left=6
# Empty: until the picture stands still.
duration_seconds=
# The sorted picture stays this long, in hundredths of a second, before the animation loops.
readonly final_hold=300

fail() {
  echo "animation.sh: $*" >&2
  exit 1
}

usage="usage: $0 PROGRAM [--algorithm-rows N] [--count-steps N] [--tempo-steps N]"
usage+=" [--duration-s S] [OUTPUT_GIF]"
(($# >= 1)) || fail "$usage"
program=$(realpath "$1")
shift
output=
while (($# > 0)); do
  case $1 in
    --algorithm-rows | --count-steps | --tempo-steps | --duration-s)
      (($# >= 2)) || fail "$1 needs a value; $usage"
      if [[ $1 == --duration-s ]]; then
        [[ $2 =~ ^[0-9]+(\.[0-9]+)?$ ]] || fail "$1 wants seconds, not '$2'"
        duration_seconds=$2
      else
        [[ $2 =~ ^[0-9]+$ ]] || fail "$1 wants a count of key presses, not '$2'"
        case $1 in
          --algorithm-rows) rows_down_to_algorithm=$2 ;;
          --count-steps) count_steps_down=$2 ;;
          --tempo-steps) tempo_steps_left=$2 ;;
        esac
      fi
      shift 2
      ;;
    -*) fail "unknown option $1; $usage" ;;
    *)
      [[ -z $output ]] || fail "$usage"
      output=$(realpath -m "$1")
      shift
      ;;
  esac
done
output=${output:-$(realpath -m "$(dirname "$(realpath "$0")")/../docs/tempo.gif")}
[[ -x $program ]] || fail "$program is not an executable"

# The script runs itself again on an X server of its own.
# shellcheck source=scripts/lib/x_server.sh
source "$(dirname "$(realpath "$0")")/lib/x_server.sh"
needed=(xvfb-run Xvfb xauth xdotool import convert identify cmp python3 timeout)
if tool=$(first_missing_tool "${needed[@]}"); then fail "$tool is not installed"; fi
run_on_xvfb ANIMATION_ON_XVFB "$standard_screen" "$program" \
  --algorithm-rows "$rows_down_to_algorithm" --count-steps "$count_steps_down" \
  --tempo-steps "$tempo_steps_left" ${duration_seconds:+--duration-s "$duration_seconds"} "$output"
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
  ${duration_seconds:+--duration-s "$duration_seconds"} \
  "$window" "$work/frames" -- xdotool key --window "$window" space

# Each frame stays as long as it was on the screen, the sorted picture at the end longer; a
# capture cut off mid-run ends on a picture that is not final, so that one keeps its own length.
arguments=()
while read -r name delay; do
  arguments+=(-delay "$delay" "$work/frames/$name")
done < "$work/frames/frames.txt"
[[ -n $duration_seconds ]] || arguments[${#arguments[@]} - 2]=$final_hold

# ImageMagick's resource limits hold some 70 whole pictures of the window at a time, fewer than a
# long capture has; so the frames become optimised GIFs 40 at a time, whose frames after the first
# are only the parts that changed, and these parts are joined.
readonly frames_a_part=40
parts=()
for ((first = 0; first < ${#arguments[@]}; first += 3 * frames_a_part)); do
  parts+=("$work/part$(printf %04d "${#parts[@]}").gif")
  convert "${arguments[@]:first:3*frames_a_part}" -layers Optimize "${parts[-1]}"
done

mkdir -p "$(dirname "$output")"
convert -loop 0 "${parts[@]}" "$work/animation.gif"
mv "$work/animation.gif" "$output"
echo "wrote $output ($((${#arguments[@]} / 3)) frames, $(identify -format '%wx%h' "${output}[0]"), $(($(stat -c %s "$output") / 1024)) KB)"
