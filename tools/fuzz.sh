#!/usr/bin/env bash
# Fuzzes every reader of outside input with clang's libFuzzer: builds the
# fuzz programs (with AddressSanitizer and UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each for SECONDS (default 60) on a copy of its
# committed corpus, one after another. An input that breaks a target is left
# in build-fuzz/findings/NAME/; add it to fuzz/corpus/NAME/ with the fix, so
# that the suite replays it from then on.
# Usage: tools/fuzz.sh [SECONDS] [NAME...]   (NAME: init_file, position_file,
# passage_file, keyboard, real6; all of them by default)
set -euo pipefail
. "$(dirname "$0")/build-step.sh"
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(init_file position_file passage_file keyboard real6)

CXX=${FUZZ_CXX:-clang++} configure_tree build-fuzz -DSHARDKEEP_SANITIZE=ON -DSHARDKEEP_FUZZ=ON
build_targets build-fuzz "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in "${targets[@]}"; do
  # Absolute paths: the targets work in a temporary folder of their own, so
  # a relative corpus path would no longer lead anywhere after the first run.
  corpus=$PWD/build-fuzz/corpus/$target findings=$PWD/build-fuzz/findings/$target
  mkdir -p "$corpus" "$findings"
  cp fuzz/corpus/"$target"/* "$corpus"/
  echo "== $target: ${seconds}s"
  build-fuzz/fuzz_"$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$findings"/ "$corpus"
done
