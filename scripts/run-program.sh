#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program (release) and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" run
cmake -S "$root" -B "$root/out/release" -DCMAKE_BUILD_TYPE=Release \
  -DSORT_BUILD_TESTS=OFF -DSORT_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/out/release" --target sortierverfahren -j"$(nproc)"
exec "$root/out/release/src/sortierverfahren"
