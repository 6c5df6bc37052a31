#!/usr/bin/env bash
# Builds and runs every test twice: a release build, then an AddressSanitizer and
# UndefinedBehaviorSanitizer build. ctest's summary of the second is the last line.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

build_and_test() {
  local dir=$1
  shift
  cmake -S "$root" -B "$dir" -DSORT_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  (cd "$dir" && ctest --output-on-failure -j"$jobs")
}

build_and_test "$root/out/release" -DCMAKE_BUILD_TYPE=Release
ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build_and_test "$root/out/asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORT_SANITIZE=ON
