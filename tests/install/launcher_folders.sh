#!/usr/bin/env bash
# The launcher's options and its choice of game folder: where each way of
# asking puts the folder, and a folder that cannot be made or written, or
# whose world files' names are taken, refused with a message and status 1
# before the game starts.
# Arguments: the cmake program, the build folder.
set -u
cmake=$1
build=$(realpath "$2")

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

"$cmake" --install "$build" --prefix "$work/prefix" > /dev/null || { echo "FAIL: install"; exit 1; }
launcher=$work/prefix/bin/shardkeep
mkdir "$work/home" "$work/start"
touch "$work/plain-file"

# Runs the launcher from the start folder with a fresh HOME and no
# XDG_DATA_HOME: launch [VAR=value...] -- [options...]; input: a game quit at once.
launch() {
  local vars=()
  while [ "$1" != -- ]; do vars+=("$1"); shift; done
  shift
  (cd "$work/start" && printf '\nquit\n\n' |
     env -u XDG_DATA_HOME HOME="$work/home" "${vars[@]}" timeout 60 "$launcher" "$@" \
       > "$work/stdout" 2> "$work/stderr")
}

# Where the game folder is: the variables and options, then the folder. A
# folder named "-" or found in $CDPATH elsewhere is not where `cd` would go.
mkdir -p "$work/elsewhere/second"
while IFS='|' read -r vars options folder; do
  rm -rf "${work:?}/home/.local" "$work/xdg" "$work/start"/*
  # shellcheck disable=SC2086
  launch ${vars//WORK/$work} -- ${options//WORK/$work}
  status=$?
  [ "$status" = 0 ] || fail "[$vars|$options] exit status $status: $(cat "$work/stderr")"
  [ -L "$work/$folder/STARTUP.DAT" ] || fail "[$vars|$options] no world in $folder"
  grep -q 'Your score is 0' "$work/stdout" || fail "[$vars|$options] the game did not run"
done <<'TABLE'
||home/.local/share/shardkeep
XDG_DATA_HOME=WORK/xdg||xdg/shardkeep
XDG_DATA_HOME=relative/xdg||home/.local/share/shardkeep
XDG_DATA_HOME=WORK/xdg|--folder second|start/second
|--folder=WORK/xdg/other|xdg/other
OLDPWD=WORK/elsewhere|--folder -|start/-
CDPATH=WORK/elsewhere|--folder second|start/second
CDPATH=WORK/elsewhere:|--folder=second|start/second
TABLE
[ "$(cd "$work/elsewhere" && find . | sort | tr '\n' ' ')" = ". ./second " ] ||
  fail "the game played in \$OLDPWD or \$CDPATH: $(cd "$work/elsewhere" && find .)"

# A world file's name in the game folder taken by a folder, by a link to a
# folder elsewhere, or by a file of the player's own.
mkdir -p "$work/taken-by-folder/PASSAGES.DAT" "$work/taken-by-link" "$work/outside" "$work/own-file"
ln -s "$work/outside" "$work/taken-by-link/INITFILE.DAT"
echo mine > "$work/own-file/STARTUP.DAT"
taken_before=$(cd "$work" && find taken-by-folder taken-by-link outside own-file | sort)

# Refused: the variables and options, then the message after "shardkeep: ".
refusals=$(cat <<'TABLE'
|--folder WORK/taken-by-folder|PASSAGES.DAT in the game folder WORK/taken-by-folder is a folder; move it away, or choose another game folder with --folder DIR
|--folder WORK/taken-by-link|INITFILE.DAT in the game folder WORK/taken-by-link is a folder; move it away, or choose another game folder with --folder DIR
|--folder WORK/own-file|STARTUP.DAT in the game folder WORK/own-file is a file of your own, which the game would replace with its world's; move it away, or choose another game folder with --folder DIR
|--folder WORK/plain-file/games|cannot create the game folder WORK/plain-file/games (choose another with --folder DIR)
|--folder WORK/plain-file|cannot create the game folder WORK/plain-file (choose another with --folder DIR)
HOME=WORK/plain-file||cannot create the game folder WORK/plain-file/.local/share/shardkeep (choose another with --folder DIR)
HOME=||HOME is not set; choose a game folder with --folder DIR
|--folder|--folder needs a folder name
|--play|unknown option '--play' (see shardkeep --help)
|extra|unknown option 'extra' (see shardkeep --help)
TABLE
)
# A folder that refuses new files even to root (/proc), and one that only
# permission bits protect, for an ordinary user.
[ -d /proc/self ] && refusals+=$'\n'"|--folder /proc|cannot write in the game folder /proc (choose another with --folder DIR)"
mkdir "$work/read-only" && chmod a-w "$work/read-only"
if [ "$(id -u)" != 0 ]; then
  refusals+=$'\n'"|--folder WORK/read-only|cannot write in the game folder WORK/read-only (choose another with --folder DIR)"
fi
while IFS='|' read -r vars options message; do
  rm -rf "${work:?}/home/.local"
  # shellcheck disable=SC2086
  launch ${vars//WORK/$work} -- ${options//WORK/$work}
  status=$?
  [ "$status" = 1 ] || fail "[$vars|$options] exit status $status, expected 1"
  expected="shardkeep: ${message//WORK/$work}"
  [ "$(cat "$work/stderr")" = "$expected" ] || fail "[$vars|$options] said: $(cat "$work/stderr")"
  [ -s "$work/stdout" ] && fail "[$vars|$options] the game started"
done <<< "$refusals"
[ "$(cd "$work" && find taken-by-folder taken-by-link outside own-file | sort)" = "$taken_before" ] ||
  fail "a refused game folder changed: $(cd "$work" && find taken-by-folder taken-by-link outside own-file)"
[ "$(cat "$work/own-file/STARTUP.DAT")" = mine ] || fail "the player's own STARTUP.DAT changed"

# As root, the same read-only folder seen by an ordinary user (when the
# temporary folder is within that user's reach).
as_ordinary_user() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
chmod -R go+rX "$work"
if [ "$(id -u)" = 0 ] && command -v setpriv > /dev/null && as_ordinary_user test -x "$launcher"; then
  (cd / && as_ordinary_user env HOME=/nonexistent \
     "$launcher" --folder "$work/read-only" < /dev/null > "$work/stdout" 2> "$work/stderr")
  status=$?
  [ "$status" = 1 ] || fail "[ordinary user] exit status $status, expected 1"
  expected="shardkeep: cannot write in the game folder $work/read-only (choose another with --folder DIR)"
  [ "$(cat "$work/stderr")" = "$expected" ] || fail "[ordinary user] said: $(cat "$work/stderr")"
fi

# Help and version: on standard output, status 0, no game.
for option in --help --version; do
  "$launcher" "$option" < /dev/null > "$work/stdout" 2> "$work/stderr" || fail "$option: exit status $?"
  [ -s "$work/stderr" ] && fail "$option: standard error: $(cat "$work/stderr")"
done
"$launcher" --help | grep -q '^Usage: shardkeep \[--folder DIR\]$' || fail "--help shows no usage line"
"$launcher" --version | grep -Eq '^shardkeep [0-9]+\.[0-9]+\.[0-9]+$' || fail "--version shows no version"
[ ! -e "$work/home/.local" ] || fail "help or version made a game folder"
exit $failed
