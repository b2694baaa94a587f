#!/usr/bin/env bash
# The installed game as a player meets it: installed into a fresh prefix, the
# launcher started from an unrelated folder with a fresh HOME wins the whole
# walkthrough on the exact screen; saves and the transcript land in the
# player's game folder and nothing is written under the prefix; a moved
# install (or a new one after a removal) mends the folder's world links,
# still plays and leaves the saves alone; the launcher's process becomes the
# game's.
# Arguments: the cmake program, the build folder, the source folder.
set -u
cmake=$1
build=$(realpath "$2")
source=$(realpath "$3")
walkthrough=$source/tests/world/scripts/win_with_king_and_orb

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

"$cmake" --install "$build" --prefix "$work/prefix" > /dev/null || { echo "FAIL: install"; exit 1; }
mkdir "$work/home" "$work/elsewhere"
tree_state() { (cd "$1" && find . -printf '%p %y %m %s %T@ %l\n' | sort); }
installed=$(tree_state "$work/prefix")

# Starts the launcher from the unrelated folder: play LAUNCHER NAME < input,
# leaving NAME.out, NAME.err and NAME.rc in the work folder.
play() {
  (cd "$work/elsewhere" && env -u XDG_DATA_HOME HOME="$work/home" timeout 60 "$1" \
     > "$work/$2.out" 2> "$work/$2.err")
  echo $? > "$work/$2.rc"
}
expect_clean_run() {
  [ "$(cat "$work/$1.rc")" = 0 ] || fail "$1: exit status $(cat "$work/$1.rc")"
  [ -s "$work/$1.err" ] && fail "$1: standard error: $(cat "$work/$1.err")"
}

# The walkthrough as typed: without the lines at its head that say what it shows.
awk 'typing || !/^#/ { typing = 1; print }' "$walkthrough.in" |
  play "$work/prefix/bin/shardkeep" win
expect_clean_run win
diff -u --label expected --label actual "$walkthrough.out" "$work/win.out" ||
  fail "the walkthrough's screen differs from $walkthrough.out"

# A second game in the same folder, with the printer on and a save.
printf '\nprinter\nsave\n1before the gate\nquit\n\n' | play "$work/prefix/bin/shardkeep" save
expect_clean_run save
folder=$work/home/.local/share/shardkeep
[ -f "$folder/savegam1.DAT" ] || fail "no savegam1.DAT in the game folder"
grep -q '^>save$' "$folder/PRINTER.TXT" 2> /dev/null || fail "no transcript in the game folder"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "files written in the starting folder: $(ls -A "$work/elsewhere")"
[ "$(tree_state "$work/prefix")" = "$installed" ] || fail "the installed tree changed while playing"

# The install moved elsewhere: the world links dangle, as after the
# package's removal, and the next start mends them: the same folder now
# plays the moved world, restores the save, and the save and transcript are
# as they were.
mv "$work/prefix" "$work/moved"
for name in INITFILE.DAT STARTUP.DAT PASSAGES.DAT; do
  [ -L "$folder/$name" ] && [ ! -e "$folder/$name" ] || fail "$name does not dangle once the install is gone"
done
cp "$folder/savegam1.DAT" "$folder/PRINTER.TXT" "$work/"
printf '\nrestore\n1quit\n\n' | play "$work/moved/bin/shardkeep" moved
expect_clean_run moved
grep -q 'The comment was: BEFORE THE GATE' "$work/moved.out" || fail "the save was not restored after the move"
for name in INITFILE.DAT STARTUP.DAT PASSAGES.DAT; do
  [ "$(readlink "$folder/$name")" = "$work/moved/share/shardkeep/$name" ] ||
    fail "$name does not lead to the moved install"
done
cmp -s "$folder/savegam1.DAT" "$work/savegam1.DAT" || fail "the save changed"
cmp -s "$folder/PRINTER.TXT" "$work/PRINTER.TXT" || fail "the transcript changed"
# The launcher hands its own process to the game, so the terminal and its
# signals reach the game itself, as when it is started directly.
if [ -d /proc/self ]; then
  mkfifo "$work/keys"
  (cd "$work/elsewhere" && exec env -u XDG_DATA_HOME HOME="$work/home" \
     "$work/moved/bin/shardkeep" < "$work/keys" > /dev/null) &
  launcher_process=$!
  exec 3> "$work/keys"
  game=$(realpath "$work/moved/libexec/shardkeep/shardkeep")
  for _ in $(seq 100); do
    [ "$(readlink "/proc/$launcher_process/exe")" = "$game" ] && break
    sleep 0.1
  done
  [ "$(readlink "/proc/$launcher_process/exe")" = "$game" ] || fail "the launcher's process never became the game"
  printf '\nquit\n\n' >&3
  exec 3>&-
  wait "$launcher_process" || fail "the game ended with status $?"
fi
exit $failed
