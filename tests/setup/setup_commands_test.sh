#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's two set-up commands in either order in one clone: the program's build must never
# leave the test command a build without tests, nor may a run that finds no tests pass.
# Usage: setup_commands_test.sh SOURCE_DIR
set -euo pipefail
root=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export SORT_OUT_DIR=$scratch
# shellcheck source=scripts/lib/build_folders.sh
source "$root/scripts/lib/build_folders.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

folders=("$program_dir" "$release_dir" "$asan_dir" "$tsan_dir" "$arm64_dir" "$win64_dir"
  "$windows_dir")
[[ $(printf '%s\n' "${folders[@]}" | sort -u | wc -l) -eq ${#folders[@]} ]] ||
  fail "two commands share a build folder: ${folders[*]}"

cached() { cmake -N -L "$1" 2>/dev/null | sed -n "s/^$2:BOOL=//p"; }

# The program first, then the tests; and a test folder whose cache an older program command
# configured without tests.
configure "$program_dir" "${program_options[@]}"
configure "$release_dir" -DSORT_BUILD_TESTS=OFF -DSORT_BUILD_BENCH=OFF
configure "$release_dir" "${release_options[@]}"
[[ $(cached "$release_dir" SORT_BUILD_TESTS) == ON ]] || fail "the test build has no tests"
[[ $(cached "$release_dir" SORT_BUILD_BENCH) == ON ]] || fail "the test build has no benchmarks"
[[ $(cached "$program_dir" SORT_BUILD_TESTS) == OFF ]] || fail "the program's build was changed"
run_ctest "$release_dir" -N >/dev/null || fail "ctest finds no tests in the test build"

# Then the program again: it leaves the test build as it was.
configure "$program_dir" "${program_options[@]}"
[[ $(cached "$release_dir" SORT_BUILD_TESTS) == ON ]] || fail "the program's command changed the test build"

# A folder without tests makes ctest fail instead of reporting success.
if run_ctest "$program_dir" >/dev/null 2>&1; then fail "ctest passed on a build without tests"; fi
echo "setup commands: ok"
