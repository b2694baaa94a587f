#!/usr/bin/env bash
# Builds the game and runs every test twice: a normal build, then one under
# AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails.
# Then builds the game for a browser and plays the page in headless Chromium.
# The time of each stage is shown at the end.
set -euo pipefail
. "$(dirname "$0")/build-step.sh"
stage_times=()

# Runs one stage and notes how long it took.
timed() {
  local label=$1; shift
  local start=$SECONDS
  "$@"
  stage_times+=("$label $((SECONDS - start)) s")
}

# The unit tests must not be left out silently: GoogleTest is required here.
build_and_time() {
  local dir=$1; shift
  timed "$dir: configure" configure_tree "$dir" -DCMAKE_REQUIRE_FIND_PACKAGE_GTest=ON "$@"
  timed "$dir: build" build_targets "$dir"
}

run_tests() { ctest --test-dir "$1" --output-on-failure -j "$jobs"; }

sanitizers() {
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 "$@"
}

build_and_time build
# The normal tree's tests (some of them long and single-threaded) and the
# page's build (much of it one step at a time: the packages, configuring,
# the optimiser) run while the sanitizer tree builds; their reports are shown
# once that is done.
report=build/test-report.txt
web_report=build/web-build-report.txt
(start=$SECONDS; run_tests build > "$report" 2>&1; echo "build: tests $((SECONDS - start)) s" >> "$report") &
normal_tests=$!
(start=$SECONDS; tools/build-web.sh > "$web_report" 2>&1; echo "web: page build $((SECONDS - start)) s" >> "$web_report") &
web_build=$!
trap 'kill "$normal_tests" "$web_build" 2> /dev/null || true' EXIT
sanitizers build_and_time build-asan -DSHARDKEEP_SANITIZE=ON
if ! wait "$normal_tests"; then
  cat "$report"
  exit 1
fi
if ! wait "$web_build"; then
  cat "$web_report"
  exit 1
fi
trap - EXIT
tail -n 4 "$report" | head -n 3
stage_times+=("$(tail -n 1 "$report") (alongside the sanitizer build)")
stage_times+=("$(tail -n 1 "$web_report") (alongside the sanitizer build)")
# The browser test (mostly waiting on the browser) runs beside the sanitizer
# tree's tests.
browser_report=build/browser-test-report.txt
(start=$SECONDS; tools/test-web.sh > "$browser_report" 2>&1; echo "web: browser test $((SECONDS - start)) s" >> "$browser_report") &
browser_test=$!
trap 'kill "$browser_test" 2> /dev/null || true' EXIT
timed "build-asan: tests" sanitizers run_tests build-asan
if ! wait "$browser_test"; then
  cat "$browser_report"
  exit 1
fi
trap - EXIT
grep -E '^# (tests|pass|fail) ' "$browser_report"
stage_times+=("$(tail -n 1 "$browser_report") (alongside the sanitizer tests)")
printf '%s\n' "${stage_times[@]}"
echo "All tests passed (normal and sanitizer builds, and the page in a browser)."
