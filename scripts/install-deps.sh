#!/usr/bin/env bash
# Installs every Debian package that building, testing and looking at Navilot needs.
# Safe to run again: it asks apt only for what is missing and updates the package
# lists at most once.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-image-formats-plugins libqt6svg6
  libgl-dev libxkbcommon-dev libxcb1-dev
  libmspack-dev mscompress
  libcups2-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-dev clang-format
  poppler-utils xvfb xauth xdotool imagemagick x11-apps x11-utils openbox
  desktop-file-utils libglib2.0-bin appstream dpkg-dev file lintian
  libx11-dev libxtst-dev libxdamage-dev libxfixes-dev
  fonts-dejavu-core fontconfig libfontconfig-dev
  sqlite3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
