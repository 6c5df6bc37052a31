#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: validate-metainfo.sh METAINFO_FILE PROJECT_VERSION
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=skip.sh
source "$(dirname "$0")/skip.sh"
skip_unless_available appstreamcli

metainfo=$1
version=$2
appstreamcli validate --no-net "$metainfo"
# Software centres show the newest release as the version; it has to follow the project's.
newest_release=$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
if [[ $newest_release != "$version" ]]; then
  echo "newest release in $metainfo is '$newest_release', the project's version is $version"
  exit 1
fi
