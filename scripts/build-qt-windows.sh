#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds a static Qt for 64-bit Windows (qt6-base and qt6-charts, from Debian's source
# packages at the versions of the installed -dev packages, whose moc, rcc and uic the build
# uses) and installs it into the cache that scripts/lib/qt_windows.sh names. Does nothing when
# that Qt is there already. Prints the steps as they go; a failing step is named, its log's end
# shown, and nothing of the unfinished installation stays in the cache.
# Usage: build-qt-windows.sh [--print-prefix]   (the option prints the installation's folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/lib/qt_windows.sh
source "$root/scripts/lib/qt_windows.sh"

if [[ ${1:-} == --print-prefix ]]; then
  echo "$qt_windows_prefix"
  exit 0
fi
if [[ -e $qt_windows_done_marker ]]; then
  echo "Qt for Windows: $qt_windows_prefix (built before)"
  exit 0
fi

# Qt's build starts a compiler per core; it shares the machine with others, so eight at most.
jobs=${SORT_QT_JOBS:-$(nproc)}
((jobs > 8)) && jobs=8

mkdir -p "$qt_windows_cache"
# Everything of this run lies in a work folder beside the installation; the installation is
# made there under a name of its own and renamed into place when complete.
work=$(mktemp -d "$qt_windows_cache/build.XXXXXX")
staging=$work/prefix
step=
finish() {
  local status=$?
  if ((status != 0)); then
    echo "error: building Qt for Windows failed at: $step" >&2
    if [[ -f $work/step.log ]]; then
      echo "--- the end of its log:" >&2
      tail -n 40 "$work/step.log" >&2
    fi
  fi
  rm -rf "$work"
  exit "$status"
}
trap finish EXIT

# Runs the command that follows as step $1, its output into the step's log; a build's progress
# (ninja's "[done/total]" lines) is shown at every tenth.
run_step() {
  step=$1
  shift
  echo "Qt for Windows: $step"
  "$@" 2>&1 | tee "$work/step.log" | awk '
    match($0, /^\[[0-9]+\/[0-9]+\]/) {
      split(substr($0, 2, RLENGTH - 2), n, "/")
      tenth = int(10 * n[1] / n[2])
      if (tenth > shown) { shown = tenth; printf "  %d %% (%d of %d)\n", 10 * tenth, n[1], n[2]; fflush() }
    }'
  return "${PIPESTATUS[0]}"
}

# apt with a sources list, package lists and a download cache of its own in the cache, so that
# the system's configuration stays as it is. The list holds a deb-src line for each archive the
# machine's configuration names.
apt_dir=$qt_windows_cache/apt
write_sources_list() {
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts"
  local list=$apt_dir/sources.list.new
  : > "$list"
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $file ]] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]\+/deb-src /p' "$file" >> "$list"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f $file ]] || continue
    # deb822 stanzas: each of Types deb, with its URIs, Suites, Components and Signed-By.
    awk '
      function flush() {
        if (types ~ /(^| )deb( |$)/ && uris != "")
          for (u in uri) for (s in suite)
            printf "deb-src %s%s %s %s\n", signed, uri[u], suite[s], components
        types = uris = components = signed = ""; delete uri; delete suite
      }
      /^[[:space:]]*#/ { next }
      /^[[:space:]]*$/ { flush(); next }
      {
        key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ +/, "")
        if (key == "types") types = $0
        else if (key == "uris") { uris = $0; split($0, uri, " ") }
        else if (key == "suites") split($0, suite, " ")
        else if (key == "components") components = $0
        else if (key == "signed-by") signed = "[signed-by=" $0 "] "
        else if (key == "enabled" && tolower($0) == "no") types = ""
      }
      END { flush() }' "$file" >> "$list"
  done
  if [[ ! -s $list ]]; then
    echo "no archive found in /etc/apt/sources.list or /etc/apt/sources.list.d" >&2
    return 1
  fi
  cat "$list"
  mv "$list" "$apt_dir/sources.list"
}
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
  -o "APT::Sandbox::User=root")

run_step "writing the sources list $apt_dir/sources.list" write_sources_list
run_step "reading the archive's source package lists" apt-get "${apt_options[@]}" -q update

