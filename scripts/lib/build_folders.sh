# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the set-up commands and their test. Each command builds in a folder of its own and
# passes every option it relies on, so that no command finds in its folder's CMake cache what
# another configured there. Expects $root, the source tree; SORT_OUT_DIR moves the folders.
out=${SORT_OUT_DIR:-$root/out}

# The program as `scripts/run-program.sh` builds and starts it.
program_dir=$out/program
program_options=(-DCMAKE_BUILD_TYPE=Release -DSORT_BUILD_TESTS=OFF -DSORT_BUILD_BENCH=OFF
  -DSORT_CORE_ONLY=OFF -DSORT_SANITIZE=OFF -DSORT_SANITIZE_THREAD=OFF)

# The test command's builds. The release build also holds the benchmarks that bench/report runs.
test_options=(-DSORT_WERROR=ON -DSORT_BUILD_TESTS=ON)
release_dir=$out/release
release_options=("${test_options[@]}" -DCMAKE_BUILD_TYPE=Release -DSORT_BUILD_BENCH=ON
  -DSORT_CORE_ONLY=OFF -DSORT_SANITIZE=OFF -DSORT_SANITIZE_THREAD=OFF)
asan_dir=$out/asan
asan_options=("${test_options[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORT_BUILD_BENCH=OFF
  -DSORT_CORE_ONLY=OFF -DSORT_SANITIZE=ON -DSORT_SANITIZE_THREAD=OFF)
tsan_dir=$out/tsan
tsan_options=("${test_options[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORT_BUILD_BENCH=OFF
  -DSORT_CORE_ONLY=OFF -DSORT_SANITIZE=OFF -DSORT_SANITIZE_THREAD=ON)
arm64_dir=$out/arm64
arm64_options=("${test_options[@]}" -DCMAKE_BUILD_TYPE=Release -DSORT_CORE_ONLY=ON -DSORT_SANITIZE=OFF
  -DSORT_SANITIZE_THREAD=OFF --toolchain "$root/cmake/toolchains/aarch64-linux-gnu.cmake")
# shellcheck source=scripts/lib/qt_windows.sh
source "$root/scripts/lib/qt_windows.sh"
# The program for Windows as scripts/build-windows.sh makes it, without tests: the .exe, its
# installer and the .zip.
windows_dir=$out/windows
windows_options=(-DCMAKE_BUILD_TYPE=Release -DSORT_BUILD_TESTS=OFF -DSORT_BUILD_BENCH=OFF
  -DSORT_CORE_ONLY=OFF -DSORT_SANITIZE=OFF -DSORT_SANITIZE_THREAD=OFF
  --toolchain "$qt_windows_qt_toolchain" -DQT_CHAINLOAD_TOOLCHAIN_FILE="$qt_windows_toolchain")

# The whole program for 64-bit Windows, on the static Qt that scripts/build-qt-windows.sh builds
# into its cache: Qt's toolchain file, which loads the project's own after it. Its end-to-end
# test compares the plot with the release build's program.
win64_dir=$out/win64
win64_options=("${test_options[@]}" -DCMAKE_BUILD_TYPE=Release -DSORT_BUILD_BENCH=OFF
  -DSORT_CORE_ONLY=OFF -DSORT_SANITIZE=OFF -DSORT_SANITIZE_THREAD=OFF
  --toolchain "$qt_windows_qt_toolchain" -DQT_CHAINLOAD_TOOLCHAIN_FILE="$qt_windows_toolchain"
  -DSORT_LINUX_PROGRAM="$release_dir/src/sortierverfahren")

# Configures folder $1 with the options that follow.
configure() {
  local dir=$1
  shift
  cmake -S "$root" -B "$dir" "$@" >/dev/null
}

# Runs ctest in folder $1 with the arguments that follow; a run that finds no test fails.
run_ctest() {
  local dir=$1
  shift
  (cd "$dir" && ctest --no-tests=error --output-on-failure "$@")
}
