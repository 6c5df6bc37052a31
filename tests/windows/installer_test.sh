#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer under Wine, in a prefix of its own: installs silently for the current user and
# then for all users, each time into its folder, with its Start menu entry and its entry under
# the installed programs; the installed program opens its window; the uninstaller, started as
# that entry says, leaves nothing behind.
# Usage: installer_test.sh SETUP_EXE PREFIX_DIR
set -euo pipefail

setup=$1
prefix=$2
readonly key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Sortierverfahren'

# shellcheck source-path=SCRIPTDIR source=../e2e/x_session.sh
source "$(dirname "$0")/../e2e/x_session.sh"
on_xvfb "$standard_screen" xvfb-run Xvfb xauth xdotool wine wineserver -- "$@"
echo "X server on $DISPLAY"

[[ -f $setup ]] || fail "no installer at $setup"
rm -rf "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
unset QT_QPA_PLATFORM
wineboot --init > /dev/null 2>&1
wineserver --wait

# The value $2 of the uninstall entry in hive $1 (HKCU or HKLM); fails when there is none.
entry_value() {
  wine reg query "$1\\$key" /v "$2" 2> /dev/null | tr -d '\r' |
    awk -v name="$2" '$1 == name { sub(/^[ \t]*[^ \t]+[ \t]+REG_[A-Z_]+[ \t]+/, ""); print; found = 1 }
      END { exit !found }'
}
entries() {
  wine reg query "$1\\$key" > /dev/null 2>&1
}
start_menu_entries() {
  find "$prefix/drive_c" -name 'Sortierverfahren.lnk' 2> /dev/null
}

for mode in CurrentUser AllUsers; do
  case $mode in
    CurrentUser) hive=HKCU other=HKLM folder_pattern='/users/[^/]+/AppData/Local/Programs/Sortierverfahren$'
      menu_pattern='/users/[^/]+/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/' ;;
    AllUsers) hive=HKLM other=HKCU folder_pattern='/Program Files/Sortierverfahren$'
      menu_pattern='/ProgramData/Microsoft/Windows/Start Menu/Programs/' ;;
  esac
  wine "$setup" /S "/$mode"
  wineserver --wait

  location=$(entry_value "$hive" InstallLocation) ||
    fail "$mode: no entry $hive\\$key under the installed programs"
  ! entries "$other" || fail "$mode: an entry under $other as well"
  folder=$(winepath -u "$location")
  folder=${folder%/}
  [[ $folder =~ $folder_pattern ]] || fail "$mode: installed into $location"
  for file in sortierverfahren.exe LIESMICH.txt Lizenzen/GPL-3.0.txt Deinstallieren.exe; do
    [[ -f $folder/$file ]] || fail "$mode: $file is missing in $folder"
  done
  menu=$(start_menu_entries)
  if ! [[ $menu =~ $menu_pattern ]] || (($(wc -l <<< "$menu") != 1)); then
    fail "$mode: Start menu entries: ${menu:-none}"
  fi
  [[ $(entry_value "$hive" DisplayName) == Sortierverfahren ]] ||
    fail "$mode: the entry's name is $(entry_value "$hive" DisplayName)"
  echo "$mode: installed into $location, with its Start menu entry and uninstall entry"

  # Qt for Windows knows no xcb platform, which the session asks for.
  program='env'
  program_arguments=(-u QT_QPA_PLATFORM wine "$folder/sortierverfahren.exe")
  start_program
  stop_program
  echo "$mode: the installed program opened its window"

  # The entry's quiet command, as Windows' settings would run it. The uninstaller copies itself
  # into the temporary folder and starts the copy, so the first process ends at once; Wine's
  # server ends once the last of them has.
  uninstall=$(entry_value "$hive" QuietUninstallString)
  eval "uninstall_words=($uninstall)"
  # shellcheck disable=SC2154 # set by the eval
  wine "$(winepath -u "${uninstall_words[0]}")" "${uninstall_words[@]:1}"
  wineserver --wait
  [[ ! -e $folder ]] || fail "$mode: $folder is left after uninstalling: $(ls -A "$folder")"
  [[ -z $(start_menu_entries) ]] || fail "$mode: Start menu entry left: $(start_menu_entries)"
  ! entries "$hive" || fail "$mode: the entry $hive\\$key is left"
  echo "$mode: uninstalled, nothing left"
done
