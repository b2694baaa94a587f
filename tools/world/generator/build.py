"""Writes data/INITFILE.DAT, data/STARTUP.DAT and data/PASSAGES.DAT from the
world description (world.py, maze.py, passages.txt) and checks them.

Run from anywhere: python3 tools/world/generator/build.py
The files are plain ASCII with CR LF line ends. Any failed check stops the
build with a message and writes nothing.
"""

import collections
import os
import sys

import world
import maze
from maze import COLUMNS, ROWS

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "..", "data")

PASSAGE_NAMES = [
    "INTRO", "INST1", "INST2", "INST3", "VAMPKILL", "MEDUSA", "NONOTHING",
    "ONLYARMOR", "ONLYSHIELD", "BOTHTHINGS", "NOFOOD", "SLEEPDUNGEON",
    "GOTCAUGHT", "DARK", "KINGSBED", "FORGOTVAMP", "PLAQUE", "MURAL",
    "READPILL", "MATCHBOOK", "SLAB", "CANMOVESLAB", "MIRROR", "BOOK", "CORD",
    "STATUE", "CUMBINI", "REVIVO", "NOGLOVES", "GLOVES", "OPENCOFFIN",
    "UKILLBEAST", "BEASTKILLSYOU", "KILLVAMP", "MOVESLAB", "COVERCRYPT",
    "OVERFLOW", "DRINKWATER", "FELLTHRU", "SPILLSOUP", "STONEMELTS",
    "SEESRING", "CRUSHED", "TAKESRING", "FORMKEY", "JUMP", "GOTKING",
    "ANDORB", "BUTNOTORB", "NOTKING", "BUTORB", "ORORB",
]

PASSAGE_LINE_LIMIT = 76   # each passage line is shown after two blanks
TITLE_LIMIT = 40
NAME_LIMIT = 24

problems = []


def check(condition, message):
    if not condition:
        problems.append(message)


def real_text(value):
    """A real in the 23-character form of the position file."""
    if value == 0:
        return " 0.00000000000000E+0000"
    sign = "-" if value < 0 else " "
    mantissa, exponent = f"{abs(value):.14E}".split("E")
    return f"{sign}{mantissa}E{int(exponent):+05d}"


def check_names():
    """The names' form; which object a word finds is the game's own rule,
    checked by check_world on the files written."""
    names = {i: world.OBJECTS[i][0] for i in range(1, 101)}
    check(sorted(world.OBJECTS) == list(range(1, 101)), "objects must be 1 to 100")
    for i, name in names.items():
        check(name == name.upper() and name.isascii(), f"object {i}: capitals only")
        check("-" not in name, f"object {i}: no '-' in a name")
        check(name.strip() == name and "  " not in name, f"object {i}: stray blanks")
        check(len(name) <= NAME_LIMIT, f"object {i}: name too long")
    check(names[78] == "STATUE", "object 78 must start as STATUE")


def check_weights():
    o = world.OBJECTS
    check(o[23][2] == 15, "the rope weighs 15")
    check(o[34][2] == 5, "object 34 weighs 5")
    check(o[54][2] == 10 and o[89][2] == 10, "the two drinks weigh 10")
    for i in (38, 44, 66):
        check(o[i][2] == 1, f"object {i} weighs 1")
    for i in range(71, 78):
        check(o[i][2] == o[72][2], f"shard {i} weighs what object 72 weighs")
    check(o[1][2] == 0, "the shackled king weighs 0")
    check(85 + o[83][2] + o[66][2] <= world.START["Strength"], "king, orb and cord too heavy")
    for i in (2, 3, 6, 7, 8, 9, 12, 13, 14, 15, 16, 30, 31, 32, 36, 40, 41, 42, 45, 46,
              47, 51, 78, 79, 85, 86, 88, 90, 91, 92, 97):
        check(o[i][2] == 0, f"object {i} is a fixture and weighs 0")
    for i in (17, 37, 42, 48, 68, 69, 70, 72, 73, 74, 75, 76, 77, 82, 83, 87, 90):
        check(o[i][1] == 0, f"object {i} is revealed by a rule and starts nowhere")
    carried = sum(w for (_, loc, w) in o.values() if loc == world.CARRIED)
    check(carried == world.START["Load"], "Load must equal the carried weight")


