"""The world of Shardkeep: rooms, exits, verb words, objects and the start.

Every number here is fixed by the game's rules: which object is the king,
which room is the tower. The words are ours. build.py writes the data files
from this module and checks their shape.
"""

from maze import maze_rows

N, S, W, E, U, D = range(6)
DIRECTIONS = "NSWEUD"
OPPOSITE = {N: S, S: N, W: E, E: W, U: D, D: U}

# Room titles, 1 to 51. Rooms 1 to 8 are the dark dungeon, 8 the mirror maze.
TITLES = {
    1: "King's cell",
    2: "Serpent chamber",
    3: "Silvered passage",
    4: "Furnace vault",
    5: "Dungeon hall",
    6: "Beast's lair",
    7: "Jailers' room",
    8: "Mirror maze",
    9: "Royal treasury",
    10: "Steward's chamber",
    11: "Courtyard",
    12: "Stable",
    13: "Rotting gallery",
    14: "Alchemist's storeroom",
    15: "Alchemist's laboratory",
    16: "Gatehouse",
    17: "Smithy",
    18: "Armory",
    19: "Lamplit crypt",
    20: "Throne room",
    21: "Guardroom",
    22: "East passage",
    23: "Music room",
    24: "Junction",
    25: "Portrait gallery",
    26: "Wizard's hideaway",
    27: "Pantry",
    28: "Wine cellar",
    29: "Scullery",
    30: "Laundry",
    31: "Great hall",
    32: "Carpenter's shop",
    33: "Chapel",
    34: "Kitchen",
    35: "Cloister",
    36: "Graveyard",
    37: "Herb garden",
    38: "Orchard",
    39: "King's bedchamber",
    40: "Chamber of doors",
    41: "Banner hall",
    42: "Slumber hall",
    43: "Library",
    44: "Queen's solar",
    45: "Guest bedchamber",
    46: "Nursery",
    47: "Battlements",
    48: "Sewing room",
    49: "Minstrels' gallery",
    50: "Tower stair",
    51: "Tower",
}

# Two-way passages: (room, direction, room). The reverse exit is implied.
PASSAGES = [
    # The dungeon.
    (1, N, 7),
    (7, W, 6),
    (6, N, 5),
    (5, W, 3), (5, E, 4),
    # The main floor of the castle.
    (38, S, 35), (38, E, 33),
    (33, S, 41),
    (37, E, 35),
    (35, E, 41), (35, S, 20),
    (41, E, 39), (41, S, 31),
    (43, E, 20), (43, S, 23),
    (20, E, 31),
    (31, E, 34), (31, S, 24),
    (34, E, 29), (34, S, 22), (34, D, 28),
    (29, E, 30),
    (30, N, 27), (30, S, 10),
    (15, E, 23),
    (23, E, 13),
    (13, E, 24),
    (24, E, 22), (24, S, 11),
    (22, E, 9), (22, S, 25),
    (9, E, 10),
    (18, E, 12), (18, S, 21),
    (12, E, 11), (12, S, 17),
    (11, E, 25), (11, S, 16),
    (25, S, 32),
    (21, E, 17),
    (17, E, 16),
    (16, E, 32),
    # The upper floor and the tower.
    (42, N, 49), (42, W, 48), (42, E, 45), (42, S, 47),
    (49, W, 46), (49, E, 44),
    (46, S, 48),
    (44, S, 45),
    (47, E, 50),
    (50, U, 51),
]

# Exits that exist only from the far side until a puzzle opens the near side.
# The near side starts closed (0) in both data files; the rules open it.
ONE_SIDED = [
    (2, S, 5),    # the iron door: room 5 north opens with the gray key
    (14, E, 15),  # the oak door: room 15 west opens with the tiny key
    (26, W, 25),  # the mural: room 25 east opens when it is pushed
    (40, W, 39),  # the secret passage: room 39 east opens on the eighth press
    (36, S, 37),  # the gate: room 37 north opens with the silver key
    (19, U, 33),  # the crypt: room 33 down opens when the slab is moved
    (42, D, 24),  # the unfolding stair: room 24 up opens with the tassel
]

# The eight exits saved with a position, in the order of the position file.
SAVED_EXITS = [(5, N), (15, W), (24, U), (24, D), (25, E), (33, D), (37, N), (39, E)]


