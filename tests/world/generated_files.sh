#!/usr/bin/env bash
# The world's generator, run on a copy of tools/worldgen, must write exactly
# the files in data/, and the route it plays through its rule model must make
# exactly walkthrough.cmd and docs/WALKTHROUGH.md. A change to the world's
# description that was not regenerated, or a hand edit of a generated file,
# fails here.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools" "$work/data" "$work/docs"
cp -r "$repo/tools/worldgen" "$work/tools/"
export PYTHONDONTWRITEBYTECODE=1
python3 "$work/tools/worldgen/build.py"
python3 "$work/tools/worldgen/walkthrough.py"

failed=0
for made in "$work"/data/* "$work/tools/worldgen/walkthrough.cmd" "$work/docs/WALKTHROUGH.md"; do
  file=${made#"$work"/}
  if ! cmp -s "$repo/$file" "$made"; then
    diff -u --label "$file" --label "as made" "$repo/$file" "$made" | head -n 20 || true
    echo "FAIL: $file is not what tools/worldgen makes"
    failed=1
  fi
done
exit $failed
