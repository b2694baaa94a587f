#!/usr/bin/env python3
"""Plays every claim of tests/world/claims.txt against the game, so that no
text of the world can state a number or a rule that play does not keep.

    python3 tests/world/claims.py GAME [CLAIMS FILE]

Each row names a text, quotes what it says (which must stand in that text,
so a rewritten text sends its author back to the row), and gives the input
that shows it and what the game must answer. The rows are played one game
each, in a fresh folder holding the world's data/; a row that starts on the
winning route plays tools/world/generator/walkthrough.cmd up to the named
line first.
The format is told at the head of claims.txt.
"""

import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ROUTE = os.path.join(REPO, "tools", "world", "generator", "walkthrough.cmd")
# A line the game does not know as a verb: it costs no turn, and marks in
# the screen where the answer that a row checks begins and ends.
MARK = "CLAIMMARK"


def squeeze(text):
    """Line ends and runs of blanks read as one blank; so do the line breaks
    written into a drawing's labels."""
    return " ".join(text.replace("\\n", " ").split())


def passage(name):
    with open(os.path.join(REPO, "data", "PASSAGES.DAT"), encoding="ascii", newline="") as f:
        lines = f.read().split("\r\n")
    start = lines.index("*" + name) + 1
    end = next(i for i in range(start, len(lines)) if lines[i].startswith("*"))
    return "\n".join(lines[start:end])


def text_of(name):
    if "/" in name or "." in name:
        with open(os.path.join(REPO, name), encoding="utf-8") as f:
            return f.read()
    return passage(name)


def expand(groups, macros):
    """The commands typed for "A / B x3 / C => D", each as the lines typed
    for it: C and D are one command and the answer to its question ("" is
    an empty line, as for the Enter that carries out a waiting order), and
    "@NAME" stands for a defined input."""
    commands = []
    for group in (g.strip() for g in groups.split(" / ") if g.strip()):
        if group.startswith("@"):
            commands += expand(macros[group[1:]], macros)
            continue
        times = re.fullmatch(r"(.*) x(\d+)", group)
        count = int(times.group(2)) if times else 1
        typed = [part.strip() for part in (times.group(1) if times else group).split("=>")]
        commands += [["" if t == '""' else t for t in typed]] * count
    return commands


def start_lines(start):
    if start == "start":
        return []
    found = re.fullmatch(r"route (\d+): (.+)", start)
    if not found:
        raise ValueError(f"not 'start' nor 'route N: COMMAND': {start}")
    with open(ROUTE) as f:
        route = f.read().split("\n")
    number, command = int(found.group(1)), found.group(2)
    if route[number - 1] != command:
        raise ValueError(f"line {number} of the route is '{route[number - 1]}', not '{command}'")
    return route[:number]


def play(game, typed):
    work = tempfile.mkdtemp()
    try:
        data = os.path.join(REPO, "data")
        for name in os.listdir(data):
            shutil.copy(os.path.join(data, name), work)
        result = subprocess.run([game], input="\n".join(typed).encode("ascii"), cwd=work,
                                capture_output=True, timeout=60)
        return result.stdout.decode("latin-1")
    finally:
        shutil.rmtree(work)


def answer(screen):
    """What the game showed from the first mark to the next prompt of the
    mark, or to the end of the game."""
    first = screen.find(">" + MARK)
    if first < 0:
        return None
    begin = screen.index("I don't recognize that verb!", first) + len("I don't recognize that verb!")
    ends = [screen.find(">" + MARK, begin), screen.find("Would you like to play again?", begin)]
    ends = [e for e in ends if e >= 0]
    return screen[begin:min(ends) if ends else len(screen)]


def check_row(game, row, macros):
    name, says, start, given, shows = row
    problems = []
    if squeeze(says) not in squeeze(text_of(name)):
        problems.append(f"{name} no longer says: {says}")
    if "::" in given:
        # The answers to every command after "::" are checked...
        before, _, after = given.partition("::")
        before, after = expand(before, macros), expand(after, macros)
    else:
        # ... or else the answer to the last command only.
        commands = expand(given, macros)
        before, after = commands[:-1], commands[-1:]
    typed = ([""] + start_lines(start) + [line for c in before for line in c] + [MARK]
             + [line for c in after for line in c] + [MARK, "QUIT", "", "N", ""])
    shown = answer(play(game, typed))
    if shown is None:
        return problems + ["the game ended before the row's input began"]
    # Passages wrap their lines: what play must show is looked for with line
    # ends and indents read as single blanks.
    flat = squeeze(shown)
    at = 0
    for want in (squeeze(w) for w in shows.split(" + ")):
        if want.startswith("!"):
            if want[1:] in flat:
                problems.append(f"play shows what it must not: {want[1:]}")
        else:
            found = flat.find(want, at)
            if found < 0:
                problems.append(f"play does not show (in this order): {want}")
            else:
                at = found + len(want)
    if problems:
        problems.append("play showed:\n" + shown)
    return problems


def read_claims(path):
    macros, rows = {}, []
    with open(path) as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            if line.startswith("define "):
                name, _, body = line[len("define "):].partition(" = ")
                macros[name.strip()] = body
                continue
            fields = [field.strip() for field in line.split(" | ")]
            if len(fields) != 5:
                raise ValueError(f"line {number}: a row has five fields split by ' | '")
            rows.append((number, fields))
    return macros, rows


def main():
    game = os.path.abspath(sys.argv[1])
    path = sys.argv[2] if len(sys.argv) > 2 else os.path.join(REPO, "tests", "world", "claims.txt")
    macros, rows = read_claims(path)

    def problems_of(row):
        try:
            return check_row(game, row, macros)
        except (ValueError, KeyError) as error:
            return [str(error)]

    # The rows play at once, each game in a folder of its own; the report
    # keeps their order.
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        found = list(pool.map(problems_of, (row for _, row in rows)))
    failed = 0
    for (number, row), problems in zip(rows, found):
        if problems:
            failed += 1
            print(f"FAIL line {number}: {row[0]}: {row[1]}")
            for problem in problems:
                print("  " + problem.replace("\n", "\n  "))
    print(f"{len(rows) - failed} of {len(rows)} claims hold in play")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
