#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program for Windows under Wine on an X server of its own shows the Linux build's plot,
# pixel for pixel: for each arrangement whose values are the same at every start, before a run
# and after it. Both programs run one after the other on the same server (96 dpi, German locale),
# each started afresh for every arrangement and driven with the mouse as a user would.
# Usage: plot_test.sh WINDOWS_PROGRAM LINUX_PROGRAM FONTS_DIR PREFIX_DIR KEPT_PICTURES_DIR
#   Wine's prefix PREFIX_DIR is made afresh with the fonts of FONTS_DIR (the window's DejaVu); the
#   pictures of a failed comparison go to KEPT_PICTURES_DIR.
set -euo pipefail

windows_program=$1
linux_program=$2
fonts=$3
prefix=$4
kept=$5
readonly plot_size=698
readonly left_panel_width=217
# The arrangements by their place in "Vorsortierung", and the rows of the controls used, in the
# left panel's coordinates: the centres of the radio buttons and of the list's rows, and a point
# of the tempo slider's groove left of its handle, where a click lowers the tempo by a page (to
# 100000 /s): a run of Heap-Sort then takes a third of a second, and shows its steps.
readonly arrangements=(1 2 3 4 7)
readonly names=([1]=entgegengesetzt [2]=vorsortiert [3]=1.Haelfte [4]=2.Haelfte [7]=alternierend)
radio_y() { echo $((513 + 16 * $1)); }
readonly radio_x=56
readonly heap_sort_row_y=$((49 + 14 * 6))
readonly list_x=56
readonly slider_x=26 slider_y=679
# The figure right of "Vergleiche", at (112, 442) in the panel.
readonly comparisons_label_size=80x16

# shellcheck source-path=SCRIPTDIR source=../e2e/x_session.sh
source "$(dirname "$0")/../e2e/x_session.sh"
on_xvfb "-screen 0 1280x1024x24 -dpi 96" \
  xvfb-run Xvfb xauth xdotool import convert compare wine wineboot wineserver -- "$@"
echo "X server on $DISPLAY"
# The programs' locale; set for them alone, as the machine may not have it generated.
readonly german=(LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8)

[[ -f $linux_program ]] || fail "no Linux build of the program at $linux_program"

# A prefix of its own: the first process of a prefix's Wine server decides for all the others
# whether they have a display, and the tests that share the build's prefix start it without one.
rm -rf "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
env -u QT_QPA_PLATFORM wineboot --init > /dev/null 2>&1
cp "$fonts"/*.ttf "$prefix/drive_c/windows/Fonts/"

# Starts program $1 (linux or windows) and waits for its window; sets the plot's and the left
# panel's places on the screen.
start() {
  if [[ $1 == linux ]]; then
    env "${german[@]}" QT_QPA_PLATFORM=xcb "$linux_program" > "$work/program.log" 2>&1 &
  else
    env -u QT_QPA_PLATFORM "${german[@]}" wine "$windows_program" > "$work/program.log" 2>&1 &
  fi
  program_pid=$!
  window=
  wait_until 120 find_window ||
    fail "$1: no window captioned '$caption'; the program said: $(cat "$work/program.log")"
  measure_window
  ((WIDTH == 915 && HEIGHT > plot_size)) || fail "$1: window of ${WIDTH}x$HEIGHT"
  panel_left=$X
  panel_top=$((Y + HEIGHT - plot_size))
  plot_rect="${plot_size}x${plot_size}+$((X + left_panel_width))+$panel_top"
}

# Ends the program with Esc, as a user would, and waits for it.
program_ended() { ! kill -0 "$program_pid" 2> /dev/null; }
stop() {
  local _
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((panel_left + 400)) $((panel_top + 300)) click 1 key Escape
    wait_until 3 program_ended && break
  done
  kill -0 "$program_pid" 2> /dev/null && fail "the program still runs after Esc"
  wait "$program_pid" || true
  program_pid=
}

click_panel() {
  xdotool mousemove $((panel_left + $1)) $((panel_top + $2)) click 1
}

# Takes a picture of the screen and cuts the plot ($work/$1.png) and the comparisons' figure
# ($work/$1-figure.png) out of it.
snap() {
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "$plot_rect" +repage "$work/$1.png"
  convert "$work/screen.png" -crop "$comparisons_label_size+$((panel_left + 112))+$((panel_top + 442))" \
    +repage "$work/$1-figure.png"
}
same() { [[ $(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1) == 0 ]]; }

# Whether the plot and the figure have changed from snapshot "start" and stayed as they were
# since the previous snapshot: once a run has begun, its figures change at every frame until it
# ends.
settled_after_change() {
  mv "$work/now.png" "$work/previous.png" 2> /dev/null || true
  mv "$work/now-figure.png" "$work/previous-figure.png" 2> /dev/null || true
  snap now
  [[ -f $work/previous.png ]] || return 1
  { ! same now start || ! same now-figure start-figure; } &&
    same now previous && same now-figure previous-figure
}

# Shows arrangement $2 in program $1 and runs Heap-Sort on it; leaves the plot before the run in
# $work/$1-$2-before.png and after it in $work/$1-$2-after.png.
show_and_sort() {
  local program=$1 arrangement=$2
  start "$program"
  click_panel "$list_x" "$heap_sort_row_y"
  snap start
  rm -f "$work/now.png" "$work/now-figure.png" "$work/previous.png" "$work/previous-figure.png"
  click_panel "$radio_x" "$(radio_y "$arrangement")"
  xdotool mousemove $((panel_left + 400)) $((panel_top + 300))
  wait_until 30 settled_after_change ||
    fail "$program: choosing ${names[$arrangement]} changed the plot not, or not for good"
  cp "$work/now.png" "$work/$program-$arrangement-before.png"
  click_panel "$slider_x" "$slider_y"
  snap start
  rm -f "$work/now.png" "$work/now-figure.png" "$work/previous.png" "$work/previous-figure.png"
  click_panel 108 356
  xdotool mousemove $((panel_left + 400)) $((panel_top + 300))
  wait_until 60 settled_after_change || fail "$program: the run on ${names[$arrangement]} did not end"
  cp "$work/now.png" "$work/$program-$arrangement-after.png"
  stop
}

failures=0
for arrangement in "${arrangements[@]}"; do
  show_and_sort linux "$arrangement"
  show_and_sort windows "$arrangement"
  for moment in before after; do
    linux_picture=$work/linux-$arrangement-$moment.png
    windows_picture=$work/windows-$arrangement-$moment.png
    differing=$(compare -metric AE "$linux_picture" "$windows_picture" null: 2>&1) || true
    if [[ $differing == 0 ]]; then
      echo "${names[$arrangement]} $moment the run: the same plot"
    else
      echo "FAILED: ${names[$arrangement]} $moment the run: $differing pixels differ" >&2
      mkdir -p "$kept"
      cp "$linux_picture" "$kept/linux-${names[$arrangement]}-$moment.png"
      cp "$windows_picture" "$kept/windows-${names[$arrangement]}-$moment.png"
      failures=$((failures + 1))
    fi
  done
done
wineserver --wait
((failures == 0)) || fail "$failures plots differ; both pictures of each are in $kept"
