#!/usr/bin/env bash
# Writes the world's generated files from its description in
# tools/world/generator: data/INITFILE.DAT, data/STARTUP.DAT and
# data/PASSAGES.DAT (build.py, which checks the world's shape first), checks
# them with the game's own rules (check_world), then writes the winning
# route's command list tools/world/generator/walkthrough.cmd and
# the guide docs/WALKTHROUGH.md (walkthrough.py, with every figure from the
# route played through the game by play_route). Needs python3.
#
# Then run tools/world/remake-from-route.sh if the route changed, and
# tools/world/redraw-map.sh if the rooms or the maze did.
set -euo pipefail
. "$(dirname "$0")/../build-step.sh"
build_tree build play_route check_world > /dev/null
export PYTHONDONTWRITEBYTECODE=1
python3 tools/world/generator/build.py
build/check_world data
python3 tools/world/generator/walkthrough.py build/play_route
