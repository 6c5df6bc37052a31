# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts that show the real program on an X server of their own: the e2e tests,
# scripts/screenshot.sh, scripts/animation.sh and bench/report. Such a script runs itself again
# under xvfb-run, which starts Xvfb on a free display, sets DISPLAY and ends the server when the
# script is done. Sourcing this file only defines functions and the screen below.

# The screen of the pictures in docs/ and of the window's measurements: room for the whole window.
# shellcheck disable=SC2034 # used by the sourcing scripts
readonly standard_screen='-screen 0 1280x1024x24'

# Prints the first of the tools given that is not installed; fails when all of them are.
# Usage: if tool=$(first_missing_tool TOOL...); then ...; fi
first_missing_tool() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" > /dev/null 2>&1; then
      echo "$tool"
      return 0
    fi
  done
  return 1
}

# Unless the variable MARKER is set, runs the sourcing script again under xvfb-run with the X
# server arguments given, the script's arguments that follow and MARKER set, so that the second
# run knows it is on its own server; each script has its marker, so that one started from within
# another's run still starts the server it needs. -noreset keeps the server's resources (xrdb)
# when the last client disconnects. In the second run nothing is shown on a Wayland desktop that
# the script was started from.
# Usage: run_on_xvfb MARKER "SERVER_ARGUMENTS" ARGUMENT...
run_on_xvfb() {
  local marker=$1 server_args=$2
  shift 2
  if [[ -n ${!marker:-} ]]; then
    unset WAYLAND_DISPLAY
    return 0
  fi
  export "$marker=1"
  exec xvfb-run -a -s "$server_args -noreset" bash "$0" "$@"
}

# Sets `work` to a new folder for the run's files and, for the processes the script starts in
# the background, `program_pid` (the program) and `background_pids` (the others), both empty.
# At exit those still set are ended and waited for, and the folder is removed; TERM, INT and HUP
# end the script with status 1, and so clean up too.
make_work_folder_and_clean_up_at_exit() {
  work=$(mktemp -d)
  program_pid=
  background_pids=()
  trap clean_up EXIT
  trap "exit 1" TERM INT HUP
}

clean_up() {
  set +e
  if [[ -n $program_pid ]]; then kill "$program_pid" 2> /dev/null; fi
  if ((${#background_pids[@]} > 0)); then kill "${background_pids[@]}" 2> /dev/null; fi
  wait 2> /dev/null
  rm -rf "$work"
}
