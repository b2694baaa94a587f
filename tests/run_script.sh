#!/usr/bin/env bash
# Runs one scripted game: tests/<subsystem>/scripts/NAME.in is typed into the
# real binary in a fresh directory holding the fixture data files; the whole
# screen must equal NAME.out.
#
# NAME.in starts with one or more lines beginning with "#" that say what the
# script shows; they are not typed (no script's input starts with "#": its
# first line is the Enter that leaves the opening text). A script without them
# fails.
#
# Optional beside it: NAME.rc (exit status, default 0), NAME.err (standard
# error, default empty), NAME.printer (the expected PRINTER.TXT), NAME.remove
# (names of data files to take away), and NAME.setup/, whose files are copied
# in over the data files, except FILE.changes: that one makes FILE from the
# data file of that name, or from the data file that its line "from: NAME"
# names, and holds only the lines that differ, each written "NUMBER: new
# text" (tests/apply_changes.sh applies them). NAME.prepare holds shell lines
# run in the game's directory just before the game, in the same shell, so
# that a `ulimit` there holds for the game ($GAME names the game, $SETUP a
# folder with the fixture's files as they were copied in); NAME.check holds
# shell lines run there after the game ended, and the test fails when they
# fail.
# Data files come from the folder's data/ directory, or the game's own data/.
set -u
binary=$(realpath "$1")
script=$(realpath "$2")
base=${script%.in}
folder=$(dirname "$script")
repo=$(cd "$(dirname "$0")/.." && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run_dir=$work/game
mkdir "$run_dir"

if ! head -n 1 "$script" | grep -q '^#'; then
  echo "FAIL: $script does not start with a '#' line saying what it shows"
  exit 1
fi
awk 'typing || !/^#/ { typing = 1; print }' "$script" > "$work/typed.in"

if [ -d "$folder/data" ]; then data="$folder/data"; else data="$repo/data"; fi
cp "$data"/*.DAT "$run_dir"/
# The fixture's files are built whole in setup/ (the hooks see them there as
# $SETUP), then copied in over the data files.
setup=$work/setup
mkdir "$setup"
if [ -d "$base.setup" ]; then
  cp -r "$base.setup"/. "$setup"/
  for changes in "$setup"/*.changes; do
    [ -e "$changes" ] || continue
    name=$(basename "$changes" .changes)
    from=$(sed -n 's/^from: //p' "$changes" | tr -d '\r')
    if [ ! -f "$run_dir/${from:-$name}" ]; then
      echo "FAIL: $(basename "$changes") starts from ${from:-$name}, which is not among the data files"
      exit 1
    fi
    "$repo/tests/apply_changes.sh" "$changes" "$run_dir/${from:-$name}" "$setup/$name" || exit 1
    rm "$changes"
  done
  cp -r "$setup"/. "$run_dir"/
fi
if [ -f "$base.remove" ]; then
  while read -r name; do rm -f "$run_dir/$name"; done < "$base.remove"
fi

# The screen goes through a pipe, so that a file size limit set for the game
# does not cut it. (The hooks run with eval, not ".": bash 5.2 may run the
# last command of a sourced file in place of this shell, and the lines after
# it would never run.)
(
  cd "$run_dir" || exit
  GAME=$binary
  SETUP=$setup
  if [ -f "$base.prepare" ]; then eval "$(cat "$base.prepare")" > "$work/prepare.log" 2>&1; fi
  timeout 60 "$binary" < "$work/typed.in" 2> "$work/screen.err"
  echo $? > "$work/screen.status"
  if [ -f "$base.check" ]; then
    eval "$(cat "$base.check")" > "$work/check.log" 2>&1
    echo $? > "$work/check.status"
  fi
) | cat > "$work/screen.out"
status=$(cat "$work/screen.status")

# BLESS=1 writes the screen of this run as the expected one (read it before
# committing it).
if [ "${BLESS:-0}" = 1 ]; then cp "$work/screen.out" "$base.out"; fi

expected_status=0
[ -f "$base.rc" ] && expected_status=$(cat "$base.rc")
failed=0
if ! diff -u --label expected --label actual "$base.out" "$work/screen.out"; then
  echo "FAIL: the screen differs from $base.out"
  failed=1
fi
expected_err=/dev/null
[ -f "$base.err" ] && expected_err="$base.err"
if ! diff -u --label "expected stderr" --label "actual stderr" "$expected_err" "$work/screen.err"; then
  echo "FAIL: unexpected standard error output"
  failed=1
fi
if [ "$status" != "$expected_status" ]; then
  echo "FAIL: exit status $status, expected $expected_status"
  failed=1
fi
if [ -f "$base.check" ] && [ "$(cat "$work/check.status")" != 0 ]; then
  echo "FAIL: the check after the game failed:"
  cat "$work/check.log"
  failed=1
fi
if [ -f "$base.printer" ]; then
  printer=$(cd "$run_dir" && ls | grep -i '^printer\.txt$' | head -n 1)
  if ! diff -u --label "expected printer" --label "actual printer" "$base.printer" "$run_dir/${printer:-PRINTER.TXT}"; then
    echo "FAIL: the transcript differs from $base.printer"
    failed=1
  fi
fi
exit $failed
