#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program (release) and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/lib/build_folders.sh
source "$root/scripts/lib/build_folders.sh"
"$root/scripts/install-deps.sh" run
configure "$program_dir" "${program_options[@]}"
cmake --build "$program_dir" --target sortierverfahren -j"$(nproc)"
exec "$program_dir/src/sortierverfahren"
