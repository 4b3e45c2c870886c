#!/usr/bin/env bash
# Installs what the game needs and is missing, builds the game alone (no test suites) and
# starts it. Extra arguments go to the game (e.g. ./play.sh --help).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh play
scripts/build.sh game
exec build/app/grimwheel "$@"
