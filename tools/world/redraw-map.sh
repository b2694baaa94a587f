#!/usr/bin/env bash
# Redraws the world's map and the mirror maze from data/: builds the drawing
# tools, writes docs/map.dot and docs/maze.dot and renders them to
# docs/map.svg and docs/maze.svg with Graphviz (Debian: apt-get install graphviz).
set -euo pipefail
. "$(dirname "$0")/../build-step.sh"
command -v neato > /dev/null || { echo "redraw-map: needs Graphviz (apt-get install graphviz)" >&2; exit 1; }
build_tree build draw_map draw_maze > /dev/null
for picture in map maze; do
  "build/draw_$picture" data > "docs/$picture.dot"
  neato -n2 -Tsvg "docs/$picture.dot" > "docs/$picture.svg"
done
echo "redraw-map: docs/map.svg and docs/maze.svg redrawn from data/"
