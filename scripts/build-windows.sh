#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the program for 64-bit Windows on a Debian machine: installs what it needs, builds Qt for
# Windows once (scripts/build-qt-windows.sh, kept in a cache outside the clone), then the program,
# its installer and the portable archive, and says where they are.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" windows
"$root/scripts/build-qt-windows.sh"
# shellcheck source=scripts/lib/build_folders.sh
source "$root/scripts/lib/build_folders.sh"
configure "$windows_dir" "${windows_options[@]}"
cmake --build "$windows_dir" -j"$(nproc)"
echo "Für Windows:"
ls "$windows_dir"/windows/Sortierverfahren-*-Setup.exe "$windows_dir"/windows/Sortierverfahren-*.zip
