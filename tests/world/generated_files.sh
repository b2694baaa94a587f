#!/usr/bin/env bash
# The world's generator, run on a copy of tools/world/generator, must write
# exactly the files in data/, and the route it plays through the game (with
# the route player given) must make exactly walkthrough.cmd and
# docs/WALKTHROUGH.md. A change to the world's description that was not
# regenerated (tools/world/generate.sh), or a hand edit of a generated file,
# fails here.
#
#     tests/world/generated_files.sh PATH_OF_PLAY_ROUTE
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
player=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools/world" "$work/data" "$work/docs"
cp -r "$repo/tools/world/generator" "$work/tools/world/"
export PYTHONDONTWRITEBYTECODE=1
python3 "$work/tools/world/generator/build.py"
python3 "$work/tools/world/generator/walkthrough.py" "$player"

failed=0
for made in "$work"/data/* "$work/tools/world/generator/walkthrough.cmd" "$work/docs/WALKTHROUGH.md"; do
  file=${made#"$work"/}
  if ! cmp -s "$repo/$file" "$made"; then
    diff -u --label "$file" --label "as made" "$repo/$file" "$made" | head -n 20 || true
    echo "FAIL: $file is not what tools/world/generate.sh makes"
    failed=1
  fi
done
exit $failed