def check_rooms(exits):
    for r, title in world.TITLES.items():
        check("-" not in title and title.isascii() and "\n" not in title, f"room {r}: title")
        check(len(title) <= TITLE_LIMIT and title[0].isupper(), f"room {r}: title form")
    check(sorted(world.TITLES) == list(range(1, 52)), "rooms must be 1 to 51")
    one_sided = {(a, d) for a, d, _ in world.ONE_SIDED}
    for r in exits:
        for d, to in enumerate(exits[r]):
            if to and (r, d) not in one_sided and to != 8:
                back = exits[to][world.OPPOSITE[d]]
                check(back == r, f"room {r} {world.DIRECTIONS[d]} -> {to} has no way back")
    check(all(x == 0 for x in exits[8]), "the maze has no ordinary exits")
    check(exits[3][world.W] == 8, "room 3 leads into the maze")
    # The king can be carried from his cell to the tower without going up.
    reach = {1}
    todo = [1]
    while todo:
        r = todo.pop()
        if r == 8:
            nxt = [9]
        else:
            nxt = [to for d, to in enumerate(exits[r]) if to and d != world.U]
        if r == 39:
            nxt.append(40)
        for to in nxt:
            if to not in reach:
                reach.add(to)
                todo.append(to)
    check(40 in reach and 9 in reach, "the king's way out needs an up exit")
    # A player who slid down into room 5 can always walk out through the maze,
    # without the beast's room 7 and without any exit a puzzle must open.
    reach, todo = {5}, [5]
    while todo:
        r = todo.pop()
        for to in ([9] if r == 8 else exits[r]):
            if to and to != 7 and to not in reach:
                reach.add(to)
                todo.append(to)
    check(9 in reach, "the dungeon is a trap without the maze")


# What the maze is held to: a careful player walks out by the verse on the
# hand mirror, and one who loses count gets out by keeping the named hand
# on the wall without wandering half the maze.
SHORTEST_WAY = (15, 20)
FOLLOWER_LIMIT = 30
DEAD_END_LIMIT = 3
NUMBER_WORDS = ["ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE", "TEN"]


def check_maze(rows):
    check(len(rows) == ROWS, "ten maze rows")
    cell = {}
    for r, text in enumerate(rows, 1):
        check(len(text) == 4 * COLUMNS and set(text) <= {"0", "1"}, f"maze row {r}")
        for c in range(1, COLUMNS + 1):
            cell[(r, c)] = text[4 * c - 4:4 * c]
    step = {0: (-1, 0), 1: (1, 0), 2: (0, -1), 3: (0, 1)}
    back = {0: 1, 1: 0, 2: 3, 3: 2}
    for (r, c), walls in cell.items():
        for j, (dr, dc) in step.items():
            if walls[j] == "1":
                n = (r + dr, c + dc)
                check(n in cell, f"maze cell {r},{c} opens outside")
                if n in cell:
                    check(cell[n][back[j]] == "1", f"maze cell {r},{c} one-way wall")
    figures = maze.figures()
    way = figures["shortest"] or ""
    low, high = SHORTEST_WAY
    check(figures["reachable"] == ROWS * COLUMNS, "every maze cell can be reached")
    check(way == maze.SOLUTION, f"the maze's shortest way is {way}, not {maze.SOLUTION}")
    check(low <= len(way) <= high, f"the maze's shortest way takes {len(way)} moves")
    moves, bumps = figures["follower"][maze.CLUE_HAND]
    check(moves <= FOLLOWER_LIMIT,
          f"keeping the {maze.CLUE_HAND.lower()} hand on the wall takes {moves} moves")
    check(figures["dead_end"] <= DEAD_END_LIMIT,
          f"a dead end of the maze is {figures['dead_end']} cells deep")
    return figures


