#!/usr/bin/env bash
# The game as the first process of a container (process number 1 in a pid
# namespace of its own), where every run gets the same number: the files of
# a hundred saves killed in earlier runs, named with that number, are removed
# by the next SAVE instead of taking every name it could use. Skipped (77)
# where no pid namespace can be made.
# Usage: first_process_of_a_container.sh GAME
set -u
game=$(realpath "$1")
world=$(cd "$(dirname "$0")/../support/small_world" && pwd)
in_container() { unshare --user --map-root-user --pid --fork "$@"; }
in_container true 2> /dev/null || { echo "no pid namespace here: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$world"/*.DAT "$work"/
cd "$work" || exit 1
for attempt in $(seq 0 99); do echo HALF > "savegam1.DAT.1-$attempt.tmp"; done

printf '\nsave\n1after the kills\nquit\n\n' | in_container "$game" > screen.out 2> screen.err
status=$?
wrong=""
[ "$status" = 0 ] || wrong+=" exit status $status ($(cat screen.err));"
grep -q '^Saving completed' screen.out || wrong+=" the save did not complete;"
grep -qx $'AFTER THE KILLS\r' savegam1.DAT 2> /dev/null || wrong+=" slot 1 does not hold the save;"
! ls | grep -q '\.tmp$' || wrong+=" files of killed saves are left;"
if [ -n "$wrong" ]; then echo "FAIL:$wrong"; exit 1; fi
echo "ok"
