#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable archive: the program, LIESMICH.txt, the GPL and the licence notices of what the
# .exe contains, with where their sources are; and a program that needs no DLL beside it, only
# those of Windows itself.
# Usage: archive_test.sh ZIP OBJDUMP
set -euo pipefail
zip=$1
objdump=$2

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
for tool in unzip "$objdump"; do
  command -v "$tool" > /dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"
folder=$work/Sortierverfahren

for file in sortierverfahren.exe LIESMICH.txt Lizenzen/GPL-3.0.txt Lizenzen/LIESMICH-Lizenzen.txt \
  Lizenzen/qt6-base/LGPL-3.0-only.txt Lizenzen/qt6-charts/GPL-3.0-only.txt \
  Lizenzen/freetype/FTL.TXT Lizenzen/harfbuzz-ng/COPYING Lizenzen/libpng/LICENSE \
  Lizenzen/zlib/LICENSE Lizenzen/pcre2/LICENCE Lizenzen/qt-configure-options.txt; do
  [[ -s $folder/$file ]] || fail "$file is missing in the archive"
done
for name in Qt FreeType HarfBuzz libpng zlib PCRE2 "apt-get source qt6-base=" \
  qt-configure-options.txt; do
  grep -qF "$name" "$folder/Lizenzen/LIESMICH-Lizenzen.txt" ||
    fail "LIESMICH-Lizenzen.txt does not name $name"
done
grep -q -- '-DBUILD_SHARED_LIBS=OFF' "$folder/Lizenzen/qt-configure-options.txt" ||
  fail "qt-configure-options.txt lacks Qt's configure options"
grep -q 'SmartScreen' "$folder/LIESMICH.txt" || fail "LIESMICH.txt says nothing of SmartScreen"

# Windows' own DLLs, which every Windows 10 and 11 has.
system_dlls='^(advapi32|authz|comdlg32|d3d9|d3d11|dwmapi|dwrite|dxgi|gdi32|imm32|kernel32|msvcrt|netapi32|ole32|oleaut32|shcore|shell32|shlwapi|user32|userenv|uxtheme|version|winmm|ws2_32|wtsapi32|api-ms-win-[a-z0-9-]+)\.dll$'
headers=$("$objdump" -p "$folder/sortierverfahren.exe")
imports=$(sed -n 's/^\s*DLL Name: //p' <<< "$headers" | sort -u)
[[ -n $imports ]] || fail "no imports found in sortierverfahren.exe"
while read -r dll; do
  [[ ${dll,,} =~ $system_dlls ]] || fail "sortierverfahren.exe needs $dll, which is no part of Windows"
done <<< "$imports"
# A program with a window and no console: subsystem 2, Windows GUI.
grep -qE '^Subsystem[[:space:]]+0*2[[:space:]]' <<< "$headers" ||
  fail "sortierverfahren.exe is not a GUI program"
echo "the archive holds the program, LIESMICH.txt and the licences; the program needs only Windows' DLLs"
