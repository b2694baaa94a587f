#!/usr/bin/env bash
# Rewrites FILE with the lines of CHANGES put in place of its own:
#
#     tests/apply_changes.sh CHANGES FILE
#
# CHANGES holds one line per changed line, "NUMBER: new text" (line 1 is the
# first); lines starting with "#" are notes. Each line keeps the line end it
# had in FILE (CR LF or LF). A malformed line, or a number past the end of
# FILE, fails and leaves FILE as it was.
set -u
changes=$1
file=$2
awk -v changes="$changes" '
  BEGIN {
    while ((getline line < changes) > 0) {
      sub(/\r$/, "", line)
      if (line ~ /^#/ || line == "") continue
      if (line !~ /^[0-9]+:$/ && line !~ /^[0-9]+: /) {
        print changes ": not NUMBER: text: " line > "/dev/stderr"; failed = 1; exit
      }
      colon = index(line, ":")
      replacement[substr(line, 1, colon - 1) + 0] = substr(line, colon + 2)
    }
  }
  FNR in replacement {
    end = ($0 ~ /\r$/) ? "\r" : ""
    print replacement[FNR] end
    delete replacement[FNR]
    next
  }
  { print }
  END {
    if (failed) exit 1
    for (number in replacement) {
      print changes ": line " number " is past the end of the file" > "/dev/stderr"; exit 1
    }
  }' "$file" > "$file.new" && mv "$file.new" "$file" || { rm -f "$file.new"; exit 1; }
