"""Plays a list of commands through a model of Shardkeep's rules, on the data
files in data/, and reports what happens turn by turn.

    python3 tools/worldgen/playcheck.py walkthrough.cmd [--transcript]
    python3 tools/worldgen/playcheck.py --selftest

It exists to prove that the world can be won as the walkthrough says: every
award earned, the king and the orb carried out, no death by hunger, darkness,
fatigue or load on the way. It models the game's rules as the world designer
reads them; the engine in src/ is the real game, and its scripted runs have
the last word. The reals are modelled exactly (extended precision, then
narrowed to 40 significant bits), because the hunger and fatigue warnings
depend on that rounding.
"""

import math
import os
import sys
from fractions import Fraction as F

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "data")
CARRIED = 55


# ---- reals ---------------------------------------------------------------

def _round(x, bits, ties_even):
    if x == 0:
        return F(0)
    neg = x < 0
    a = -x if neg else x
    e = a.numerator.bit_length() - a.denominator.bit_length()
    while F(2) ** e > a:
        e -= 1
    while F(2) ** (e + 1) <= a:
        e += 1
    scale = F(2) ** (bits - 1 - e)
    scaled = a * scale
    n = math.floor(scaled)
    rem = scaled - n
    if ties_even:
        if rem > F(1, 2) or (rem == F(1, 2) and n % 2 == 1):
            n += 1
    elif rem >= F(1, 2):
        n += 1
    value = F(n) / scale
    return -value if neg else value


def ext(x):
    """The extended-precision result of an operation (64-bit significand)."""
    return _round(F(x), 64, True)


def store(x):
    """An extended result narrowed into a 6-byte real field."""
    return _round(ext(x), 40, False)


STEP30 = ext(F(1, 30))
STEP60 = ext(F(1, 60))
STEP04 = ext(F(2, 5))


def mark(value):
    return math.trunc(ext(value * 100))


# ---- data files ----------------------------------------------------------

def read_lines(name):
    with open(os.path.join(DATA, name), "rb") as f:
        raw = f.read()
    assert b"\n" not in raw.replace(b"\r\n", b""), f"{name}: a line end is not CR LF"
    return raw.decode("ascii").split("\r\n")


def load_world():
    lines = read_lines("INITFILE.DAT")
    maze = lines[0:10]
    verbs = lines[10:49]
    titles, exits = {}, {}
    for r in range(1, 52):
        text, numbers = lines[48 + r].split("-", 1)
        titles[r] = text
        exits[r] = [int(x) for x in numbers.split()]
        assert len(exits[r]) == 6
    return maze, verbs, titles, exits


def load_position():
    lines = read_lines("STARTUP.DAT")
    objects = {}
    for i in range(1, 101):
        name, rest = lines[i - 1].split("-", 1)
        loc, weight = (int(x) for x in rest.split())
        objects[i] = [name, loc, weight]
    saved = [int(x) for x in lines[100].split()]
    flags = [int(x) for x in lines[101].split()]
    counters = [int(x) for x in lines[102].split()]
    reals = [store(F(x)) for x in lines[103].split()]
    assert lines[101] == "0 " * 15
    return objects, saved, flags, counters, reals, lines[104]


def read_passage(name):
    lines = read_lines("PASSAGES.DAT")
    i = lines.index("*" + name)
    body = [lines[i + 1]]
    for line in lines[i + 2:]:
        if line.startswith("*"):
            return body
        body.append(line)
    raise AssertionError(f"passage {name} is not ended by a '*' line")


SAVED_EXITS = [(5, 0), (15, 2), (24, 4), (24, 5), (25, 3), (33, 5), (37, 0), (39, 3)]
COUNTERS = ["CurrentRoom", "Score", "Load", "MatchesHeld", "Matches", "CandleLife",
            "DarkTurns", "MazeRow", "MazeColumn", "SoupLeft", "PressCount"]


class Died(Exception):
    pass


