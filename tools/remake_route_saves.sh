#!/usr/bin/env bash
# Remakes the saved positions that the world's scripts start from. Each
# tests/world/scripts/NAME.route names the line of the winning route
# (tools/worldgen/walkthrough.cmd) after which the script NAME leaves it,
# written "NUMBER: the command on that line". The game plays the route with
# the world's data/ up to that line and saves; the save becomes NAME's
# starting position, NAME.setup/STARTUP.DAT.
#
# Run it whenever the route or the world changes, then run the world's
# scripts (ctest -R script/world). A .route whose line no longer holds its
# command stops this tool: choose again where that script leaves the route.
#
#     tools/remake_route_saves.sh [game binary]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ge 1 ]; then
  binary=$(realpath "$1")
else
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
  cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target shardkeep > /dev/null
  binary=$PWD/build/shardkeep
fi
route=tools/worldgen/walkthrough.cmd

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for point in tests/world/scripts/*.route; do
  name=${point%.route}
  entry=$(grep -v -e '^#' -e '^$' "$point")
  number=${entry%%:*}
  command=${entry#*: }
  on_route=$(sed -n "${number}p" "$route")
  if [ "$on_route" != "$command" ]; then
    echo "$point: line $number of the route is '$on_route', not '$command'" >&2
    exit 1
  fi

  rm -rf "$work/game"
  mkdir "$work/game"
  cp data/*.DAT "$work/game"/
  # Enter leaves the opening text; the save goes to slot 1 with a comment;
  # QUIT and Enter end the game.
  { echo; head -n "$number" "$route"; echo SAVE; echo "1ROUTE LINE $number"; echo QUIT; echo; } > "$work/typed.in"
  (cd "$work/game" && "$binary" < "$work/typed.in" > /dev/null)

  mkdir -p "$name.setup"
  cp "$work/game/savegam1.DAT" "$name.setup/STARTUP.DAT"
  echo "$name.setup/STARTUP.DAT: the route after line $number, $command"
done
