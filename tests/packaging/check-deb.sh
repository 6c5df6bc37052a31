#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: check-deb.sh BUILD_DIR EXPECTED_FILE_LIST SOURCE_DIR
# Builds the Debian package from the build tree with CPack in a temporary directory and checks its
# control fields and its contents, and runs lintian on it where it is installed.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=skip.sh
source "$(dirname "$0")/skip.sh"
skip_unless_available cpack dpkg-deb dpkg-shlibdeps

build_dir=$1
expected_list=$2
source_dir=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work" > "$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  exit 1
}
shopt -s nullglob
packages=("$work"/sortierverfahren_*.deb)
if ((${#packages[@]} != 1)); then
  echo "expected one sortierverfahren_*.deb, found ${#packages[@]}:"
  ls "$work"
  exit 1
fi
deb=${packages[0]}

failures=0
expect_field() {
  local field=$1 expected=$2 actual
  actual=$(dpkg-deb -f "$deb" "$field")
  if [[ $actual != "$expected" ]]; then
    echo "$field is '$actual', expected '$expected'"
    failures=$((failures + 1))
  fi
}
expect_field Package sortierverfahren
expect_field Section education
expect_field Architecture "$(dpkg --print-architecture)"

# Depends comes from dpkg-shlibdeps: the Qt libraries and the C library the binary and its chart
# module link (Qt Charts the module alone), plus the platform plugins the window needs to open.
depends=$(dpkg-deb -f "$deb" Depends)
depends_names=$(tr ',' '\n' <<< "$depends" | awk '{ print $1 }')
for package in libqt6widgets6 libqt6gui6 libqt6core6 libqt6charts6 libc6 libstdc++6 qt6-qpa-plugins; do
  if ! grep -qxF "$package" <<< "$depends_names"; then
    echo "Depends lacks $package: $depends"
    failures=$((failures + 1))
  fi
done
# The project maintains the package, and it has no address of its own.
expect_field Maintainer Sortierverfahren
if [[ -z $(dpkg-deb -f "$deb" Description) ]]; then
  echo "Description is empty"
  failures=$((failures + 1))
fi

contents=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ { print $6 }' <<< "$contents" | sed 's|^\./||' | LC_ALL=C sort)
expected=$(LC_ALL=C sort "$expected_list")
if [[ $files != "$expected" ]]; then
  echo "package files differ from $expected_list:"
  diff -u --label expected --label packaged <(echo "$expected") <(echo "$files") || true
  failures=$((failures + 1))
fi
if ! grep -Eq '^-rwxr-xr-x root/root .* \./usr/bin/sortierverfahren$' <<< "$contents"; then
  echo "usr/bin/sortierverfahren is not an executable owned by root:"
  grep 'usr/bin/' <<< "$contents" || true
  failures=$((failures + 1))
fi

# The copyright file in the package is the project's.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/sortierverfahren/copyright > "$work/copyright"
if ! cmp -s "$work/copyright" "$source_dir/packaging/debian/copyright"; then
  echo "the package's usr/share/doc/sortierverfahren/copyright is not packaging/debian/copyright"
  failures=$((failures + 1))
fi

# Debian's own checks, with the findings the package accepts knowingly:
#   malformed-contact  the Maintainer field names the project, which has no e-mail address;
#   no-changelog       the project keeps no Debian changelog (its releases are in the AppStream
#                      data), and one would need a maintainer's address too;
#   no-manual-page     the program has no manual page yet.
# Errors and warnings beyond these fail; the informational findings are only shown.
if command -v lintian > /dev/null; then
  lintian_tags=$(lintian --suppress-tags malformed-contact,no-changelog,no-manual-page \
    --tag-display-limit 0 "$deb" 2>&1 | grep -v '^running with root privileges' || true)
  [[ -n $lintian_tags ]] && echo "$lintian_tags"
  if grep -q '^[EW]: ' <<< "$lintian_tags"; then
    echo "lintian reports errors or warnings beyond those accepted"
    failures=$((failures + 1))
  fi
else
  echo "lintian is not installed: Debian's checks left out"
fi

((failures == 0))
