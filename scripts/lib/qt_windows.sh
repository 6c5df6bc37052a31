# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by scripts/build-qt-windows.sh and the scripts that build the program for Windows.
# Names the static Qt for 64-bit Windows that scripts/build-qt-windows.sh cross-builds from
# Debian's source packages of qt6-base and qt6-charts, and where it lies: in a cache outside the
# clone, so that every clone and every run on the machine shares one build. The folder's name is
# a key of the versions and of everything that decides what is built (the configure options, the
# compiler's toolchain file), so that a change of any of them builds anew beside the old one.
# Expects $root, the source tree.
# shellcheck disable=SC2154 # root comes from the sourcing script
# shellcheck disable=SC2034 # the variables are the sourcing scripts'

# The toolchain Qt is built with and that the project's build chain-loads after Qt's own.
qt_windows_toolchain=$root/cmake/toolchains/x86_64-w64-mingw32.cmake

# Static and release; the bundled copies of the libraries Qt needs, so that the .exe needs no
# DLL beyond Windows' own; none of the modules the program does not use. Debian's source leaves
# out the Wintab header that tablet events need. OpenGL stays on (loaded at run time): without
# it the Windows platform plugin of 6.4 does not compile, and Qt Charts uses it.
qt_windows_base_options=(-DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF
  -DFEATURE_harfbuzz=ON -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_icu=OFF -DFEATURE_jpeg=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_opengl_dynamic=ON -DFEATURE_vulkan=OFF)
qt_windows_charts_options=(-DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF)

# Prints the version of the source package that the installed package $1 was built from.
qt_windows_source_version() {
  dpkg-query -W -f='${source:Version}' "$1" 2> /dev/null || echo none
}

qt_windows_base_version=$(qt_windows_source_version qt6-base-dev)
qt_windows_charts_version=$(qt_windows_source_version qt6-charts-dev)

qt_windows_key=$( {
  echo "qt6-base $qt_windows_base_version" "${qt_windows_base_options[@]}"
  echo "qt6-charts $qt_windows_charts_version" "${qt_windows_charts_options[@]}"
  cat "$qt_windows_toolchain"
} | sha256sum | cut -c1-12)

qt_windows_cache=${SORT_QT_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/sortierverfahren/qt-windows}
qt_windows_prefix=$qt_windows_cache/qt-${qt_windows_base_version%%+*}-$qt_windows_key
# Present only in a complete installation: written last, after everything else is in place.
qt_windows_done_marker=$qt_windows_prefix/.complete
# The toolchain file of that Qt, which loads the project's own after it.
qt_windows_qt_toolchain=$qt_windows_prefix/lib/cmake/Qt6/qt.toolchain.cmake
