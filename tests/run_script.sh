#!/usr/bin/env bash
# Runs one scripted game: tests/<subsystem>/scripts/NAME.in is typed into the
# real binary in a fresh directory holding the fixture data files; the whole
# screen must equal NAME.out. Optional beside it: NAME.rc (exit status,
# default 0), NAME.err (standard error, default empty), NAME.setup/ (files
# copied in first), NAME.printer (the expected PRINTER.TXT).
# Data files come from the folder's data/ directory, or the game's own data/.
set -u
binary=$(realpath "$1")
script=$(realpath "$2")
base=${script%.in}
folder=$(dirname "$script")
repo=$(cd "$(dirname "$0")/.." && pwd)

run_dir=$(mktemp -d)
trap 'rm -rf "$run_dir"' EXIT

if [ -d "$folder/data" ]; then data="$folder/data"; else data="$repo/data"; fi
cp "$data"/*.DAT "$run_dir"/
if [ -d "$base.setup" ]; then cp -r "$base.setup"/. "$run_dir"/; fi
if [ -f "$base.remove" ]; then
  while read -r name; do rm -f "$run_dir/$name"; done < "$base.remove"
fi

(cd "$run_dir" && timeout 60 "$binary" < "$script" > "$run_dir/screen.out" 2> "$run_dir/screen.err")
status=$?

# BLESS=1 writes the screen of this run as the expected one (read it before
# committing it).
if [ "${BLESS:-0}" = 1 ]; then cp "$run_dir/screen.out" "$base.out"; fi

expected_status=0
[ -f "$base.rc" ] && expected_status=$(cat "$base.rc")
failed=0
if ! diff -u --label expected --label actual "$base.out" "$run_dir/screen.out"; then
  echo "FAIL: the screen differs from $base.out"
  failed=1
fi
expected_err=/dev/null
[ -f "$base.err" ] && expected_err="$base.err"
if ! diff -u --label "expected stderr" --label "actual stderr" "$expected_err" "$run_dir/screen.err"; then
  echo "FAIL: unexpected standard error output"
  failed=1
fi
if [ "$status" != "$expected_status" ]; then
  echo "FAIL: exit status $status, expected $expected_status"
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