# The source packages are kept in the cache: a later build with other options unpacks them again.
sources=$qt_windows_cache/sources
mkdir -p "$sources"
fetch_source() {
  local package=$1 version=$2
  if [[ ! -f $sources/${package}_${version#*:}.dsc ]]; then
    (cd "$work" && apt-get "${apt_options[@]}" -q source --download-only "$package=$version")
    mv "$work/${package}_"* "$sources/"
  fi
  (cd "$work" && dpkg-source -x "$sources/${package}_${version#*:}.dsc" "$work/$package")
}
run_step "fetching and unpacking qt6-base $qt_windows_base_version" \
  fetch_source qt6-base "$qt_windows_base_version"
run_step "fetching and unpacking qt6-charts $qt_windows_charts_version" \
  fetch_source qt6-charts "$qt_windows_charts_version"

# Qt keeps the path of the toolchain it was built with in its own toolchain file: a copy inside
# the installation, which outlives the clone.
mkdir -p "$staging/share/sortierverfahren"
cp "$qt_windows_toolchain" "$staging/share/sortierverfahren/mingw-toolchain.cmake"
export NINJA_STATUS='[%f/%t] '
# Where the host's Qt (moc, rcc, uic and their CMake packages) keeps its CMake packages.
host_cmake_dir=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake

run_step "configuring qt6-base" cmake -G Ninja -S "$work/qt6-base" -B "$work/build-base" \
  --toolchain "$staging/share/sortierverfahren/mingw-toolchain.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" -DCMAKE_INSTALL_PREFIX="$staging" "${qt_windows_base_options[@]}"
run_step "building qt6-base with $jobs jobs" cmake --build "$work/build-base" -j"$jobs"
run_step "installing qt6-base" cmake --install "$work/build-base"

run_step "configuring qt6-charts" "$staging/bin/qt-cmake" -G Ninja -S "$work/qt6-charts" \
  -B "$work/build-charts" -DCMAKE_INSTALL_PREFIX="$staging" "${qt_windows_charts_options[@]}"
run_step "building qt6-charts with $jobs jobs" cmake --build "$work/build-charts" -j"$jobs"
run_step "installing qt6-charts" cmake --install "$work/build-charts"

# The installation moves from the work folder to its own: the few text files that name the
# folder it was installed into (Qt's toolchain file among them) name the final one.
relocate() {
  grep -rlIF --null "$staging" "$staging" | xargs -0 --no-run-if-empty \
    sed -i "s|$staging|$qt_windows_prefix|g"
  grep -rlIF "$work" "$staging" | sed 's/^/  still names the work folder: /' || true
  # The sources' licence files, which the program's packages carry: Qt's and those of the
  # libraries it bundles.
  local licences=$staging/share/sortierverfahren/licences
  mkdir -p "$licences"
  cp -r "$work/qt6-base/LICENSES" "$licences/qt6-base"
  cp -r "$work/qt6-charts/LICENSES" "$licences/qt6-charts"
  cp "$work/qt6-base/debian/copyright" "$licences/qt6-base.copyright"
  cp "$work/qt6-charts/debian/copyright" "$licences/qt6-charts.copyright"
  local third_party
  for third_party in zlib pcre2 libpng freetype harfbuzz-ng; do
    [[ -d $work/qt6-base/src/3rdparty/$third_party ]] || continue
    mkdir -p "$licences/$third_party"
    find "$work/qt6-base/src/3rdparty/$third_party" -maxdepth 2 -type f \
      \( -iname 'LICENSE*' -o -iname 'LICENCE*' -o -iname 'COPYING*' -o -iname 'FTL.TXT' -o -iname 'qt_attribution.json' \
      -o -iname 'README*' \) -exec cp {} "$licences/$third_party/" \;
  done
  cp "$work/build-base/config.summary" "$staging/share/sortierverfahren/qt6-base-config.summary"
  printf '%s\n' "qt6-base $qt_windows_base_version" "${qt_windows_base_options[@]}" \
    "qt6-charts $qt_windows_charts_version" "${qt_windows_charts_options[@]}" \
    > "$staging/share/sortierverfahren/qt-configure-options.txt"
  touch "$staging/.complete"
  mv -T "$staging" "$qt_windows_prefix"
}
run_step "moving the installation to $qt_windows_prefix" relocate
echo "Qt for Windows: $qt_windows_prefix"
