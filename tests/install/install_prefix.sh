#!/usr/bin/env bash
# Installs the build tree BUILD into a fresh temporary prefix and checks it file by file.
#   install_prefix.sh BUILD APP_ID VERSION
set -euo pipefail
build=$1 app_id=$2 version=$3
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/opt/grimwheel
cmake --install "$build" --prefix "$prefix" >/dev/null
"$here/check_installed.sh" "$tmp" /opt/grimwheel bin "$app_id" "$version"
