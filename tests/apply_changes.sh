#!/usr/bin/env bash
# Writes OUT: the lines of BASE, with those that CHANGES names put in place.
#
#     tests/apply_changes.sh CHANGES BASE OUT
#
# CHANGES holds one line per changed line, "NUMBER: new text" (line 1 is the
# first), or "FIRST-LAST: new text" for lines FIRST to LAST made one; lines
# starting with "#" are notes, and a line "from: NAME" is for
# the caller (it names the file that BASE is). Each line keeps the line end
# it had in BASE (CR LF or LF). A malformed line, or a number past the end of
# BASE, fails and leaves OUT as it was. OUT may be BASE itself.
set -u
changes=$1
base=$2
out=$3
awk -v changes="$changes" '
  BEGIN {
    while ((getline line < changes) > 0) {
      sub(/\r$/, "", line)
      if (line ~ /^#/ || line ~ /^from: / || line == "") continue
      if (line !~ /^[0-9]+(-[0-9]+)?(:|: .*)$/) {
        print changes ": not NUMBER: text: " line > "/dev/stderr"; failed = 1; exit
      }
      colon = index(line, ":")
      split(substr(line, 1, colon - 1), range, "-")
      first = range[1] + 0
      last = (2 in range) ? range[2] + 0 : first
      replacement[first] = substr(line, colon + 2)
      for (number = first + 1; number <= last; ++number) dropped[number] = 1
      if (last > highest) highest = last
    }
  }
  FNR in dropped { next }
  FNR in replacement {
    end = ($0 ~ /\r$/) ? "\r" : ""
    print replacement[FNR] end
    delete replacement[FNR]
    next
  }
  { print }
  END {
    if (failed) exit 1
    if (highest > FNR) {
      print changes ": line " highest " is past the end of the file" > "/dev/stderr"; exit 1
    }
  }' "$base" > "$out.new" && mv "$out.new" "$out" || { rm -f "$out.new"; exit 1; }
