#!/usr/bin/env bash
# Builds the game and runs every test twice: a normal build, then one under
# AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails.
# Then builds the game for a browser and plays the page in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

run_suite() {
  local dir=$1; shift
  # The unit tests must not be left out silently: GoogleTest is required here.
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_REQUIRE_FIND_PACKAGE_GTest=ON "$@" > /dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_suite build
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build-asan -DSHARDKEEP_SANITIZE=ON
tools/test-web.sh
echo "All tests passed (normal and sanitizer builds, and the page in a browser)."