class Game:
    def __init__(self, commands):
        self.maze, self.verbs, self.titles, self.exits = load_world()
        objects, saved, flags, counters, reals, _ = load_position()
        self.name = {i: o[0] for i, o in objects.items()}
        self.loc = {i: o[1] for i, o in objects.items()}
        self.wt = {i: o[2] for i, o in objects.items()}
        for (r, d), value in zip(SAVED_EXITS, saved):
            self.exits[r][d] = value
        self.flag = flags
        self.c = dict(zip(COUNTERS, counters))
        self.time, self.strength, self.energy = reals
        self.input = list(commands)
        self.out = []
        self.dead = self.won = self.quit = False
        self.turn = 0
        self.log = []          # one row per turn: facts for the report
        self.awards = []       # (turn, points, command)
        self.command = ""

    # -- output --
    def line(self, text=""):
        self.out.append(text)

    def say(self, text):
        self.line("  " + text)

    def passage(self, name):
        for text in read_passage(name):
            self.say(text)

    def nothing_special(self, n):
        self.say(f"There's nothing special about the {self.name[n].lower()}.")

    def add_score(self, points):
        self.c["Score"] += points
        self.awards.append((self.turn, points, self.command))

    # -- helpers --
    @property
    def room(self):
        return self.c["CurrentRoom"]

    def carried(self, n):
        return self.loc[n] == CARRIED

    def present(self, n):
        return self.loc[n] in (CARRIED, self.room)

    def find(self, word):
        if not word:
            return 0
        for i in range(1, 101):
            if self.name[i].startswith(word):
                return i
        return 0

    def lit(self):
        if self.flag[0]:
            return True
        if self.c["CandleLife"] > 0 and self.present(35):
            return True
        return self.room > 8

    def next_input(self):
        if not self.input:
            raise EOFError
        text = self.input.pop(0)
        self.line(text)
        return text.strip().upper()

    def ask(self, verb, question):
        self.out.append("  " + question)
        answer = self.next_input()
        self.out[-2] += answer
        self.out.pop()
        self.line()
        n = self.find(answer)
        if n == 0:
            self.say("Huh?")
            return 0
        if verb == 13:
            if self.present(n):
                return n
            self.say("That's not here!")
            return 0
        if self.carried(n):
            return n
        self.say("You don't have that!")
        return 0

    # -- the room description --
    def look(self):
        if not self.lit():
            self.say("You can't see!")
            return
        if self.room == 8:
            self.line("MIRROR MAZE -- EXITS: N S W E")
            self.line("You see: NOTHING")
            return
        words = [self.verbs[24 + j] for j in range(6) if self.exits[self.room][j] > 0]
        self.line(self.titles[self.room] + " -- EXITS:" + ("".join(" " + w for w in words) or " NONE"))
        text, column, any_ = "You see:", 8, False
        for i in range(1, 101):
            if self.loc[i] == self.room:
                any_ = True
                w = len(self.name[i]) + 2
                if column + w >= 71:
                    self.line(text)
                    text, column = "  " + self.name[i], w
                else:
                    text += "  " + self.name[i]
                    column += w
        self.line(text + ("" if any_ else "  NOTHING"))

    # -- the turn loop --
    def play(self):
        show_room, turn_passed = True, False
        try:
            while True:
                if show_room:
                    self.look()
                if turn_passed:
                    self.turn_events()
                    self.record()
                if self.dead or self.won or self.quit:
                    break
                self.line()
                show_room = self.read_and_run()
                turn_passed = True
                if self.dead or self.won or self.quit:
                    if self.won or self.quit:
                        self.record()
                    break
        except EOFError:
            pass

    def read_and_run(self):
        while True:
            self.out.append(">")
            text = self.next_input()
            self.out[-2] += text
            self.out.pop()
            assert "." not in text, "the walkthrough uses no chains"
            words = text.split()
            verb_word = words[0] if words else ""
            obj_word = words[1] if len(words) > 1 else ""
            verb = self.verbs.index(verb_word) + 1 if verb_word in self.verbs else 0
            if verb == 0:
                self.line()
                self.say("I don't recognize that verb!")
                self.line()
                continue
            n = self.find(obj_word)
            if 1 <= verb <= 17 and n == 0:
                self.line()
                self.say("That requires an object!" if not obj_word else "I don't recognize that object!")
                self.line()
                continue
            special = {18: "DOWN", 19: "ALL", 20: "ALL", 21: "SOUP"}
            if 18 <= verb <= 21 and n == 0 and obj_word != special[verb]:
                self.line()
                self.say("That needs an object!" if not obj_word else "I don't recognize that object!")
                self.line()
                continue
            if verb == 22 and not obj_word:
                self.line()
                self.say("What do you want to say?")
                self.line()
                continue
            if 23 <= verb <= 39 and obj_word:
                self.line()
                self.say("That command requires no object ... using " + verb_word)
            break
        self.turn += 1
        self.command = text
        self.words = words
        self.show_room = False
        refusal = self.checks(verb, n)
        if refusal:
            self.line()
            self.say(refusal)
            return self.show_room
        self.line()
        self.dispatch(verb, n, obj_word)
        return self.show_room

    def checks(self, verb, n):
        if verb not in (6, 22) and not 24 <= verb <= 39 and not self.lit():
            return "It's too dark!!"
        exempt = verb in (1, 18, 22, 24) or 31 <= verb <= 39 or (verb == 15 and n == 79)
        if not exempt and self.flag[11]:
            return "You'll have to climb down first."
        if 1 <= verb <= 17 and not self.present(n):
            return "That's not here!"
        if verb in (18, 19) and n > 0 and self.carried(n):
            return "You'll have to drop it first!"
        if verb in (20, 21) and n > 0 and not self.carried(n):
            return "You have to be holding it!"
        if 11 <= verb <= 13 and not self.carried(n):
            return "You have to be holding it."
        if 14 <= verb <= 17 and self.loc[n] != self.room:
            return "You'll have to drop it first."
        return None

    def dispatch(self, verb, n, word):
        handlers = {
            1: self.examine, 2: self.open, 3: self.search, 4: self.press, 5: self.attack,
            6: self.light, 7: self.play_, 8: self.smell, 9: self.move, 10: self.clean,
            11: self.fill, 12: self.drink, 13: self.tie, 14: self.push, 15: self.pull,
            16: self.break_, 17: self.cut, 18: self.climb, 19: self.take, 20: self.drop,
            21: self.eat, 22: self.say_, 23: self.sleep, 24: self.jump,
        }
        if verb in handlers:
            handlers[verb](n, word)
        elif 25 <= verb <= 30:
            self.go(verb - 25)
        elif verb == 31:
            self.show_room = False
            self.look()
        elif verb == 32:
            self.line("You have:")
            self.line()
            held = [i for i in range(1, 101) if self.carried(i)]
            for i in held:
                self.say(self.name[i])
            if not held:
                self.say("NOTHING")
        elif verb == 33:
            self.quit = True
        elif verb == 37:
            self.line(f"Your score is {self.c['Score']} out of a possible 195.")
        else:
            raise AssertionError(f"verb {verb} is not modelled")

    # -- turn events --
    def turn_events(self):
        c = self.c
        if not self.carried(38):
            c["MatchesHeld"] = 0
        if self.room != 6:
            self.flag[5] = 0
        if self.carried(66) and self.room != 51:
            c["Load"] -= 1
            self.loc[66] = 51
        if self.loc[55] == 13:
            self.wt[55] = 0
        self.energy = store(self.energy - STEP30)
        self.time = store(self.time + STEP60)
        if self.strength > 100:
            self.strength = store(self.strength - STEP04)
        if self.strength < 100:
            self.strength = store(self.strength + STEP04)
        if abs(self.strength - 100) < 1:
            self.strength = F(100)
        if self.loc[42] == self.room:
            self.line()
            if not self.carried(33):
                self.passage("VAMPKILL")
                self.dead = True
            elif self.flag[4]:
                self.say("The vampire stares at the crucifix, eyes full of fear.")
            else:
                self.say("     The vampire eyes you hungrily.  He slowly starts to walk")
                self.say("toward you, ready to sink his teeth into your neck.  You hold")
                self.say("up the crucifix, and he quickly steps away.")
                self.flag[4] = 1
        if not self.dead and self.room == 2 and not self.flag[6]:
            self.line()
            if self.carried(49):
                self.say("The deadly hideous medusa turns to face you, but you hold up the")
                self.say("mirror and she dies by her own reflection!")
                self.flag[6] = 1
                self.name[3] = "STONE STATUE"
                self.add_score(10)
            else:
                self.passage("MEDUSA")
                self.dead = True
        if not self.dead and self.loc[9] == self.room:
            self.line()
            if not self.flag[5]:
                self.flag[5] = 1
                total = (2 if self.carried(17) else 0) + (1 if self.carried(52) else 0)
                self.passage(["NONOTHING", "ONLYARMOR", "ONLYSHIELD", "BOTHTHINGS"][total])
                self.dead = total != 3
            elif not self.carried(17):
                self.say("     Dropping your shield probably wasn't one of the smarter")
                self.dead = True
            elif not self.carried(52):
                self.say("     You may withstood his first attack, but you still need")
                self.dead = True
            else:
                self.say("The powerful beast waits for you to attack.")
        if not self.dead:
            m = mark(self.energy)
            if m in (100, 50, 10, 0):
                self.line()
                if m == 0:
                    self.passage("NOFOOD")
                    self.dead = True
                else:
                    self.say({100: "You're getting hungry!", 50: "You'd better eat soon!",
                              10: "You will DIE if you don't eat!"}[m])
                    self.log_event(f"hunger warning {m}")
        if not self.dead:
            m = mark(self.time)
            if m in (1499, 2249, 2274, 2289, 2301):
                self.line()
                self.log_event(f"clock mark {m}")
                if m == 1499:
                    self.say("\"Wendo, I'll take door number two.\"")
                elif m == 2249:
                    self.say("Almost bedtime!")
                elif m == 2274:
                    self.say("You are very tired!")
                elif m == 2289:
                    self.say("You can barely keep your eyes open!")
                elif self.room in (10, 39, 45):
                    self.say("You collapse onto the nearest bed.")
                    self.sleep_in_bed()
                else:
                    self.say("You collapse onto the hard floor.")
                    self.passage("SLEEPDUNGEON" if self.room < 9 else "GOTCAUGHT")
                    self.dead = True
        if not self.dead and c["CandleLife"] > 0:
            c["CandleLife"] -= 1
            if self.present(35) and self.room < 9:
                if c["CandleLife"] < 4:
                    self.line()
                if c["CandleLife"] == 0:
                    self.say("The candle went out!")
                elif c["CandleLife"] < 4:
                    self.say("The candle is getting dim!")
        if not self.dead:
            if self.lit():
                c["DarkTurns"] = 0
            else:
                c["DarkTurns"] += 1
                self.line()
                if c["DarkTurns"] == 1:
                    self.say("Help!  I'm afraid of the dark!")
                else:
                    self.passage("DARK")
                    self.dead = True
        if not self.dead and c["Load"] > self.strength:
            self.line()
            self.say("You are getting weaker and are forced to drop: ")
            for i in range(1, 101):
                if c["Load"] <= self.strength:
                    break
                if self.carried(i):
                    self.say(" " + self.name[i])
                    c["Load"] -= self.wt[i]
                    self.loc[i] = 9 if self.room == 8 else self.room
            self.log_event("OVERLOAD")

    def log_event(self, text):
        self.pending = getattr(self, "pending", []) + [text]

    def record(self):
        carried = sum(self.wt[i] for i in range(1, 101) if self.carried(i))
        assert carried == self.c["Load"] or self.won, \
            f"turn {self.turn}: Load {self.c['Load']} but carried weight {carried}"
        self.log.append({
            "turn": self.turn, "command": self.command, "room": self.room,
            "score": self.c["Score"], "load": self.c["Load"], "energy": float(self.energy),
            "time": float(self.time), "candle": self.c["CandleLife"],
            "dark": self.c["DarkTurns"], "events": getattr(self, "pending", []),
        })
        self.pending = []

    # -- rest, food and drink --
    def sleep_in_bed(self):
        self.say("The bed is soft and comfortable, and you slip into a deep slumber.")
        self.flag[8] = 0
        self.line()
        for i in range(1, 101):
            if self.carried(i):
                self.loc[i] = self.room
        self.c["Load"] = 0
        self.strength, self.time = F(100), F(7)
        if self.energy > F(1, 2):
            self.energy = F(1, 2)
        if self.room == 39:
            self.passage("KINGSBED")
            self.dead = True
        elif self.exits[33][5] == 19:
            self.passage("FORGOTVAMP")
            self.dead = True
        else:
            self.say("You wake up and stretch, ready to start a new day.")

    def sleep(self, n, word):
        if self.room not in (10, 39, 45):
            self.say("You need a bed!")
        elif self.time >= F(89, 4):
            self.sleep_in_bed()
        else:
            self.say("You try to sleep, but you're not tired yet.")

    def eat(self, n, word):
        if n == 0:
            if self.flag[8] and self.carried(93):
                self.flag[8] = 0
                if self.energy > 3:
                    self.say("You're not hungry right now!")
                elif not self.carried(94):
                    self.passage("SPILLSOUP")
                else:
                    self.say("Ahhh.....  That tasted good!  Not as good as mom's though.")
                    self.energy = F(10)
            else:
                self.say("You don't have any soup!")
        elif n == 34:
            self.say("You won't have to eat for a lot longer now.")
            self.loc[34] = 0
            self.c["Load"] -= 5
            self.energy = store(self.energy + 5)
        elif n == 95:
            self.say("That would be a neat trick.")

    def fill(self, n, word):
        if n != 93:
            self.say("You can't fill that!")
        elif self.room == 34 and self.c["SoupLeft"] > 0:
            if self.flag[8]:
                self.passage("OVERFLOW")
            self.flag[8] = 1
            self.c["SoupLeft"] -= 1
            self.say("The bowl is full of soup.")
        else:
            self.say("There's nothing to fill it with!")

    def drink(self, n, word):
        if n == 10:
            self.say("Oops!  It's poison!")
            self.dead = True
        elif n == 43:
            self.passage("DRINKWATER")
        elif n in (54, 89):
            self.say("You feel very energetic, bursting with energy!" if n == 54 else "Hiccup!")
            self.strength = store(self.strength + (40 if n == 54 else -30))
            self.loc[n] = 0
            self.c["Load"] -= 10
        else:
            self.say("You can't drink that!")

    # -- moving --
    def go(self, j):
        if self.room == 8:
            if j >= 4:
                self.say("You can't go that way.")
                return
            cell = self.maze[self.c["MazeRow"] - 1]
            at = 4 * self.c["MazeColumn"] + j + 1 - 4
            if at > len(cell) or cell[at - 1] != "1":
                self.say("You bump into a wall!")
                return
            dr, dc = [(-1, 0), (1, 0), (0, -1), (0, 1)][j]
            self.c["MazeRow"] += dr
            self.c["MazeColumn"] += dc
            self.show_room = True
            if (self.c["MazeRow"], self.c["MazeColumn"]) == (10, 7):
                self.c["CurrentRoom"] = 9
                if not self.flag[7]:
                    self.add_score(10)
                    self.flag[7] = 1
            return
        d = self.exits[self.room][j]
        if d == 0:
            self.say("You can't go that way.")
        elif j == 4 and self.carried(1):
            self.say("You'll never get the king up there!")
        elif d == 7 and self.loc[9] > 0:
            self.say("You try to pass, but the beast shoves you back.")
        else:
            self.show_room = True
            self.c["CurrentRoom"] = d
            if d == 8:
                self.c["MazeRow"] = self.c["MazeColumn"] = 1

    def climb(self, n, word):
        if n == 39:
            if self.loc[39] != self.room:
                self.say("That's not here!")
            elif self.c["Load"] > 0:
                self.say("You'll have to drop everything first.")
            else:
                self.say("You climb up the ladder.")
                self.flag[11] = 1
        elif n == 0:
            if self.flag[11]:
                self.say("You climb down.")
                self.flag[11] = 0
            else:
                self.say("You're not on anything!")
        else:
            self.say("You can't climb that!")

    def jump(self, n, word):
        self.flag[11] = 0
        if self.room != 51:
            self.say("Whee!!!")
        elif self.carried(66):
            self.say("You slide safely down the cord.")
            self.add_score(5)
            self.won = True
        else:
            self.passage("JUMP")
            self.dead = True

    # -- taking and dropping --
    def floor_gives_way(self):
        if self.room != 13:
            return False
        if self.loc[55] == 13:
            self.say("You use the board to avoid falling through.")
            self.line()
            return False
        self.passage("FELLTHRU")
        self.dead = True
        return True

    def verdict(self, n, message):
        ok = True
        if self.wt[n] == 0:
            message("You can't take that!")
            ok = False
        if self.strength < self.c["Load"] + self.wt[n]:
            message("You're carrying too much!")
            ok = False
        if n == 77 and not self.flag[3]:
            if self.flag[9] and self.carried(80):
                self.add_score(10)
                self.flag[3] = 1
            else:
                message("You can't reach it!")
                ok = False
        if ok:
            message("Taken")
            self.c["Load"] += self.wt[n]
            self.loc[n] = CARRIED
            if n == 38:
                self.c["MatchesHeld"] = self.c["Matches"]

    def take(self, n, word):
        if word == "ALL" and n == 0:
            if self.floor_gives_way():
                return
            found = False
            for i in range(1, 101):
                if self.loc[i] == self.room:
                    found = True
                    self.out.append("  " + self.name[i] + ": ")
                    first = [True]

                    def message(text):
                        if first[0]:
                            self.out[-1] += text
                            first[0] = False
                        else:
                            self.line(text)
                    self.verdict(i, message)
            if not found:
                self.say("There's nothing to take!")
            return
        if self.loc[n] != self.room:
            self.say("That's not here!")
            return
        if self.floor_gives_way():
            return
        self.verdict(n, self.say)

    def drop(self, n, word):
        where = 9 if self.room == 8 else self.room
        if word == "ALL" and n == 0:
            held = [i for i in range(1, 101) if self.carried(i)]
            for i in held:
                self.say(self.name[i] + ": dropped")
                self.loc[i] = where
            if not held:
                self.say("You don't have anything!")
            self.c["Load"] = 0
            return
        self.say("Dropped")
        self.c["Load"] -= self.wt[n]
        self.loc[n] = where

    # -- examining and smelling --
    def examine(self, n, word):
        o = self
        if n == 1:
            self.say("He doesn't look well at all." if o.loc[2] == 1 else "He looks happy to be alive.")
        elif n == 6:
            self.say("It looks hot, very hot.")
        elif n == 7:
            self.passage("PLAQUE") if o.flag[14] else self.say("It's too dirty to read.")
        elif n == 8:
            self.say("You see a " + o.name[3].lower() + ".")
        elif n == 9:
            self.say("He looks very angry, but he does have a red shard around his neck.")
        elif n == 11 and o.carried(11):
            self.say('To cast light, say "lioht."')
        elif n == 20:
            if o.time > 21:
                self.say("It's too dark to cast a shadow.")
            else:
                self.line(f"  It's about {math.trunc(o.time)} hours into the day.")
        elif n == 23:
            self.say("The rope is about 15 feet long and looks very strong.")
        elif n == 32:
            self.passage("MURAL")
        elif n == 34:
            self.passage("READPILL")
        elif n == 35:
            self.say("It's lit, for now at least." if o.c["CandleLife"] > 0 else "The candle is not lit.")
        elif n == 36:
            self.say("All you see are ashes.")
            o.loc[37] = 31
        elif n == 38:
            self.passage("MATCHBOOK")
            m = o.c["Matches"]
            self.say("There is 1 match left." if m == 1 else f"There are {m} matches left.")
        elif n == 40:
            self.passage("SLAB")
            if o.exits[33][5] > 0:
                self.say("The slab is half-covering a passage down into the earth.")
            else:
                self.passage("CANMOVESLAB")
        elif n == 42:
            self.say("He's you're basic, friendly, blood-sucking vampire.")
        elif n == 46:
            self.say("The gate could be opened by a key ....")
        elif n == 49:
            self.passage("MIRROR")
        elif n == 55:
            self.say("It's long and very sturdy.")
        elif n == 56:
            self.passage("BOOK")
        elif n == 57:
            self.say("Trust me, if you've seen one towel, you've seen them all.")
        elif n == 66:
            self.passage("CORD")
        elif 71 <= n <= 77:
            self.say("It's beautiful.")
        elif n == 78 and o.name[78] == "STATUE":
            self.passage("STATUE")
        elif n == 79:
            self.say("It's hanging from the ceiling.")
        elif n == 83:
            self.say("It certainly looks mystical....")
        elif n == 87:
            self.say("Now you know an old song.")
            o.flag[13] = 1
        elif n == 90:
            self.say("It looks dark and dangerous down there.")
        elif n == 91 and not o.flag[3]:
            self.say("You see a metal shard!")
            o.loc[77] = 13
        elif n == 92:
            s = o.c["SoupLeft"]
            text = ("It's full of soup." if s >= 14 else "It's nearly full of soup." if s >= 10
                    else "There's still some left." if s >= 5 else "It's almost gone." if s >= 1
                    else "It's empty.  You'd better finish soon!")
            self.say(text)
        elif n == 93:
            self.say("It's full of soup." if o.flag[8] else "It's empty.")
        elif n == 95:
            self.say("It's very damp, and it smells awful!")
        elif n == 98 and o.carried(98):
            self.passage("CUMBINI")
        elif n == 100 and o.carried(100) and o.flag[12]:
            self.passage("REVIVO")
        else:
            self.nothing_special(n)

    def smell(self, n, word):
        self.say({10: "It smells bad, very bad.", 54: "It has a nice scent.", 89: "Not bad..."}
                 .get(n, "It smells musty, much like the rest of the castle."))

    # -- opening --
    def swing_open(self, n):
        self.say("The " + self.name[n].lower() + " swings open!")
        self.loc[n] = 0

    def open(self, n, word):
        o = self
        if n in (12, 13, 14, 15):
            self.say("The door swings open, and you are temporarily blinded!")
            self.line()
            self.show_room = True
        if n == 2:
            k = self.ask(2, "With what? ")
            if k == 68:
                self.say("The shackles disappear into the darkness.  The king looks")
                self.say("up at you and passes out.  Guess who you have to carry!")
                o.loc[2] = 0
                o.wt[1] = 85
                self.add_score(15)
            elif k:
                self.say("That's not the right key!")
        elif n == 6:
            if not o.carried(84):
                self.passage("NOGLOVES")
                self.dead = True
            elif not o.flag[1]:
                self.passage("GLOVES")
                o.flag[1] = 1
                o.loc[76] = 4
                self.add_score(10)
            else:
                self.say("Nothing happened.")
        elif n == 8:
            k = self.ask(2, "With what? ")
            if k == 70:
                self.swing_open(8)
                o.exits[5][0] = 2
                o.loc[88] = 0
            elif k:
                self.say("That's not the right key!")
        elif n == 12:
            self.say("You are transported into a bottomless pit!  You are destined")
            self.say("to fall for all eternity!  Bummer!")
            self.dead = True
        elif n == 13:
            self.say("You're in the tower!")
            o.c["CurrentRoom"] = 51
        elif n == 14:
            self.say("You're in the junction!")
            o.c["CurrentRoom"] = 24
        elif n == 15:
            self.say("You're in the slumber hall!")
            o.c["CurrentRoom"] = 42
        elif n == 16:
            if o.name[71] == "GOLDEN SEPTACRYSTAL" and o.carried(71):
                self.swing_open(16)
                o.loc[83] = 9
                self.say("The mystical orb was in the safe!")
                self.add_score(15)
            else:
                self.say("You need the golden septacrystal!")
        elif n == 31:
            if o.loc[87] <= 0:
                o.loc[87] = 23
                self.say("You see a songbook!")
            else:
                self.say("That's already been done!")
        elif n == 41:
            if o.loc[42] <= 0:
                self.passage("OPENCOFFIN")
                o.loc[72] = 19
                o.loc[42] = 19
                self.add_score(10)
            else:
                self.say("That's already been done!")
        elif n == 44:
            if o.loc[69] > 0:
                self.say("You can't open the shell!")
                return
            k = self.ask(2, "With what? ")
            if k == 82:
                self.say("Crack!")
                o.loc[69] = self.room
                o.name[44] = "SHELL"
                self.add_score(5)
                if o.carried(44):
                    o.loc[44] = self.room
                    o.c["Load"] -= 1
                if self.room == 8:
                    o.loc[69] = o.loc[44] = 9
            elif k:
                self.say("That doesn't work.")
        elif n == 45:
            if o.loc[82] <= 0:
                self.say("All you see is a nutcracker.")
                o.loc[82] = 34
            else:
                self.say("That's already been done!")
        elif n == 46:
            if o.carried(48):
                self.swing_open(46)
                o.exits[37][0] = 36
            else:
                self.say("You don't have a key to get in.")
        elif n == 67:
            k = self.ask(2, "With what? ")
            if k == 69:
                self.swing_open(67)
                o.exits[15][2] = 14
            elif k:
                self.say("That's not the right key!")
        elif n == 97:
            self.say("It won't open!  It's stuck!")
        else:
            self.say("You can't open the " + o.name[n] + "!")

    # -- the other puzzle verbs --
    def search(self, n, word):
        if n == 37 and self.loc[70] <= 0:
            self.say("A gray key!")
            self.loc[70] = self.room
            self.add_score(5)
        elif n == 47 and self.loc[48] <= 0:
            self.say("A silver key!")
            self.loc[48] = self.room
            self.add_score(2)
        else:
            self.say("You find nothing special.")

    def press(self, n, word):
        if n == 51:
            self.say("Click.")
            self.c["PressCount"] += 1
            if self.c["PressCount"] == 8:
                self.line()
                self.say("A secret passageway is revelaed to the east!")
                self.exits[39][3] = 40
                self.add_score(10)
        else:
            self.say("Nothing happened.")

    def attack(self, n, word):
        if n == 9:
            k = self.ask(5, "With what? ")
            if k == 53:
                self.passage("UKILLBEAST")
                self.loc[73] = self.room
                self.loc[9] = 0
                self.add_score(10)
            elif k:
                self.passage("BEASTKILLSYOU")
                self.dead = True
        elif n == 42:
            self.passage("KILLVAMP")
        else:
            self.say("Shame on you!  Attacking the defenseless " + self.name[n].lower() + "!")

    def light(self, n, word):
        c = self.c
        if not self.carried(38):
            self.say("You don't have any matches!")
            return
        if n == 35:
            self.say("The candle is lit.")
            c["CandleLife"] = 20
            c["Matches"] -= 1
        elif n == 38:
            self.say("Just LIGHT what you would use the match on.")
        elif n == 100:
            c["Matches"] -= 1
            if self.flag[12]:
                self.say("It won't burn!")
            else:
                self.say("It burns brightly for a moment, but it remains intact!")
                self.flag[12] = 1
                self.add_score(10)
        else:
            self.say("That won't burn!")
        c["MatchesHeld"] = c["Matches"]
        if c["Matches"] == 0:
            self.line()
            self.say("You are out of matches!")
            c["Load"] -= 1
            self.loc[38] = 0

    def play_(self, n, word):
        if n == 30 and self.flag[13]:
            self.say("You play a short, but lively tune.")
            if not self.flag[2]:
                self.say("A green shard falls from behind the piano!")
                self.flag[2] = 1
                self.loc[75] = self.room
                self.add_score(10)
        elif n == 30:
            self.say("You don't know any songs!")
        else:
            self.say("You can't play that!")

    def move(self, n, word):
        if n == 40:
            k = self.ask(9, "With what? ")
            if k == 24:
                if self.exits[33][5] == 0:
                    self.passage("MOVESLAB")
                    self.exits[33][5] = 19
                elif self.exits[33][5] == 19:
                    self.passage("COVERCRYPT")
                    self.exits[33][5] = 0
            elif k:
                self.say("That doesn't work.")
        elif n == 86:
            if self.loc[17] <= 0:
                self.say("You found a shield behind the bookcase!")
                self.loc[17] = 43
                self.add_score(5)
            else:
                self.say("What more do you want?")
        else:
            self.say("Nothing happened.")

    def clean(self, n, word):
        if not self.carried(27):
            self.say("Scrubbing with your bare hands isn't very effective.")
        else:
            self.say("The " + self.name[n].lower() + " is a bit cleaner now.")
            if n == 7:
                self.flag[14] = 1

    def tie(self, n, word):
        o = self
        if n == 23:
            k = self.ask(13, "To what? ")
            if k == 78:
                o.flag[10] = 1
                o.c["Load"] -= 15
                o.wt[23], o.loc[23] = 0, 0
                o.name[23] = "ROPE TIED TO STAND"
                if o.name[78] == "STAND":
                    self.say("The rope falls through the hole in the floor!")
                    self.add_score(5)
                    o.exits[24][5] = 5
                    o.name[78] = "ROPE FROM CEILING"
                    o.loc[78] = 5
                else:
                    self.say("O.K.  It's done.")
            elif k:
                self.say("That doesn't work.")
        elif n == 81:
            k = self.ask(13, "To what? ")
            if k == 80:
                o.flag[9] = 1
                o.c["Load"] -= o.wt[81]
                o.loc[81] = 0
                o.name[80] = "STRING TIED TO MAGNET"
                self.say("Done.")
            elif k:
                self.say("That doesn't work.")
        else:
            self.say("You can't tie that to anything!")

    def push(self, n, word):
        if n == 32:
            self.say("It was a door!")
            self.exits[25][3] = 26
            self.loc[32] = 0
            self.add_score(3)
        elif n == 86:
            if self.loc[17] <= 0:
                self.loc[17] = self.room
                self.say("You found a shield behind the bookcase!")
                self.add_score(5)
            else:
                self.say("What more do you want?")
        else:
            self.say("Nothing happened.")

    def pull(self, n, word):
        if n == 79:
            if self.flag[11]:
                self.say("A staircase unfolds from the ceiling!")
                self.exits[24][4] = 42
                self.loc[79] = 0
                self.add_score(5)
            else:
                self.say("You can't reach it!")
        else:
            self.say("Nothing happened.")

    def break_(self, n, word):
        if n == 43:
            k = self.ask(16, "With what? ")
            if k in (21, 22):
                self.say("Smash!  Water runs all over the floor!  You see something else...")
                self.loc[43] = 0
                self.loc[74] = self.room
                self.add_score(10)
            elif k:
                self.say("That doesn't work.")
        else:
            self.say("Why would want to break that?!")

    def cut(self, n, word):
        if n == 85:
            k = self.ask(17, "With what? ")
            if k == 19:
                self.say("A black key is nestled among the shreds!")
                self.loc[68] = self.room
                self.loc[85] = 0
                self.add_score(5)
            elif k:
                self.say("That doesn't work.")
        else:
            self.say("Whatever for?")

    # -- spells --
    def say_(self, n, word):
        o = self
        spell = self.words[1]
        argument = " ".join(self.words[2:])
        echo = spell + " " + argument
        if spell == "LIOHT" or spell == "CUMBINI":
            self.say(echo)
            if argument:
                return
            self.line()
            scroll = 11 if spell == "LIOHT" else 98
            if not o.carried(scroll):
                self.say("You must be holding a spell to use it!")
                return
            if spell == "LIOHT":
                self.say("You are surrounded by light!")
                self.say("The spell disappears!")
                o.loc[11] = 0
                o.c["Load"] -= o.wt[11]
                o.flag[0] = 1
                return
            if not all(o.carried(i) for i in range(71, 78)):
                self.say("You don't have all of the shards!")
                return
            self.passage("FORMKEY")
            o.loc[98] = 0
            for i in range(72, 78):
                o.loc[i] = 0
            o.name[71] = "GOLDEN SEPTACRYSTAL"
            o.c["Load"] -= 6 * o.wt[72] + o.wt[98]
            self.add_score(10)
        elif spell == "LOCATE":
            self.say(echo)
            if not o.carried(49):
                return
            k = self.find(argument)
            where = o.loc[k] if k else 0
            if k == 0 or where <= 0 or (where > 51 and where != CARRIED):
                answer = "I can't seem to locate it!"
            elif where == CARRIED:
                answer = "You must be blind!"
            elif where == self.room:
                answer = "It's right in front of you!"
            else:
                answer = "It is in the " + o.titles[where].lower() + "."
            self.say("The mirror says: " + answer)
        elif spell == "REVIVO":
            if not o.flag[12]:
                self.say("That's cheating.")
                return
            if not o.carried(100):
                self.say("You must be holding a spell to use it!")
                return
            k = self.find(argument)
            if k == 0:
                self.say("I don't recognize that object!")
                return
            if k != 78:
                self.say("That would be wasting a good spell.")
                return
            self.say(echo)
            self.line()
            self.revive()
        else:
            self.say(echo)

    def revive(self):
        o = self
        self.say("The spell disappears...")
        o.loc[100] = 0
        o.c["Load"] -= o.wt[100]
        self.line()
        self.passage("STONEMELTS")
        saved = False
        if o.carried(99):
            self.passage("SEESRING")
            self.out.append("  What will you offer him? ")
            text = self.next_input()
            self.out[-2] += text
            self.out.pop()
            self.line()
            if self.find(text) == 99:
                saved = True
            else:
                self.say("That wasn't it.")
                self.line()
        if not saved:
            self.passage("CRUSHED")
            self.dead = True
            return
        self.passage("TAKESRING")
        o.name[78] = "STAND"
        self.add_score(15)
        o.loc[99] = 0
        o.c["Load"] -= o.wt[99]
        o.loc[90] = 24
        if o.flag[10]:
            self.line()
            self.say("The rope falls through the hole in the floor!")
            self.add_score(5)
            o.exits[24][5] = 5
            o.exits[5][4] = 24
            o.name[78] = "ROPE FROM CEILING"
            o.loc[78] = 5


