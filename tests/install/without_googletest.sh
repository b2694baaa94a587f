#!/usr/bin/env bash
# A newcomer without GoogleTest: the project configures, and its targets hold
# the game but no unit tests.
# Arguments: the cmake program, the source folder.
set -u
cmake=$1
source=$(realpath "$2")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! "$cmake" -S "$source" -B "$work" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON > "$work/log" 2>&1; then
  cat "$work/log"
  echo "FAIL: the project does not configure without GoogleTest"
  exit 1
fi
targets=$("$cmake" --build "$work" --target help)
failed=0
grep -qw 'shardkeep' <<< "$targets" || { echo "FAIL: no game target"; failed=1; }
grep -qw 'shardkeep_tests' <<< "$targets" && { echo "FAIL: the unit tests are built without GoogleTest"; failed=1; }
exit $failed
