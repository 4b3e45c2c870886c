#!/usr/bin/env bash
# Builds the engine, game and rendering test suites with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ and runs them. Every report stops the program that
# made it, so any memory error, undefined behaviour or leak fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=${GW_JOBS:-$(nproc 2>/dev/null || echo 2)}

scripts/deps.sh sanitize
cmake -S . -B build-asan -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGW_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs" --target grimwheel gw_icons gw_tests gw_gl_tests \
  gw_keep_libraries_loaded

# A stack slot read after its function returned is only caught with use-after-return detection.
# The exit code is one no program of ours uses, so a test that runs the game and checks its exit
# status fails on a report in the child even when the child's output is not shown.
export ASAN_OPTIONS="detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:exitcode=86"
export UBSAN_OPTIONS="print_stacktrace=1:exitcode=86"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan_suppressions.txt:print_suppressions=0"
preload="LD_PRELOAD=$root/build-asan/tests/libgw_keep_libraries_loaded.so"

cd build-asan
run=(env "$preload" ctest --output-on-failure --timeout 600 -j "$jobs")
# Rendering tests need a display: run the suite inside a private X server.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  run=(xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}")
fi
exec "${run[@]}"