def selftest():
    t = F(7)
    marks = {}
    for step in range(1, 962):
        t = store(t + STEP60)
        m = mark(t)
        if m in (1499, 2249, 2274, 2289, 2301):
            marks.setdefault(m, step)
        if step == 915:
            assert t < F(89, 4)
        if step == 916:
            assert t >= F(89, 4)
    assert marks == {1499: 480, 2249: 930, 2274: 945, 2289: 954, 2301: 961}, marks
    e, seen = F(5), {}
    for step in range(1, 151):
        e = store(e - STEP30)
        if mark(e) in (100, 50, 10, 0):
            seen[mark(e)] = step
    assert seen == {100: 120, 50: 135, 10: 147, 0: 150}, seen
    e, seen = F(10), []
    for step in range(1, 301):
        e = store(e - STEP30)
        if mark(e) in (100, 50, 10, 0):
            seen.append((mark(e), step))
    assert seen == [(0, 300)], seen
    assert float(store(F(1, 10))) == 0.10000000000002274
    s, n = F(60), 0
    while s != 100:
        s = store(s + STEP04)
        if abs(s - 100) < 1:
            s = F(100)
        n += 1
    assert n == 98, n
    print("selftest passed")


def main():
    if "--selftest" in sys.argv:
        selftest()
        return
    path = sys.argv[1]
    with open(path) as f:
        commands = [line.rstrip("\r\n") for line in f]
    game = Game(commands)
    game.play()
    if "--transcript" in sys.argv:
        print("\n".join(game.out))
        return
    for row in game.log:
        extra = "  ".join(row["events"])
        print(f"{row['turn']:4d} {row['room']:2d} s{row['score']:3d} L{row['load']:3d} "
              f"E{row['energy']:6.3f} T{row['time']:6.3f} c{row['candle']:2d} "
              f"d{row['dark']} {row['command']:<22} {extra}")
    print()
    print("awards:", sum(p for _, p, _ in game.awards), "points in", len(game.awards), "awards")
    for turn, points, command in game.awards:
        print(f"   turn {turn:4d}  +{points:2d}  {command}")
    left = len(game.input)
    print("dead" if game.dead else "won" if game.won else "stopped", "after", game.turn,
          "turns; unused input lines:", left, "; final score", game.c["Score"])
    if game.won:
        print("king carried:", game.carried(1), " orb carried:", game.carried(83))


if __name__ == "__main__":
    main()
