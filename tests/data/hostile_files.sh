#!/usr/bin/env bash
# Hostile folders, played by the real game: each row of the table below sets
# up the game's folder, types the keys, and wants the exit status and the
# standard error given there. In every row the folder starts with two earlier
# saves (slots 1 and 2); afterwards slot 2 must be byte for byte as it was,
# slot 1 too unless the row saves into it, and no temporary file may be left.
# Usage: hostile_files.sh GAME
set -u
game=$(realpath "$1")
world=$(cd "$(dirname "$0")/../support/small_world" && pwd)
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"

# A fresh folder holding the world and the two earlier saves.
earlier=$work/earlier
mkdir "$earlier"
cp "$world"/*.DAT "$earlier"/
(cd "$earlier" && printf '\nsave\n1slot one\nsave\n2slot two\nquit\n\n' | "$game" > /dev/null) || {
  echo "FAIL: the earlier saves could not be made"
  exit 1
}

# Played as another user when run as root, who may write anywhere.
run_game() {
  if [ "$(id -u)" = 0 ]; then
    exec setpriv --reuid=65534 --regid=65534 --clear-groups "$game"
  else
    exec "$game"
  fi
}

row=0
# check NAME PREPARE KEYS STATUS ERROR SLOT1 (kept: as before; saved: changed)
# The rows play at once, each in a folder of its own; each leaves its verdict
# in rowN.verdict, "ok: NAME" or "FAIL: NAME: what was wrong".
check() {
  row=$((row + 1))
  play_row "$work/row$row" "$@" > "$work/row$row.verdict" &
}

play_row() {
  local dir=$1 name=$2 prepare=$3 keys=$4 want_status=$5 want_error=$6 slot1=$7
  cp -r "$earlier" "$dir"
  chmod -R a+rwX "$dir"
  local status
  (
    cd "$dir" || exit 1
    ulimit -c 0
    eval "$prepare"
    printf '%b' "$keys" | timeout 60 bash -c "$(declare -f run_game); game='$game'; run_game" \
      > /dev/null 2> "$dir.error"
    echo $? > "$dir.status"
  )
  chmod -R u+w "$dir"
  status=$(cat "$dir.status")
  local wrong=""
  [ "$status" = "$want_status" ] || wrong+=" exit status $status, wanted $want_status;"
  [ "$(cat "$dir.error")" = "$want_error" ] || wrong+=" standard error \"$(cat "$dir.error")\";"
  cmp -s "$dir/savegam2.DAT" "$earlier/savegam2.DAT" || wrong+=" slot 2 changed;"
  if [ "$slot1" = kept ]; then
    cmp -s "$dir/savegam1.DAT" "$earlier/savegam1.DAT" || wrong+=" slot 1 changed;"
  else
    ! cmp -s "$dir/savegam1.DAT" "$earlier/savegam1.DAT" || wrong+=" slot 1 not saved;"
  fi
  ! ls "$dir" | grep -q '\.tmp$' || wrong+=" a temporary file is left;"
  if [ -n "$wrong" ]; then echo "FAIL: $name:$wrong"; else echo "ok: $name"; fi
}

play='\n'                       # past the opening text
quit='quit\n\n'
save1="save\n1new game\n"
e100='Runtime error 100 at 0030'
e101='Runtime error 101 at'

#     what                              folder                                  keys                   status  standard error        slot 1
check "a FIFO as INITFILE.DAT"          'rm INITFILE.DAT; mkfifo INITFILE.DAT'   ''                     100 "$e100:0102."            kept
check "a directory as INITFILE.DAT"     'rm INITFILE.DAT; mkdir initfile.dat'    ''                     100 "$e100:0102."            kept
check "a FIFO as STARTUP.DAT"           'rm STARTUP.DAT; mkfifo Startup.dat'     "$play"                100 "$e100:0202."            kept
check "a directory as STARTUP.DAT"      'rm STARTUP.DAT; mkdir STARTUP.DAT'      "$play"                100 "$e100:0202."            kept
check "a FIFO as PASSAGES.DAT"          'rm PASSAGES.DAT; mkfifo PASSAGES.DAT'   ''                     100 "$e100:0402."            kept
check "a directory as PASSAGES.DAT"     'rm PASSAGES.DAT; mkdir passages.DAT'    ''                     100 "$e100:0402."            kept
check "a FIFO as PRINTER.TXT"           'mkfifo -m 666 printer.txt'              "${play}printer\nlook\n" 101 "$e101 0040:0101."     kept
check "a directory as PRINTER.TXT"      'mkdir PRINTER.TXT'                      "${play}printer\nlook\n" 101 "$e101 0040:0101."     kept
check "a FIFO as slot 3 is no save"     'mkfifo savegam3.DAT'                    "${play}restore\n3$quit" 0 ""                     kept
check "a directory as slot 3"           'mkdir savegam3.DAT'                     "${play}save\n3new\n"  101 "$e101 0030:0305."       kept
check "a huge save in slot 3"           'truncate -s 8G savegam3.dat'            "${play}restore\n3"    100 "$e100:0202."            kept
check "a save that grew past the limit" 'head -c 17M /dev/zero > savegam3.DAT'  "${play}restore\n3"    100 "$e100:0202."            kept
check "a read-only folder"              'chmod a-w .'                            "$play$save1"          101 "$e101 0030:0301."       kept
check "a read-only save in slot 1"      'chmod a-w savegam1.DAT'                 "$play$save1"          101 "$e101 0030:0301."       kept
check "a full disk (a small size limit)" 'ulimit -f 1'                           "$play$save1"          153 ""                       kept
check "a save that fits"                ''                                       "$play$save1$quit"     0 ""                         saved

wait
for n in $(seq "$row"); do cat "$work/row$n.verdict"; done
! grep -q '^FAIL' "$work"/row*.verdict
