#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need.
# Only packages that are missing are installed; nothing happens when all are present.
set -euo pipefail

PACKAGES=(
  cmake g++ make pkg-config git
  libsdl2-dev libepoxy-dev libglm-dev libstb-dev libbullet-dev libopenal-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev libhiredis-dev redis-server
  clang-14 libclang-rt-14-dev
  xvfb xauth mesa-utils libgl1-mesa-dri libegl-mesa0 fonts-dejavu-core libfontconfig-dev
  xdg-utils
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
