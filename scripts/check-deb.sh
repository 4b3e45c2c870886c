#!/usr/bin/env bash
# Builds the Debian package (scripts/build-deb.sh), unpacks it into a temporary root with
# `dpkg -x` and checks it there file by file, as a cmake install is checked; the unpacked game
# is started headless for ten frames. CI runs it after the test suites.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh deb
start=$(date +%s)
deb=$(scripts/build-deb.sh | tail -n 1)
took=$(($(date +%s) - start))
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
version=$(dpkg-deb -f "$deb" Version)
app_id=$(basename "$(find "$root/usr/share/metainfo" -name '*.metainfo.xml' | head -n 1)" .metainfo.xml)
echo "package: $deb ($(stat -c %s "$deb") bytes, Installed-Size $(dpkg-deb -f "$deb" Installed-Size) KiB, built in ${took}s)"
dpkg-deb -f "$deb" Depends
tests/install/check_installed.sh "$root" /usr games "$app_id" "$version"
