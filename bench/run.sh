#!/usr/bin/env bash
# The game's cost, measured: builds a Release binary, plays the winning
# walkthrough and two long games (the walkthrough won again and again, about
# 1,000 and 10,000 commands) with input and screen on pipes, and prints each
# figure against its goal. Instruction counts (Ir) come from callgrind and do
# not depend on the machine's speed or load; system calls come from strace,
# peak memory from GNU time. Needs the Debian packages valgrind, strace and
# time. Not a test: it runs by hand, never in CI.
#
#   bench/run.sh [PROGRAM]
#
# With PROGRAM, measures that game program instead, for instance
# build-package/shardkeep, the one tools/package.sh strips into the package
# (the start-up is found by the program's function names, which stripping
# takes away; it changes no instruction).
set -euo pipefail
program=${1:+$(realpath "$1")}
. "$(dirname "$0")/../tools/build-step.sh"
repo=$PWD
for tool in valgrind strace /usr/bin/time; do
  command -v "$tool" > /dev/null || { echo "bench: needs $tool (apt-get install valgrind strace time)" >&2; exit 2; }
done

if [ -n "$program" ]; then
  binary=$program
  build_kind=$binary
else
  build=$repo/build-bench
  configure_tree "$build" -DCMAKE_BUILD_TYPE=Release
  build_targets "$build" shardkeep > /dev/null
  binary=$build/shardkeep
  build_kind="Release build"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp data/*.DAT "$work"/

# The walkthrough's typed lines (its first lines, starting with "#", say what
# it shows). It ends with "N" (no new game) and an Enter; a long game answers
# "Y" instead and plays the route again from its first command.
script=tests/world/scripts/win_with_king_and_orb
expected=$script.out
walkthrough=$work/walkthrough.in
awk 'typing || !/^#/ { typing = 1; print }' "$script.in" > "$walkthrough"
lines=$(wc -l < "$walkthrough")
if [ "$(sed -n "$((lines - 1))p" "$walkthrough")" != N ] || [ -n "$(tail -n 1 "$walkthrough")" ]; then
  echo "bench: the walkthrough no longer ends with N and an empty line" >&2
  exit 2
fi
per_win=$((lines - 2))  # the input lines each further win adds
wins_for() { echo $(((($1) - 2 + per_win - 1) / per_win)); }
long_game() {  # $1: games won in a row
  head -n $((lines - 2)) "$walkthrough"
  for _ in $(seq 2 "$1"); do
    echo Y
    sed -n "2,$((lines - 2))p" "$walkthrough"
  done
  tail -n 2 "$walkthrough"
}
long_game "$(wins_for 1000)" > "$work/long_1k.in"
long_game "$(wins_for 10000)" > "$work/long_10k.in"
printf '\n' > "$work/first_prompt.in"
games=(walkthrough long_1k long_10k)

run() { (cd "$work" && "$@"); }

# Start-up to the first command prompt: the introduction, its Enter and the
# first room. Callgrind dumps its counts before each byte is taken from
# standard input; with one Enter as the whole input, the first two parts are
# the start-up.
startup=$(
  run valgrind --tool=callgrind --callgrind-out-file="$work/cg.startup" \
    --dump-before='shardkeep::PosixTerminal::ReadByte*' "$binary" < "$work/first_prompt.in" > /dev/null 2>&1 || true
  [ -f "$work/cg.startup.2" ] || { echo "bench: no second wait for input seen (PosixTerminal::ReadByte renamed?)" >&2; exit 2; }
  cat "$work/cg.startup.1" "$work/cg.startup.2" | awk '/^totals:/ {sum += $2} END {print sum}'
)

# The first run-time error: a read error at the first prompt (standard input
# is a folder) ends the game with its report.
run valgrind --tool=callgrind --callgrind-out-file="$work/cg.error" "$binary" < / > /dev/null 2>&1 || true
first_error=$(awk '/^totals:/ {print $2}' "$work/cg.error")

# The game waits once for each line, and once more for each "Y" that
# starts a new game: the key is read alone, the rest of its line after the
# next game's first room.
declare -A commands waits ir writes reads peak
for game in "${games[@]}"; do
  commands[$game]=$(wc -l < "$work/$game.in")
  waits[$game]=$((commands[$game] + $(grep -c '^Y$' "$work/$game.in" || true)))
  run valgrind --tool=callgrind --callgrind-out-file="$work/cg.$game" "$binary" < "$work/$game.in" \
    > "$work/$game.screen" 2> /dev/null
  ir[$game]=$(awk '/^totals:/ {print $2}' "$work/cg.$game")
  run strace -o "$work/st.$game" -e trace=read,write "$binary" < "$work/$game.in" > /dev/null 2>&1
  writes[$game]=$(grep -c '^write(1,' "$work/st.$game" || true)
  reads[$game]=$(grep -c '^read(0,' "$work/st.$game" || true)
  run /usr/bin/time -f %M -o "$work/time.$game" "$binary" < "$work/$game.in" > /dev/null 2>&1
  peak[$game]=$(tail -n 1 "$work/time.$game")
done
cmp -s "$work/walkthrough.screen" "$expected" || { echo "bench: the walkthrough's screen differs from $expected" >&2; exit 1; }
for game in long_1k long_10k; do
  won=$(grep -c 'YOU HAVE WON' "$work/$game.screen" || true)
  [ "$won" = "$(wins_for "${commands[$game]}")" ] || { echo "bench: $game won $won games" >&2; exit 1; }
done

# The table: every figure against its goal.
echo "Shardkeep benchmark ($(git describe --always --dirty 2>/dev/null || echo '?'), $build_kind, pipes)"
echo
awk -v startup="$startup" -v first_error="$first_error" \
    -v commands="${commands[walkthrough]} ${commands[long_1k]} ${commands[long_10k]}" \
    -v ir="${ir[walkthrough]} ${ir[long_1k]} ${ir[long_10k]}" \
    -v waits="${waits[walkthrough]} ${waits[long_1k]} ${waits[long_10k]}" \
    -v writes="${writes[walkthrough]} ${writes[long_1k]} ${writes[long_10k]}" \
    -v reads="${reads[walkthrough]} ${reads[long_1k]} ${reads[long_10k]}" \
    -v peak="${peak[walkthrough]} ${peak[long_1k]} ${peak[long_10k]}" '
function row(name, a, b, c, goal, verdict) { printf "%-42s %12s %12s %12s   %-17s %s\n", name, a, b, c, goal, verdict }
function judged(ok) { return ok ? "met" : "MISSED" }
# One figure per game: the count divided by the commands, by the waits for
# input (`per` "waits") or by a number; shown with `digits` decimals. The
# verdict holds when every game meets `limit`, with `spare` counts more
# allowed in all (the last screen, written after the last line is read).
function per_game(name, counts, per, digits, limit, strict, goal, spare,    v, w, i, ok, shown, divisor) {
  split(counts, v, " ")
  split(waits, w, " ")
  ok = 1
  for (i = 1; i <= 3; i++) {
    divisor = per == "waits" ? w[i] : per ? per : n[i]
    figure[i] = v[i] / divisor
    shown[i] = sprintf("%." digits "f", figure[i])
    if (strict ? v[i] >= limit * divisor + spare : v[i] > limit * divisor + spare) ok = 0
  }
  row(name, shown[1], shown[2], shown[3], goal, judged(ok))
}
function shown_only(name, counts, digits,    v) {
  split(counts, v, " ")
  row(name, sprintf("%." digits "f", v[1] / n[1]), sprintf("%." digits "f", v[2] / n[2]),
      sprintf("%." digits "f", v[3] / n[3]), "", "")
}
BEGIN {
  split(commands, n, " ")
  row("", "walkthrough", "long game", "long game", "goal", "")
  row("commands (input lines)", n[1], n[2], n[3], "", "")
  per_game("Ir per command, start-up included", ir, 0, 0, 10000, 0, "<= 10000")
  shown_only("screen writes per command", writes, 3)
  per_game("screen writes per wait for input", writes, "waits", 3, 1, 0, "<= 1 (+1 at end)", 1)
  per_game("input reads per command", reads, 0, 3, 1, 1, "< 1 (blocks)")
  per_game("peak resident memory (MiB)", peak, 1024, 2, 2.0, 0, "<= 2.0")
  print ""
  row("start-up to the first command prompt (Ir)", startup, "", "", "<= 500000", judged(startup <= 500000))
  row("a read error at the first prompt (Ir)", first_error, "", "", "<= 500000", judged(first_error <= 500000))
  # Flat: a command costs the same, start-up aside, in a short and a long game.
  split(ir, total, " ")
  short = (total[2] - startup) / n[2]
  long = (total[3] - startup) / n[3]
  change = 100 * (long - short) / short
  row("Ir per command, start-up aside", "", sprintf("%.0f", short), sprintf("%.0f", long),
      "flat (2 %)", sprintf("%s (%+.2f %%)", judged(change <= 2 && change >= -2), change))
}'
