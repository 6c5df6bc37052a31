#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: check-install.sh BUILD_DIR EXPECTED_FILE_LIST CHART_MODULE
# Installs the build into a temporary root and checks that exactly the expected files arrive: the
# program, its chart module and its desktop integration, and nothing of the tests or the
# benchmark. CHART_MODULE is the path, relative to the program's folder, where the program looks
# for the module.
set -euo pipefail
build_dir=$1
expected_list=$2
chart_module=$3

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR=$root cmake --install "$build_dir" --prefix /usr > "$root.log" 2>&1 || {
  cat "$root.log"
  rm -f "$root.log"
  exit 1
}
rm -f "$root.log"

installed=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
expected=$(LC_ALL=C sort "$expected_list")
if [[ $installed != "$expected" ]]; then
  echo "installed files differ from $expected_list:"
  diff -u --label expected --label installed <(echo "$expected") <(echo "$installed") || true
  exit 1
fi

binary=$root/usr/bin/sortierverfahren
[[ -x $binary ]] || { echo "$binary is not executable"; exit 1; }
[[ $(head -c4 "$binary" | od -An -c | tr -d ' ') == '177ELF' ]] || {
  echo "$binary is not an ELF executable"
  exit 1
}

# The program finds the module where it was installed, and only the module links Qt Charts, which
# the program loads when the window "Messreihe" first opens.
module=$root/usr/bin/$chart_module
[[ -f $module ]] || { echo "no chart module at $module, where the program looks for it"; exit 1; }
needed() { objdump -p "$1" | awk '$1 == "NEEDED" {print $2}'; }
if needed "$binary" | grep -q '^libQt6Charts'; then
  echo "$binary links Qt Charts itself"
  exit 1
fi
needed "$module" | grep -q '^libQt6Charts' || { echo "$module does not link Qt Charts"; exit 1; }

# With the whole tree in place, AppStream can check that the component, its desktop entry and
# its icon fit together.
if command -v appstreamcli > /dev/null; then
  appstreamcli validate-tree --no-net "$root/usr"
else
  echo "appstreamcli is not installed: validate-tree left out"
fi
