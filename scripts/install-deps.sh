#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing need, when any is missing.
# Usage: install-deps.sh run|test|windows
set -euo pipefail

run_packages=(cmake g++ make qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-qpa-plugins
  fonts-dejavu-core)
# What the program for Windows is built with: the cross compiler, the host's Qt tools (in
# qt6-base-dev), Ninja for Qt's own build, dpkg-source for Qt's source packages, and NSIS.
windows_packages=(g++-mingw-w64-x86-64-posix ninja-build dpkg-dev nsis)
test_packages=(libgtest-dev libbenchmark-dev xvfb xdotool imagemagick x11-utils
  x11-xserver-utils openbox desktop-file-utils appstream dpkg-dev file librsvg2-bin lintian
  g++-aarch64-linux-gnu qemu-user googletest "${windows_packages[@]}" wine wine64)

case "${1:-}" in
  run) wanted=("${run_packages[@]}") ;;
  test) wanted=("${run_packages[@]}" "${test_packages[@]}") ;;
  windows) wanted=("${run_packages[@]}" "${windows_packages[@]}") ;;
  *) echo "usage: $0 run|test|windows" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "error: these Debian packages are missing and neither root nor sudo is available" \
    "to install them: ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! "${as_root[@]}" apt-get update -q || \
   ! "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; then
  echo "error: could not install the Debian packages: ${missing[*]}" >&2
  exit 1
fi
