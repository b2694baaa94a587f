"""The mirror maze of Shardkeep: ten rows of seven cells.

Drawn here as a picture so the walls can be read and changed by eye; maze_rows()
turns it into the ten INITFILE rows (four characters per cell: N S W E,
"1" open, "0" wall). The player enters at the top left cell and leaves at
the bottom right one, into the royal treasury.
"""

PICTURE = """\
+---+---+---+---+---+---+---+
|   |           |           |
+   +---+   +   +   +---+   +
|       |   |   |   |       |
+---+   +   +---+   +   +   +
|   |   |           |   |   |
+   +   +   +---+---+   +   +
|   |   |       |       |   |
+   +   +---+   +   +---+---+
|   |   |       |   |       |
+   +   +---+---+   +   +   +
|   |           |       |   |
+   +---+---+   +---+---+   +
|           |       |       |
+---+---+   +---+   +   +   +
|           |       |   |   |
+   +   +---+   +---+   +   +
|   |   |       |       |   |
+   +---+   +---+---+   +   +
|                       |   |
+---+---+---+---+---+---+---+
"""

ROWS = 10
COLUMNS = 7
SOLUTION = "SESSSSEESESWSWSEEENNNESSS"


def maze_rows():
    """The ten row texts of the initialisation file."""
    lines = PICTURE.splitlines()
    rows = []
    for r in range(ROWS):
        top, mid, bottom = lines[2 * r], lines[2 * r + 1], lines[2 * r + 2]
        text = ""
        for c in range(COLUMNS):
            x = 4 * c
            north = top[x + 1:x + 4] == "   "
            south = bottom[x + 1:x + 4] == "   "
            west = mid[x] == " "
            east = mid[x + 4] == " "
            text += "".join("1" if open_ else "0" for open_ in (north, south, west, east))
        rows.append(text)
    return rows
