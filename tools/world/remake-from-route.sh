#!/usr/bin/env bash
# Remakes what the world's scripts take from the winning route
# (tools/world/generator/walkthrough.cmd), so that a change of the route is followed
# by one command:
# - tests/world/scripts/win_with_king_and_orb.in types the whole route (its
#   "#" lines that say what it shows are kept);
# - each tests/world/scripts/NAME.route names the line of the route after
#   which the script NAME leaves it, written "NUMBER: the command on that
#   line". The game plays the route with the world's data/ up to that line and
#   saves; the save becomes NAME's starting position, NAME.setup/STARTUP.DAT.
#
# Then run the world's scripts (ctest -R script/world) and re-bless the
# screens that changed as they should. A .route whose line no longer holds its
# command stops this tool: choose again where that script leaves the route.
# With --check it changes nothing and fails when a file is not what the route
# makes (the test command runs it so).
#
#     tools/world/remake-from-route.sh [--check] [game binary]
set -euo pipefail
. "$(dirname "$0")/../build-step.sh"
check=0
if [ "${1:-}" = --check ]; then check=1; shift; fi
if [ $# -ge 1 ]; then
  binary=$(realpath "$1")
else
  build_tree build shardkeep > /dev/null
  binary=$PWD/build/shardkeep
fi
route=tools/world/generator/walkthrough.cmd
scripts=tests/world/scripts

failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Puts MADE in place of FILE, or with --check reports a FILE that differs.
deliver() {
  local made=$1 file=$2 what=$3
  if [ $check = 1 ]; then
    if ! cmp -s "$made" "$file"; then
      echo "$file is not $what: run tools/world/remake-from-route.sh" >&2
      failed=1
    fi
  else
    mkdir -p "$(dirname "$file")"
    cp "$made" "$file"
    echo "$file: $what"
  fi
}

# The winning script: Enter leaves the opening text, the route, then N to the
# offer of another game and Enter after the score.
win=$scripts/win_with_king_and_orb.in
{ awk '!/^#/ { exit } { print }' "$win"; echo; cat "$route"; echo N; echo; } > "$work/win.in"
deliver "$work/win.in" "$win" "the whole route"

for point in "$scripts"/*.route; do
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
  deliver "$work/game/savegam1.DAT" "$name.setup/STARTUP.DAT" "the route's position after line $number, $command"
done
exit $failed
