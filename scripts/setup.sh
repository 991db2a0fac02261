#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need.
# Does nothing when everything is present already; uses sudo when not root.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang python3 clang-format clang-tidy-19
  qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdg-utils
  librsvg2-bin qt6-translations-l10n desktop-file-utils appstream dpkg-dev lintian
  libboost-dev chromium wrk haproxy nginx python3-yaml openssl
)

as_root=()
updated=
# Installs those of the given packages that are missing.
install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ] && [ ${#as_root[@]} -eq 0 ]; then
    command -v sudo >/dev/null || { echo "setup: these packages are missing and sudo is not available: ${missing[*]}" >&2; exit 1; }
    as_root=(sudo)
  fi
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if [ -z "$updated" ]; then
    "${as_root[@]}" apt-get update -qq
    updated=1
  fi
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_missing "${packages[@]}"

# The page test runs node and npm (Debian's, or any other node that is there already).
command -v node >/dev/null && command -v npm >/dev/null || install_missing nodejs npm

# The fuzz build's sanitizer and libFuzzer runtime belongs to the clang that is installed.
clang_major=$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)
[ -n "$clang_major" ] || { echo "setup: cannot tell the version of clang ($(command -v clang))" >&2; exit 1; }
install_missing "libclang-rt-$clang_major-dev"
