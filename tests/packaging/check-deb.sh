#!/usr/bin/env bash
# Usage: check-deb.sh BUILD_DIR EXPECTED_FILE_LIST
# Builds the Debian package from the build tree with CPack in a temporary directory and checks its
# control fields and its contents.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=skip.sh
source "$(dirname "$0")/skip.sh"
skip_unless_available cpack dpkg-deb dpkg-shlibdeps

build_dir=$1
expected_list=$2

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

# Depends comes from dpkg-shlibdeps: the Qt libraries and the C library the binary links, plus
# the platform plugins the window needs to open.
depends=$(dpkg-deb -f "$deb" Depends)
depends_names=$(tr ',' '\n' <<< "$depends" | awk '{ print $1 }')
for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 qt6-qpa-plugins; do
  if ! grep -qxF "$package" <<< "$depends_names"; then
    echo "Depends lacks $package: $depends"
    failures=$((failures + 1))
  fi
done
if [[ -z $(dpkg-deb -f "$deb" Maintainer) || -z $(dpkg-deb -f "$deb" Description) ]]; then
  echo "Maintainer or Description is empty"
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

((failures == 0))
