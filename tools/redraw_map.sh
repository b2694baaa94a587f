#!/usr/bin/env bash
# Redraws the world's map and the mirror maze from data/: builds the drawing
# tools, writes docs/map.dot and docs/maze.dot and renders them to
# docs/map.svg and docs/maze.svg with Graphviz (Debian: apt-get install graphviz).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v neato > /dev/null || { echo "redraw_map: needs Graphviz (apt-get install graphviz)" >&2; exit 1; }
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target draw_map draw_maze > /dev/null
for picture in map maze; do
  "build/draw_$picture" data > "docs/$picture.dot"
  neato -n2 -Tsvg "docs/$picture.dot" > "docs/$picture.svg"
done
echo "redraw_map: docs/map.svg and docs/maze.svg redrawn from data/"
