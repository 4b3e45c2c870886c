#!/usr/bin/env bash
# Installs the Debian packages one command needs, and only those that are missing:
#   scripts/deps.sh play       build and run the game (./play.sh)
#   scripts/deps.sh test       also the test suites and the checks of an install (./test.sh)
#   scripts/deps.sh sanitize   also clang for the sanitized suites (scripts/sanitize.sh)
#   scripts/deps.sh deb        build the Debian package and check it (scripts/check-deb.sh)
#   scripts/deps.sh ci         everything .ci/run does (also the default)
# Nothing happens when all are present.
set -euo pipefail

# What compiles and links the game.
BUILD=(cmake g++ make pkg-config
  libsdl2-dev libepoxy-dev libstb-dev libbullet-dev libopenal-dev libsqlite3-dev libhiredis-dev
  libfontconfig-dev fonts-dejavu-core)
# What the running game opens: Mesa's drivers, the menus' font, the opener of links.
RUN=(libgl1-mesa-dri fonts-dejavu-core xdg-utils)
# The suites: GoogleTest, the leaderboard's Redis server, a private X server with Mesa's EGL for
# the offscreen screenshots, and the validators of the installed desktop files and man page.
TEST=(libgtest-dev redis-server xvfb xauth libegl-mesa0 desktop-file-utils appstream groff-base)
SANITIZE=(clang-14 libclang-rt-14-dev)
# The package build (dpkg-buildpackage with dh) from a copy of the tracked files.
DEB=(build-essential debhelper dpkg-dev git desktop-file-utils appstream groff-base)

command=${1:-ci}
case "$command" in
  play) PACKAGES=("${BUILD[@]}" "${RUN[@]}") ;;
  test) PACKAGES=("${BUILD[@]}" "${RUN[@]}" "${TEST[@]}") ;;
  sanitize) PACKAGES=("${BUILD[@]}" "${RUN[@]}" "${TEST[@]}" "${SANITIZE[@]}") ;;
  deb) PACKAGES=("${BUILD[@]}" "${RUN[@]}" "${DEB[@]}") ;;
  ci) PACKAGES=("${BUILD[@]}" "${RUN[@]}" "${TEST[@]}" "${SANITIZE[@]}" "${DEB[@]}") ;;
  *)
    echo "usage: scripts/deps.sh [play|test|sanitize|deb|ci]" >&2
    exit 2
    ;;
esac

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
