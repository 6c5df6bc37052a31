#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs every test twice: a release build, then an AddressSanitizer and
# UndefinedBehaviorSanitizer build. Then the tests that start threads once more in a
# ThreadSanitizer build, and the core and its tests cross-built for 64-bit ARM and run through
# qemu-aarch64. ctest's summary of that last build is the last line.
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

# The measuring series' workers share nothing with the window but what they hand over.
tsan="$root/out/tsan"
cmake -S "$root" -B "$tsan" -DSORT_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSORT_SANITIZE_THREAD=ON >/dev/null
cmake --build "$tsan" -j"$jobs" --target thread_tests stress_tests
# The randomized session opens the series' window among the runs too: a shorter one here, as the
# checker slows it down some fivefold.
(cd "$tsan" && export TSAN_OPTIONS="halt_on_error=1 suppressions=$root/tests/tsan.supp" &&
  ctest --output-on-failure -j"$jobs" -L threads &&
  SORT_STRESS_ACTIONS=300 ctest --output-on-failure -R '^Stress\.RandomUserActions')

# The core computes the same on another processor. The comparisons with x86's long double skip
# there, where it has 113 bits; left out, they do not list themselves after ctest's summary.
arm64="$root/out/arm64"
cmake -S "$root" -B "$arm64" -DSORT_WERROR=ON -DSORT_CORE_ONLY=ON \
  --toolchain "$root/cmake/toolchains/aarch64-linux-gnu.cmake" >/dev/null
cmake --build "$arm64" -j"$jobs"
(cd "$arm64" && ctest --output-on-failure -j"$jobs" -E '^LongDoubleAgreement\.')
