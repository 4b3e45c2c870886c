#!/usr/bin/env bash
# Builds the Release tree in build/.
#   scripts/build.sh        everything: the game, its install files, the suites and benchmarks
#   scripts/build.sh game   the game alone; a tree not yet configured is set up without the
#                           suites, so neither GoogleTest nor the benchmarks are needed
# GW_JOBS sets the number of parallel jobs (default: the processor count).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${GW_JOBS:-$(nproc 2>/dev/null || echo 2)}
case "${1:-all}" in
  game)
    # A configured tree is left as it is: building the one target re-runs CMake only when its
    # files changed, so a second build with nothing changed compiles and links nothing.
    if [ ! -f build/CMakeCache.txt ]; then
      cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DGW_BUILD_BENCHMARKS=OFF >/dev/null
    fi
    cmake --build build -j "$jobs" --target grimwheel
    ;;
  all)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
      -DGW_BUILD_BENCHMARKS=ON >/dev/null
    cmake --build build -j "$jobs"
    ;;
  *)
    echo "usage: scripts/build.sh [game|all]" >&2
    exit 2
    ;;
esac
