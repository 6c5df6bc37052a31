#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: validate-desktop-entry.sh DESKTOP_FILE
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=skip.sh
source "$(dirname "$0")/skip.sh"
skip_unless_available desktop-file-validate

desktop_file=$1
output=$(desktop-file-validate "$desktop_file" 2>&1) || {
  echo "$output"
  exit 1
}
# desktop-file-validate exits 0 on hints and warnings too; the entry should draw none.
if [[ -n $output ]]; then
  echo "$output"
  exit 1
fi
grep -qx 'Exec=sortierverfahren' "$desktop_file"
grep -qx 'Icon=sortierverfahren' "$desktop_file"
grep -qx 'Name=Sortierverfahren' "$desktop_file"
grep -qx 'Categories=Education;ComputerScience;' "$desktop_file"
# The class of the window's WM_CLASS, by which X11 taskbars find the entry (the end-to-end test
# checks it against the real window).
grep -qx 'StartupWMClass=Sortierverfahren' "$desktop_file"
# The program names the entry as its desktop file name; Wayland pairs the window by it.
[[ $(basename "$desktop_file") == de.sortierverfahren.Sortierverfahren.desktop ]]
