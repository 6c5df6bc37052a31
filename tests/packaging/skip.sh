# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the packaging tests. CTest reports exit code 77 as "skipped" (SKIP_RETURN_CODE).
skip_unless_available() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" > /dev/null; then
      echo "SKIPPED: $tool is not installed" >&2
      exit 77
    fi
  done
}