def verse_way(lines):
    """The moves counted by the verse on the hand mirror: every direction
    word with the number word after it (or else before it)."""
    start = lines.index("*MIRROR") + 1
    end = next(i for i in range(start, len(lines)) if lines[i].startswith("*"))
    words = " ".join(lines[start:end]).replace(",", " ").replace(".", " ").split()
    way = ""
    for i, word in enumerate(words):
        if word in ("NORTH", "SOUTH", "WEST", "EAST"):
            near = [w for w in (words[i + 1:i + 2] + words[max(i - 1, 0):i]) if w in NUMBER_WORDS]
            if near:
                way += word[0] * (NUMBER_WORDS.index(near[0]) + 1)
    return way, " ".join(words)


def check_maze_clue(lines):
    way, text = verse_way(lines)
    check(way == maze.SOLUTION, f"the mirror's verse walks {way}, not the way out")
    check(f"{maze.CLUE_HAND} HAND" in text, "the mirror's verse must name the hand")


def read_passages():
    with open(os.path.join(HERE, "passages.txt"), encoding="ascii") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    headers = [line[1:] for line in lines if line.startswith("*")]
    check(headers[:-1] == PASSAGE_NAMES or sorted(headers[:-1]) == sorted(PASSAGE_NAMES),
          "the passage file must hold exactly the 52 passages")
    check(headers[-1] == "END" and lines[-1] == "*END", "the last passage needs *END after it")
    check(len(set(headers)) == len(headers), "a passage name occurs twice")
    for n, line in enumerate(lines, 1):
        check(len(line) <= PASSAGE_LINE_LIMIT, f"passages.txt line {n} is too long")
        check(line == line.rstrip(), f"passages.txt line {n} ends in a blank")
        check(all(32 <= ord(ch) < 127 for ch in line), f"passages.txt line {n}: not plain")
    check(lines[0] == "*INTRO", "the file starts with INTRO")
    return lines


def write(name, lines):
    with open(os.path.join(DATA, name), "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("ascii"))


def main():
    exits = world.room_exits()
    check(len(world.VERBS) == 39 and len(set(world.VERBS)) == 39, "39 distinct verbs")
    check(world.VERBS[24:30] == list("NSWEUD"), "verbs 25 to 30 are the directions")
    check(all(v.isalpha() and v.isupper() for v in world.VERBS), "verbs in capitals")
    check_names()
    check_weights()
    check_rooms(exits)
    figures = check_maze(world.MAZE_ROWS)
    passages = read_passages()
    check_maze_clue(passages)
    if problems:
        print("\n".join(problems))
        sys.exit(1)

    init = list(world.MAZE_ROWS) + list(world.VERBS)
    for r in range(1, 52):
        init.append(world.TITLES[r] + "-" + " ".join(str(x) for x in exits[r]))

    start = []
    for i in range(1, 101):
        name, loc, weight = world.OBJECTS[i]
        start.append(f"{name}-{loc} {weight}")
    start.append(" ".join(str(exits[r][d]) for r, d in world.SAVED_EXITS))
    start.append("0 " * 15)
    start.append(" ".join(str(world.START[k]) for k in world.COUNTER_ORDER))
    start.append(" ".join(real_text(world.START[k]) for k in ("Time", "Strength", "Energy")))
    start.append(world.START_COMMENT)

    write("INITFILE.DAT", init)
    write("STARTUP.DAT", start)
    write("PASSAGES.DAT", passages)
    print("data files written:", len(init), "+", len(start), "+", len(passages), "lines")
    moves = {hand: f"{m} moves and {b} bumps" for hand, (m, b) in figures["follower"].items()}
    print(f"maze: shortest way {len(figures['shortest'])} moves; left hand on the wall "
          f"{moves['LEFT']}, right hand {moves['RIGHT']}; deepest dead end "
          f"{figures['dead_end']} cells")


if __name__ == "__main__":
    main()
