#!/usr/bin/env bash
# Fails when a committed drawing (docs/map.dot, docs/maze.dot) is not what its
# tool draws from today's data/: the world changed and the map was not
# redrawn. Usage: drawing_is_current.sh TOOL DATA_DIR COMMITTED_DOT
set -u
tool=$1 data=$2 committed=$3
drawn=$(mktemp)
trap 'rm -f "$drawn"' EXIT
"$tool" "$data" > "$drawn" || exit 1
if ! diff -u "$committed" "$drawn"; then
  echo "$(basename "$committed") is out of date with data/: run tools/world/redraw-map.sh and commit docs/" >&2
  exit 1
fi
