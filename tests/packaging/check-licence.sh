#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: check-licence.sh SOURCE_DIR METAINFO_FILE
# The project is free software under the GPL, version 3 or later: the licence's text in LICENSE,
# the licence in the AppStream data, and the Debian copyright file that the package carries.
set -euo pipefail

source_dir=$1
metainfo=$2
copyright=$source_dir/packaging/debian/copyright

failures=0
fault() {
  echo "$*"
  failures=$((failures + 1))
}

licence=$source_dir/LICENSE
if [[ $(sed -n '1p;2p' "$licence" | tr -s ' ' | sed 's/^ //') != $'GNU GENERAL PUBLIC LICENSE\nVersion 3, 29 June 2007' ]]; then
  fault "$licence does not begin as the GNU GPL version 3 does"
fi
# Debian's base-files ships the licence's text; where it is installed, LICENSE is that text.
if [[ -f /usr/share/common-licenses/GPL-3 ]] && ! cmp -s "$licence" /usr/share/common-licenses/GPL-3; then
  fault "$licence differs from /usr/share/common-licenses/GPL-3"
fi

grep -qx '  <project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
  fault "$metainfo does not give GPL-3.0-or-later as the project's licence"
grep -Eqx '  <metadata_license>(CC0-1.0|FSFAP)</metadata_license>' "$metainfo" ||
  fault "$metainfo does not give CC0-1.0 or FSFAP as the metadata's licence"

# The copyright file in Debian's machine-readable format: its header, the licence of all files
# unless a later paragraph says otherwise, and a licence paragraph for every licence named.
[[ $(head -n1 "$copyright") == 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ]] ||
  fault "$copyright does not declare Debian's copyright format 1.0"
files_all_licence=$(awk '/^Files: \*$/ { all = 1; next } all && /^License:/ { print $2; exit }' "$copyright")
[[ $files_all_licence == GPL-3+ ]] || fault "$copyright gives '$files_all_licence' for Files: *, not GPL-3+"
named=$(awk '/^Files:/ { files = 1 } /^$/ { files = 0 } files && /^License:/ { print $2 }' "$copyright" | sort -u)
for name in $named; do
  # A stand-alone licence paragraph begins after a blank line and holds the licence's text.
  awk -v name="$name" 'previous == "" && $0 == "License: " name { found = 1 } { previous = $0 }
    END { exit !found }' "$copyright" || fault "$copyright names $name but has no paragraph with its text"
done

((failures == 0))
