"""The mirror maze of Shardkeep: ten rows of seven cells.

Drawn here as a picture so the walls can be read and changed by eye; maze_rows()
turns it into the ten INITFILE rows (four characters per cell: N S W E,
"1" open, "0" wall). The player enters at the top left cell, walking west
out of the silvered passage, and leaves at the bottom right one, into the
royal treasury. Inside, every cell looks the same and whatever is put down
rolls out to the treasury, so the verse on the hand mirror must carry the
player: it counts the shortest way out, and names the hand that a player who
loses count keeps on the wall.

figures() measures what build.py holds the maze to: the shortest way out,
the moves of a wall follower for either hand, and the deepest dead end.
"""

import collections

PICTURE = """\
+---+---+---+---+---+---+---+
|           |           |   |
+   +---+---+   +---+   +   +
|               |           |
+---+   +---+   +---+---+   +
|       |           |       |
+---+---+   +---+---+---+   +
|                   |       |
+---+   +   +---+   +   +   +
|       |   |   |   |   |   |
+   +   +   +   +---+---+   +
|   |   |       |           |
+   +   +   +---+   +   +   +
|   |   |   |       |   |   |
+---+---+---+   +   +---+   +
|       |   |   |   |   |   |
+---+   +   +---+---+   +   +
|       |       |   |       |
+---+   +   +---+   +---+   +
|                           |
+---+---+---+---+---+---+---+
"""

ROWS = 10
COLUMNS = 7
ENTRY = (1, 1)
WAY_OUT = (10, 7)
SOLUTION = "SEEENEESESSSSSSSS"
CLUE_HAND = "LEFT"      # the hand the mirror's verse names

STEP = {"N": (-1, 0), "S": (1, 0), "W": (0, -1), "E": (0, 1)}
LEFT_OF = {"N": "W", "W": "S", "S": "E", "E": "N"}
RIGHT_OF = {v: k for k, v in LEFT_OF.items()}
BEHIND = {"N": "S", "S": "N", "W": "E", "E": "W"}


def open_sides():
    """For each cell (row, column), the set of directions without a wall."""
    lines = PICTURE.splitlines()
    sides = {}
    for r in range(ROWS):
        top, mid, bottom = lines[2 * r], lines[2 * r + 1], lines[2 * r + 2]
        for c in range(COLUMNS):
            x = 4 * c
            sides[(r + 1, c + 1)] = {d for d, is_open in (
                ("N", top[x + 1:x + 4] == "   "), ("S", bottom[x + 1:x + 4] == "   "),
                ("W", mid[x] == " "), ("E", mid[x + 4] == " ")) if is_open}
    return sides


def maze_rows():
    """The ten row texts of the initialisation file."""
    sides = open_sides()
    return ["".join("".join("1" if d in sides[(r, c)] else "0" for d in "NSWE")
                    for c in range(1, COLUMNS + 1))
            for r in range(1, ROWS + 1)]


def neighbour(cell, d):
    return (cell[0] + STEP[d][0], cell[1] + STEP[d][1])


def shortest_way(sides):
    """The shortest way from the entry to the way out, as direction letters."""
    way = {ENTRY: ""}
    queue = collections.deque([ENTRY])
    while queue:
        cell = queue.popleft()
        for d in "NSWE":
            n = neighbour(cell, d)
            if d in sides[cell] and n in sides and n not in way:
                way[n] = way[cell] + d
                queue.append(n)
    return way


def wall_follower(sides, hand, heading="W", limit=1000):
    """(moves, bumps) of a player who keeps one hand on the wall: at every
    cell they try the hand's side first, then ahead, the other side, back.
    Each try into a wall is a bump, a turn spent without moving."""
    turn = LEFT_OF if hand == "LEFT" else RIGHT_OF
    cell, moves, bumps = ENTRY, 0, 0
    while cell != WAY_OUT and moves < limit:
        for d in (turn[heading], heading, BEHIND[turn[heading]], BEHIND[heading]):
            if d in sides[cell]:
                cell, heading, moves = neighbour(cell, d), d, moves + 1
                break
            bumps += 1
    return moves, bumps


def deepest_dead_end(sides, way_cells):
    """The most cells a player walks from a fork (or the shortest way) into
    a blind alley before meeting its end wall."""
    deepest = 0
    for cell, open_ in sides.items():
        if cell in way_cells or len(open_) != 1:
            continue
        depth, came_from = 1, None
        while True:
            d = next(d for d in sides[cell] if neighbour(cell, d) != came_from)
            came_from, cell = cell, neighbour(cell, d)
            if cell in way_cells or len(sides[cell]) >= 3:
                break
            depth += 1
        deepest = max(deepest, depth)
    return deepest


def figures():
    sides = open_sides()
    way = shortest_way(sides)
    cells, cell = {ENTRY}, ENTRY
    for d in way.get(WAY_OUT, ""):
        cell = neighbour(cell, d)
        cells.add(cell)
    return {
        "reachable": len(way),
        "shortest": way.get(WAY_OUT),
        "follower": {hand: wall_follower(sides, hand) for hand in ("LEFT", "RIGHT")},
        "dead_end": deepest_dead_end(sides, cells),
    }