def room_exits():
    """Exits[room][direction] as loaded from the initialisation file."""
    exits = {r: [0] * 6 for r in TITLES}
    for a, d, b in PASSAGES:
        assert exits[a][d] == 0 and exits[b][OPPOSITE[d]] == 0, (a, d, b)
        exits[a][d] = b
        exits[b][OPPOSITE[d]] = a
    for a, d, b in ONE_SIDED:
        assert exits[a][d] == 0, (a, d, b)
        exits[a][d] = b
    exits[3][W] = 8  # into the mirror maze; its way out is its own (into room 9)
    for r, d in SAVED_EXITS:
        assert exits[r][d] == 0, (r, d)
    return exits


VERBS = [
    "EXAMINE", "OPEN", "SEARCH", "PRESS", "ATTACK", "LIGHT", "PLAY", "SMELL",
    "MOVE", "CLEAN", "FILL", "DRINK", "TIE", "PUSH", "PULL", "BREAK", "CUT",
    "CLIMB", "TAKE", "DROP", "EAT", "SAY", "SLEEP", "JUMP",
    "N", "S", "W", "E", "U", "D",
    "LOOK", "INVENTORY", "QUIT", "RESTART", "HELP", "PRINTER", "SCORE",
    "SAVE", "RESTORE",
]

CARRIED = 55

