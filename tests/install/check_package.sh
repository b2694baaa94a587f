#!/usr/bin/env bash
# Checks a built Debian package of the game: exactly the expected files with
# their modes and owners (package.contents beside this script), its name and
# section; the game program needing no shared library but the C library;
# Debian's package checker lintian finding nothing, its overrides each
# giving its reason; the desktop entry and the software centre's description
# valid, their screenshot in the repository; and the game played from the
# unpacked package in a fresh folder.
# Argument: the .deb file.
set -u
deb=$1
here=$(dirname "$0")
source=$(realpath "$here/../..")
failed=0
fail() { echo "FAIL: $*"; failed=1; }

dpkg-deb -c "$deb" | awk '{ print $1, $2, $6 }' |
  diff -u --label expected --label actual "$here/package.contents" - ||
  fail "the package's files differ from $here/package.contents"
[ "$(dpkg-deb -f "$deb" Package)" = shardkeep ] || fail "the package is not named shardkeep"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in the games section"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
usr=$unpacked/usr

# The C library is shared, so its updates reach the game; the C++ runtime is
# in the program, whose start-up and memory a shared one would multiply.
needed=$(readelf -d "$usr/libexec/shardkeep/shardkeep" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p' |
  grep -v '^ld-linux' | tr '\n' ' ')
[ "$needed" = "libc.so.6 " ] || fail "the game program needs other shared libraries than the C library, or none: [$needed]"
[[ ", $(dpkg-deb -f "$deb" Depends)" == *", libc6 "* ]] || fail "the package does not depend on libc6"

# Lintian: no error or warning. An override must say why, in a comment.
report=$(lintian --fail-on error,warning "$deb" 2>&1)
status=$?
report=$(grep -v '^running with root privileges' <<< "$report")
[ "$status" = 0 ] && [ -z "$report" ] || fail "lintian (status $status): $report"
overrides=$usr/share/lintian/overrides/shardkeep
if [ -f "$overrides" ]; then
  awk '/^#/ { reason = 1; next } /^$/ { reason = 0; next } !reason { print; bad = 1 } END { exit bad }' \
    "$overrides" > "$unpacked/unexplained" || fail "lintian overrides without a reason: $(cat "$unpacked/unexplained")"
fi

desktop-file-validate "$usr/share/applications/shardkeep.desktop" || fail "the desktop entry is not valid"
metainfo=$(echo "$usr"/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "$metainfo" > "$unpacked/appstream" 2>&1 ||
  fail "the software centre's description is not valid: $(cat "$unpacked/appstream")"
# The screenshot's address ends in the path of the picture in the repository.
while read -r address; do
  [ -f "$source/${address#https://*/}" ] || fail "the screenshot $address is not in the repository"
done < <(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$metainfo")
[ -f "$usr/share/icons/hicolor/scalable/apps/$(sed -n 's/^Icon=//p' "$usr/share/applications/shardkeep.desktop").svg" ] ||
  fail "the desktop entry's icon is not in the package"

# The command plays from the unpacked tree, linking the world from its place.
mkdir "$unpacked/home"
printf '\nquit\n\n' | (cd "$unpacked/home" && env -u XDG_DATA_HOME HOME="$unpacked/home" \
  timeout 60 "$usr/games/shardkeep" > "$unpacked/screen" 2>&1) || fail "the packaged game ended with status $?"
grep -q 'Your score is 0' "$unpacked/screen" || fail "the packaged game did not run: $(cat "$unpacked/screen")"
[ "$(readlink "$unpacked/home/.local/share/shardkeep/STARTUP.DAT")" = "$usr/share/games/shardkeep/STARTUP.DAT" ] ||
  fail "the game folder's world does not lead to the package's"
exit $failed
