#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the window need,
# skipping apt-get entirely when all of them are present.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libgmp-dev
  libgtest-dev googletest libbenchmark-dev
  libgtk2.0-dev libcairo2-dev libfontconfig-dev
  xvfb xauth fonts-dejavu-core poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y "${missing[@]}"
fi
