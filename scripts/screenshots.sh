#!/usr/bin/env bash
# Makes the screenshots the AppStream metainfo names (title.png, ride.png, shop.png, 540x960)
# in OUTDIR (default build-screenshots/), from the built game in build/, for the store page that
# GW_LINK_STORE_PAGE names. Needs a display or runs inside a private X server.
# The taps are the phone-sized window's places of the promotion's close button and the title's
# shop button: look at the pictures after a change to the title's layout.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build-screenshots}
game=build/app/grimwheel
[ -x "$game" ] || { echo "screenshots: build the game first (scripts/build.sh game)" >&2; exit 1; }
mkdir -p "$out"
scripts=$(mktemp -d)
trap 'rm -rf "$scripts"' EXIT
printf '30 tap 0.889 0.771\n' >"$scripts/title.txt"
printf '30 tap 0.889 0.771\n120 tap 0.357 0.081\n' >"$scripts/shop.txt"
shoot() {
  local run=("$game" --window 540x960 "$@")
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    run=(xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}")
  fi
  "${run[@]}"
}
shoot --frames 120 --input "$scripts/title.txt" --screenshot "$out/title.png"
shoot --frames 900 --autoplay --screenshot "$out/ride.png"
shoot --frames 220 --input "$scripts/shop.txt" --screenshot "$out/shop.png"
echo "screenshots in $out: title.png ride.png shop.png"
