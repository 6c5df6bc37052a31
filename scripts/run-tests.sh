#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs every test twice: a release build, then an AddressSanitizer and
# UndefinedBehaviorSanitizer build. Then the tests that start threads once more in a
# ThreadSanitizer build, the core and its tests cross-built for 64-bit ARM and run through
# qemu-aarch64, and the whole program cross-built for 64-bit Windows and run under Wine. ctest's
# summary of that last build is the last line.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/lib/build_folders.sh
source "$root/scripts/lib/build_folders.sh"
"$root/scripts/install-deps.sh" test
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# Configures folder $1 with the options in the array named $2, builds it (the targets after
# --target, or all) and runs its tests with the ctest arguments that follow "--".
build_and_test() {
  local dir=$1
  local -n options=$2
  shift 2
  local build_args=()
  while (($# > 0)) && [[ $1 != -- ]]; do
    build_args+=("$1")
    shift
  done
  (($# > 0)) && shift
  configure "$dir" "${options[@]}"
  cmake --build "$dir" -j"$jobs" "${build_args[@]}"
  run_ctest "$dir" -j"$jobs" "$@"
}

build_and_test "$release_dir" release_options
ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build_and_test "$asan_dir" asan_options

# The measuring series' workers share nothing with the window but what they hand over.
export TSAN_OPTIONS="halt_on_error=1 suppressions=$root/tests/tsan.supp"
build_and_test "$tsan_dir" tsan_options --target thread_tests stress_tests -- -L threads
# The randomized session opens the series' window among the runs too: a shorter one here, as the
# checker slows it down some fivefold.
SORT_STRESS_ACTIONS=300 run_ctest "$tsan_dir" -R '^Stress\.RandomUserActions'
unset TSAN_OPTIONS

# The core computes the same on another processor. The comparisons with x86's long double skip
# there, where it has 113 bits; left out, they do not list themselves after ctest's summary. Of the
# pinned pictures only those at "unbegrenzt" run there: the paced ones hash the plot at every one
# of 1.7 million steps, some 37 processor minutes under qemu, and play back in integer code that
# the other cases already run.
build_and_test "$arm64_dir" arm64_options -- \
  -E '^LongDoubleAgreement\.|PlotChecksums\..*_(TenASecond|Stepped|TenThenUnbegrenzt|UnbegrenztThenTen)$'

# And on the system the program was written for, with its own threads and stack reserve: the
# whole program on a static Qt for Windows, built once into a cache outside the clone. MinGW's
# long double is x87's, so the comparisons with it run here too. The window's tests run on Qt's
# offscreen platform, the program itself on an X server, its plot compared with the release
# build's, and its installer installs and uninstalls.
"$root/scripts/build-qt-windows.sh"
build_and_test "$win64_dir" win64_options
