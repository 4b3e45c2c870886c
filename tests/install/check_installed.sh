#!/usr/bin/env bash
# Checks an installed game file by file: ROOT is the tree it was put in (a prefix, or a package
# unpacked), PREFIX the prefix inside it, BINDIR the program's folder under the prefix.
#   check_installed.sh ROOT PREFIX BINDIR APP_ID VERSION
# Every file must be one the game installs (the package's own documents aside); the desktop
# entry and the metainfo must pass their validators, the icons be PNGs of their folder's size,
# the man page format without warnings and name every flag of --help; the program must print
# the version and run ten frames headless. Prints one line per fault; exits 1 on any.
set -uo pipefail
if [ $# -ne 5 ]; then
  echo "usage: check_installed.sh ROOT PREFIX BINDIR APP_ID VERSION" >&2
  exit 2
fi
root=$1 prefix=$2 bindir=$3 app_id=$4 version=$5
base=$root$prefix
faults=0
fault() {
  echo "FAULT: $*"
  faults=$((faults + 1))
}

sizes=(16 22 24 32 48 64 128 256 512)
man=share/man/man6/grimwheel.6
[ -f "$base/$man.gz" ] && man=$man.gz  # packages compress their man pages
expected=("$bindir/grimwheel" "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml" "$man")
for s in "${sizes[@]}"; do expected+=("share/icons/hicolor/${s}x${s}/apps/$app_id.png"); done

for f in "${expected[@]}"; do
  [ -f "$base/$f" ] && [ ! -L "$base/$f" ] || fault "missing or not a regular file: $prefix/$f"
done
[ -x "$base/$bindir/grimwheel" ] || fault "not executable: $prefix/$bindir/grimwheel"
# Nothing else, apart from the package's documents (changelog, copyright).
while IFS= read -r -d '' f; do
  rel=${f#"$base"/}
  case "$rel" in share/doc/grimwheel/*) continue ;; esac
  known=0
  for e in "${expected[@]}"; do [ "$rel" = "$e" ] && known=1; done
  [ $known -eq 1 ] || fault "unexpected file: $prefix/$rel"
done < <(find "$root" \( -type f -o -type l \) -print0)

desktop-file-validate "$base/share/applications/$app_id.desktop" || fault "desktop entry invalid"
report=$(appstreamcli validate --no-net --explain "$base/share/metainfo/$app_id.metainfo.xml" 2>&1) ||
  { echo "$report"; fault "metainfo invalid"; }

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for s in "${sizes[@]}"; do
  png=$base/share/icons/hicolor/${s}x${s}/apps/$app_id.png
  [ -f "$png" ] || continue
  sig=$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')
  dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')
  [ "$sig" = "89504e470d0a1a0a" ] || fault "not a PNG: $png"
  [ "$dims" = "${s}x${s}" ] || fault "$png is $dims, not ${s}x${s}"
done

if [ -f "$base/$man" ]; then
  page=$(mktemp)
  case "$man" in *.gz) gzip -dc "$base/$man" >"$page" ;; *) cat "$base/$man" >"$page" ;; esac
  warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fault "man page warnings: $warnings"
  flags=$("$base/$bindir/grimwheel" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)
  # Read into a variable first: `grep -q` stops at its first match, and the writer feeding it
  # through a pipe would then die of SIGPIPE, which pipefail reports as a failure.
  plain=$(sed 's/\\-/-/g' "$page")
  for flag in $flags; do
    grep -qF -- "$flag" <<<"$plain" || fault "man page does not name $flag"
  done
  rm -f "$page"
fi

got=$("$base/$bindir/grimwheel" --version) || fault "--version failed"
[ "$got" = "grimwheel $version" ] || fault "--version printed '$got', not 'grimwheel $version'"
"$base/$bindir/grimwheel" --headless --frames 10 || fault "the installed game did not run headless"

if [ $faults -ne 0 ]; then
  echo "$faults fault(s) in the tree installed under $root"
  exit 1
fi
echo "installed tree under $root: every file in place"
