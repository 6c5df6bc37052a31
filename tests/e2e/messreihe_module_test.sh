#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The chart module as the real program loads it: Qt Charts is not in the process until F5 opens
# the window "Messreihe", which then loads the module from beside the program. A copy of the
# program in a folder without the module opens the window all the same and says once on stderr
# that the chart is missing, however often the window is opened.
# Usage: messreihe_module_test.sh PROGRAM CHART_MODULE_FILE
set -euo pipefail

program=$1
module_file=$2
readonly missing_note='Das Diagramm der Messreihe fehlt'

# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$(dirname "$0")/x_session.sh"
on_xvfb "$standard_screen" xvfb-run Xvfb xauth xdotool -- "$@"
echo "X server on $DISPLAY"

mapped() { grep -q -- "$1" "/proc/$program_pid/maps"; }
messreihe_shown() { xdotool search --onlyvisible --name '^Messreihe$' > /dev/null 2>&1; }
# F5 in the main window, typed again until the window "Messreihe" is there: until the main window
# has taken the focus a key may go astray.
open_messreihe() {
  local _
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    xdotool windowfocus --sync "$window" 2> /dev/null || true
    xdotool key F5
    wait_until 2 messreihe_shown && return 0
  done
  fail "F5 opened no window 'Messreihe': $(cat "$work/program.log")"
}

start_program
! mapped libQt6Charts || fail "Qt Charts is loaded before the window 'Messreihe' opens"
! mapped "$module_file" || fail "the chart module is loaded before the window 'Messreihe' opens"
open_messreihe
mapped "$module_file" || fail "the window 'Messreihe' is open without the chart module"
mapped libQt6Charts || fail "the window 'Messreihe' is open without Qt Charts"
! grep -q "$missing_note" "$work/program.log" || fail "the program says: $(cat "$work/program.log")"
stop_program
echo "F5 loaded the chart module and Qt Charts"

# The program alone in a folder of its own, where no module lies beside it or below its parent.
mkdir -p "$work/alone/bin"
cp "$program" "$work/alone/bin/"
program=$work/alone/bin/$(basename "$program")
start_program
open_messreihe
kill -0 "$program_pid" || fail "the program ended: $(cat "$work/program.log")"
! mapped libQt6Charts || fail "Qt Charts is loaded without the chart module"
# Closed with Esc and opened again: the note on stderr stays one.
xdotool key Escape
wait_until 5 eval '! messreihe_shown' || fail "Esc left the window 'Messreihe' open"
open_messreihe
notes=$(grep -c "$missing_note" "$work/program.log" || true)
((notes == 1)) || fail "the note on stderr came $notes times: $(cat "$work/program.log")"
stop_program
echo "without the module: the window 'Messreihe' without its chart, and one note on stderr"
