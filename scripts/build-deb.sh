#!/usr/bin/env bash
# Builds the Debian package from a clean copy of the source tree (its tracked files and new
# ones not ignored, as they stand in the work tree) with `dpkg-buildpackage -b -us -uc`, so no
# build folder of the work tree goes in and nothing is written beside the repository.
# The package lands in build-deb/; its path is the last line printed.
# GW_JOBS sets the number of parallel jobs (default: the processor count).
set -euo pipefail
cd "$(dirname "$0")/.."
src=$PWD
jobs=${GW_JOBS:-$(nproc 2>/dev/null || echo 2)}
out=$src/build-deb
if [ -L "$out" ] || { [ -e "$out" ] && [ ! -d "$out" ]; }; then
  echo "build-deb: $out is not a folder of ours; left alone" >&2
  exit 1
fi
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/grimwheel"
# Only files (and links as links) that exist: a tracked file deleted in the work tree stays out.
git -C "$src" ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do
    if [ -e "$src/$f" ] || [ -L "$src/$f" ]; then printf '%s\0' "$f"; fi
  done |
  tar -C "$src" --null --no-recursion -T - -cf - | tar -C "$work/grimwheel" -xf -

(
  cd "$work/grimwheel"
  # noddebs: no debug symbol package; the game's package alone is what players install.
  DEB_BUILD_OPTIONS="parallel=$jobs noddebs ${DEB_BUILD_OPTIONS:-}" \
    dpkg-buildpackage -b -us -uc >"$work/build.log" 2>&1
) || {
  tail -n 40 "$work/build.log" >&2
  echo "build-deb: dpkg-buildpackage failed" >&2
  exit 1
}
shopt -s nullglob
debs=("$work"/grimwheel_*.deb)
if [ ${#debs[@]} -ne 1 ]; then
  echo "build-deb: expected one package, found ${#debs[@]}" >&2
  exit 1
fi
name=$(basename "${debs[0]}")
# Replaces only a package this script made earlier (a regular file of that name).
if [ -e "$out/$name" ] && { [ -L "$out/$name" ] || [ ! -f "$out/$name" ]; }; then
  echo "build-deb: $out/$name is not a regular file; left alone" >&2
  exit 1
fi
cp "${debs[0]}" "$out/$name.tmp" && mv "$out/$name.tmp" "$out/$name"
echo "$out/$name"
