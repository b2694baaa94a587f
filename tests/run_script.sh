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
# The world: the game's own data/, or, for a scripts folder with a data/
# folder, the small world of tests/support/small_world with the files of
# that data/ put in place: a FILE whole, or a FILE.changes that holds only
# the lines of the small world's FILE that differ, each written "NUMBER: new
# text" (tests/apply_changes.sh applies them).
#
# Optional beside NAME.in:
# - NAME.setup/, whose files are copied in over the world's files, except
#   FILE.changes: that one makes FILE from the world's file of that name, or
#   from the one that its line "from: NAME" names;
# - NAME.prepare and NAME.check, bash scripts run in the game's folder before
#   and after the game ($GAME names the game, $SETUP a folder with the
#   fixture's files as they were copied in); the test fails when the check
#   fails;
# - NAME.err, the expected standard error (default empty), and NAME.rc, the
#   expected exit status (default 0);
# - NAME.printer, the expected PRINTER.TXT.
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

if [ -d "$folder/data" ]; then
  small_world=$repo/tests/support/small_world
  cp "$small_world"/*.DAT "$run_dir"/
  for file in "$folder"/data/*.DAT "$folder"/data/*.DAT.changes; do
    [ -e "$file" ] || continue
    case $file in
      *.changes) name=$(basename "$file" .changes)
                 "$repo/tests/apply_changes.sh" "$file" "$small_world/$name" "$run_dir/$name" || exit 1 ;;
      *) cp "$file" "$run_dir"/ ;;
    esac
  done
else
  cp "$repo"/data/*.DAT "$run_dir"/
fi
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

(
  cd "$run_dir" || exit
  export GAME=$binary SETUP=$setup
  if [ -f "$base.prepare" ]; then bash "$base.prepare" > "$work/prepare.log" 2>&1; fi
  timeout 60 "$binary" < "$work/typed.in" > "$work/screen.out" 2> "$work/screen.err"
  echo $? > "$work/screen.status"
  if [ -f "$base.check" ]; then
    bash "$base.check" > "$work/check.log" 2>&1
    echo $? > "$work/check.status"
  fi
)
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
