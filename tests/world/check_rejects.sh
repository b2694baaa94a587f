#!/usr/bin/env bash
# The world checker must name the fault of a broken world, and only that:
#
#     tests/world/check_rejects.sh CHECKER FOLDER
#
# The world's data/ with the FILE.changes of FOLDER applied must make the
# checker fail (status 1) with exactly FOLDER/expected.err.
set -u
checker=$(realpath "$1")
folder=$(realpath "$2")
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$repo"/data/*.DAT "$work"/
for changes in "$folder"/*.changes; do
  name=$(basename "$changes" .changes)
  "$repo/tests/apply_changes.sh" "$changes" "$work/$name" "$work/$name" || exit 1
done
"$checker" "$work" > "$work/checker.out" 2> "$work/checker.err"
status=$?
failed=0
if ! diff -u --label expected --label "the checker's report" "$folder/expected.err" "$work/checker.err"; then
  failed=1
fi
if [ "$status" != 1 ]; then
  echo "FAIL: the checker ended with status $status, expected 1"
  failed=1
fi
exit $failed
