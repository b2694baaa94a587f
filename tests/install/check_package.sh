#!/usr/bin/env bash
# Checks a built Debian package of the game: exactly the expected files with
# their modes and owners (package.contents beside this script), its name and
# section, and the libraries the game program needs, if any, among its
# dependencies.
# Argument: the .deb file.
set -u
deb=$1
here=$(dirname "$0")
failed=0
fail() { echo "FAIL: $*"; failed=1; }

dpkg-deb -c "$deb" | awk '{ print $1, $2, $6 }' |
  diff -u --label expected --label actual "$here/package.contents" - ||
  fail "the package's files differ from $here/package.contents"
[ "$(dpkg-deb -f "$deb" Package)" = shardkeep ] || fail "the package is not named shardkeep"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in the games section"
# A game program linked statically (the normal build) needs no library;
# one linked dynamically needs the C and C++ runtimes among the dependencies.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
if readelf -d "$unpacked/usr/libexec/shardkeep/shardkeep" | grep -q '(NEEDED)'; then
  depends=$(dpkg-deb -f "$deb" Depends)
  for library in libc6 libstdc++6; do
    [[ ", $depends" == *", $library "* ]] || fail "the package does not depend on $library: $depends"
  done
fi
exit $failed