# Objects 1 to 100: (name, starting location, weight).
# Location 0: not yet in the world (revealed by a rule) or not there at all.
# Weight 0: a fixture or a creature, which cannot be taken.
OBJECTS = {
    1: ("KING", 1, 0),              # weighs 85 once freed
    2: ("SHACKLES OF BLACK IRON", 1, 0),
    3: ("MEDUSA", 2, 0),            # becomes STONE STATUE
    4: ("REFLECTIONS OF NO RETURN", 3, 0),  # the maze lets no one back
    5: ("CLAW MARKS AND SCORCHING", 5, 0),  # the beast breathes fire
    6: ("FURNACE", 4, 0),
    7: ("PLAQUE", 40, 0),
    8: ("IRON DOOR WITH A GRILLE", 5, 0),  # a look through it shows the medusa
    9: ("BEAST", 6, 0),
    10: ("MUDDY FLASK WITH A SKULL", 28, 10),  # poison
    11: ("GLOWING SCROLL", 2, 1),   # the light spell
    12: ("FIRST DOOR", 40, 0),      # the bottomless pit
    13: ("SECOND DOOR", 40, 0),     # the tower
    14: ("THIRD DOOR", 40, 0),      # the junction
    15: ("FOURTH DOOR", 40, 0),     # the slumber hall
    16: ("SAFE", 9, 0),
    17: ("SHIELD", 0, 12),          # behind the bookcase
    18: ("THRONE", 20, 0),
    19: ("KNIFE", 34, 2),
    20: ("SUNDIAL", 11, 0),
    21: ("HAMMER", 17, 4),
    22: ("MALLET", 32, 4),
    23: ("ROPE", 16, 15),
    24: ("CROWBAR", 17, 6),
    25: ("COAT OF ARMS", 22, 0),
    26: ("ROSEBUSHES", 35, 0),
    27: ("BRUSH", 29, 2),
    28: ("BANNERS", 41, 0),
    29: ("MUSIC STANDS", 49, 0),
    30: ("PIANO", 23, 0),
    31: ("CABINET", 23, 0),         # holds the songbook
    32: ("MURAL", 25, 0),
    33: ("CRUCIFIX", 36, 3),
    34: ("HARDTACK", 27, 5),
    35: ("CANDLE", 33, 2),
    36: ("ASHES IN THE HEARTH", 31, 0),
    37: ("POUCH OF MANY POCKETS", 0, 1),  # lies in the ashes, holds the gray key
    38: ("MATCHBOOK", 10, 1),
    39: ("LADDER", 12, 20),
    40: ("SLAB", 33, 0),
    41: ("COFFIN", 19, 0),
    42: ("VAMPIRE", 0, 0),
    43: ("JUG THAT RATTLES", 29, 8),  # water, and the indigo shard inside
    44: ("WALNUT", 38, 1),          # becomes SHELL
    45: ("CUPBOARD", 34, 0),        # holds the nutcracker
    46: ("GATE", 37, 0),
    47: ("NEST FULL OF TRINKETS", 47, 0),  # a magpie hid the silver key in it
    48: ("SILVER KEY", 0, 1),
    49: ("MIRROR", 44, 3),
    50: ("RUBBLE FILLING THE GATE", 16, 0),
    51: ("CROWN CARVING", 39, 0),   # pressed eight times
    52: ("ARMOR", 18, 25),
    53: ("SWORD", 26, 8),
    54: ("AMBER FLASK", 28, 10),    # strength
    55: ("BOARD", 32, 10),
    56: ("CHRONICLE OF KINGS", 43, 2),
    57: ("TOWEL", 30, 1),
    58: ("FLOOR UNSAFE TO STOOP ON", 13, 0),  # TAKE means stooping: the board must lie on it
    59: ("PORTRAITS EIGHT IN A ROW", 25, 0),  # one for each press of the crown
    60: ("ARROW SLITS", 50, 0),
    61: ("ALTAR", 33, 0),
    62: ("ROYAL BED", 39, 0),
    63: ("NARROW BED", 10, 0),
    64: ("FEATHER BED", 45, 0),
    65: ("ROCKING HORSE", 46, 0),
    66: ("CORD", 51, 1),
    67: ("OAK DOOR", 15, 0),
    68: ("BLACK KEY", 0, 1),        # in the cushion
    69: ("TINY KEY", 0, 1),         # in the walnut
    70: ("GRAY KEY", 0, 1),         # in the pouch
    71: ("VIOLET SHARD", 2, 1),     # becomes GOLDEN SEPTACRYSTAL
    72: ("BLUE SHARD", 0, 1),       # in the coffin
    73: ("RED SHARD", 0, 1),        # on the beast
    74: ("INDIGO SHARD", 0, 1),     # in the jug
    75: ("GREEN SHARD", 0, 1),      # behind the piano
    76: ("ORANGE SHARD", 0, 1),     # in the furnace
    77: ("METAL SHARD", 0, 1),      # in the crack
    78: ("STATUE", 24, 0),          # becomes STAND, then ROPE FROM CEILING
    79: ("TASSEL OUT OF REACH", 24, 0),
    80: ("MAGNET", 14, 2),          # becomes STRING TIED TO MAGNET
    81: ("STRING", 48, 1),
    82: ("BRASS NUTCRACKER", 0, 1),
    83: ("MYSTICAL ORB", 0, 5),
    84: ("GLOVES FOR HOT IRON", 17, 2),
    85: ("CUSHION SEWN OVER A LUMP", 20, 0),  # hides the black key
    86: ("TALL BOOKCASE", 43, 0),
    87: ("SONGBOOK", 0, 1),
    88: ("COBWEBS", 5, 0),          # torn away when the iron door opens
    89: ("FIZZY FLASK", 21, 10),    # hiccups
    90: ("HOLE", 0, 0),
    91: ("CRACK", 13, 0),
    92: ("CAULDRON", 34, 0),
    93: ("BOWL", 34, 2),
    94: ("SPOON", 34, 1),
    95: ("SOCK", 7, 1),
    96: ("HOOKS", 42, 0),
    97: ("WINDOW PAINTED SHUT", 15, 0),
    98: ("RAINBOW SCROLL", 14, 1),  # the joining spell
    99: ("RING OF OATHS", 44, 1),   # the offering
    100: ("BLANK SCROLL", 26, 1),   # the revival spell, once warmed
}

# The starting position.
START = {
    "CurrentRoom": 11,
    "Score": 0,
    "Load": 0,
    "MatchesHeld": 0,
    "Matches": 10,
    "CandleLife": 0,
    "DarkTurns": 0,
    "MazeRow": 1,
    "MazeColumn": 1,
    "SoupLeft": 15,
    "PressCount": 0,
    "Time": 7.0,
    "Strength": 100.0,
    "Energy": 7.0,
}
COUNTER_ORDER = ["CurrentRoom", "Score", "Load", "MatchesHeld", "Matches", "CandleLife",
                 "DarkTurns", "MazeRow", "MazeColumn", "SoupLeft", "PressCount"]
START_COMMENT = "THE MORNING OF THE RESCUE"

MAZE_ROWS = maze_rows()
