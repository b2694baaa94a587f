"""Turns the annotated route (walkthrough.txt) into the plain command list
(walkthrough.cmd, one line per input line as typed) and the player's guide
(docs/WALKTHROUGH.md), with every figure of the guide taken from the game
itself: the route player (play_route, built with the game) plays the route
and the world's start through the game's own rules on data/. It fails, and
so does this, if the route does not win with every point and the king and
the orb.

    python3 tools/world/generator/walkthrough.py PATH_OF_PLAY_ROUTE
"""

import os
import subprocess
import sys

import world

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "..", "data")
DOCS = os.path.join(HERE, "..", "..", "..", "docs")


KING, ORB = 1, 83

AWARDS = {
    ("PULL TASSEL", 5): "the stair to the upper floor",
    ("SEARCH NEST", 2): "the silver key",
    ("SEARCH POUCH", 5): "the gray key",
    ("OPEN WALNUT", 5): "the tiny key",
    ("CUT CUSHION", 5): "the black key",
    ("PUSH TALL", 5): "the shield",
    ("PLAY PIANO", 10): "the green shard",
    ("TAKE METAL", 10): "the metal shard",
    ("PUSH MURAL", 3): "the hidden door",
    ("LIGHT BLANK", 10): "the hidden writing",
    ("BREAK JUG", 10): "the indigo shard",
    ("OPEN COFFIN", 10): "the blue shard",
    ("PRESS CROWN", 10): "the secret passage",
    ("SAY REVIVO STATUE", 20): "Sir Brannoc takes back his ring, and the rope falls through the hole",
    ("N", 10): "the medusa meets her own reflection",
    ("OPEN FURNACE", 10): "the orange shard",
    ("ATTACK BEAST", 10): "the beast slain",
    ("OPEN SHACKLES", 15): "the king freed",
    ("SAY CUMBINI", 10): "the golden septacrystal",
    ("OPEN SAFE", 15): "the mystical orb",
    ("S", 10): "out of the mirror maze",
    ("JUMP", 5): "the escape",
}


def parse():
    sections = []
    with open(os.path.join(HERE, "walkthrough.txt")) as f:
        for raw in f:
            line = raw.rstrip("\n")
            if line.startswith("## "):
                sections.append((line[3:], []))
            elif line.strip() and not line.startswith("#"):
                text, _, note = line.partition(" | ")
                command, _, answer = text.partition(" => ")
                sections[-1][1].append((command.strip(), answer.strip(), note.strip()))
    return sections


def input_lines(sections):
    lines = []
    for _, steps in sections:
        for command, answer, _ in steps:
            lines.append(command)
            if answer:
                lines.append(answer)
    return lines


class Play:
    """What the route player reports: a row of figures for every command of
    the route, the awards (turn, points, command) read off the score, and
    the figures of survival by name."""

    def __init__(self, report):
        lines = report.splitlines()
        header = lines[0].split("\t")
        self.rows = [dict(zip(header, line.split("\t"))) for line in lines[1:]
                     if not line.startswith("figure ")]
        self.figures = {}
        for line in lines:
            if line.startswith("figure "):
                name, *values = line.split()[1:]
                self.figures[name] = " ".join(values) if len(values) != 1 else values[0]
        self.turns = len(self.rows)
        self.strength = round(float(self.rows[0]["strength"]))
        self.awards = []
        score = 0
        for turn, row in enumerate(self.rows, 1):
            if int(row["score"]) != score:
                self.awards.append((turn, int(row["score"]) - score, row["command"]))
                score = int(row["score"])


    def weight_taken(self, number):
        """What the load rose by when the route took object NUMBER."""
        command = "TAKE " + world.OBJECTS[number][0].split()[0]
        turn = next(t for t, row in enumerate(self.rows) if row["command"] == command)
        return int(self.rows[turn]["load"]) - int(self.rows[turn - 1]["load"])


def play_route(player, route):
    done = subprocess.run([player, DATA, route], capture_output=True, text=True)
    if done.returncode != 0:
        print(done.stderr, end="")
        sys.exit(1)
    return Play(done.stdout)


def guide(sections, play):
    figures = play.figures
    awarded = {turn for turn, _, _ in play.awards}
    out = [
        "# Shardkeep: the complete walkthrough",
        "",
        "This guide gives away every secret of the castle. It wins the game with",
        f"all 195 points in {play.turns} turns, carrying King Aldemar and the mystical orb",
        "down Wendo's cord. Try the game yourself first; come here when you are stuck.",
        "",
        "## How to read it",
        "",
        "- Each row is one command, typed at the `>` prompt exactly as shown. Every",
        "  command is a turn; the first column counts them.",
        "- When the game asks `With what?`, `To what?` or `What will you offer him?`,",
        "  type the word in the *Answer* column.",
        "- *Score* shows the points after each award, in bold.",
        "- The route never uses chains of commands (full stops) and never needs",
        "  SAVE, but saving before the dungeon is a good habit.",
        "",
        "## What keeps you alive",
        "",
        f"- **Food.** You start with enough in you for {figures['food-turns']} turns. Warnings come at",
        f"  turns {warning_turns(figures['hunger-warnings'])}. Soup helps only once you are really hungry (from",
        f"  turn {figures['soup-from']} on, if you have not eaten, when the sundial first reads {figures['soup-from-hour']}), needs",
        f"  a spoon, and then lasts {figures['soup-turns']} turns, but after soup the warnings no longer",
        f"  come until you sleep. The hardtack in the pantry adds {figures['lasting-food-turns']} turns at any",
        f"  time (eaten before turn {figures['lasting-food-quiet-before']}, it too leaves you without warnings). This",
        "  route eats one bowl, at turn"
        f" {next(t for t, r in enumerate(play.rows, 1) if r['command'] == 'EAT SOUP')}.",
        "- **Light.** The castle is lit; the dungeon is not, and the second turn in",
        f"  the dark is fatal. A match keeps the candle lit for {figures['candle-turns']} turns, and the matchbook",
        f"  holds {world.START['Matches']}: keep one for the blank scroll. The glowing scroll in the",
        "  serpent chamber lights everything for good once you SAY LIOHT.",
        f"- **Weight.** Your strength is {play.strength}. The freed king weighs {play.weight_taken(KING)} and the orb {play.weight_taken(ORB)},",
        "  so drop everything else before you take the king.",
        "- **Time.** The day starts at 7 o'clock and each turn is a minute. From",
        f"  turn {figures['sleep-from']} you may sleep in a bed (the steward's or the guest bed, never the",
        f"  king's, and only with the crypt closed); at turn {figures['collapse-turn']} you collapse. This",
        f"  route ends at turn {play.turns}, long before.",
        "",
    ]
    turn = 0
    for title, steps in sections:
        out += [f"## {title}", "", "| Turn | Command | Answer | Score | Note |",
                "|---:|---|---|---:|---|"]
        for command, answer, note in steps:
            turn += 1
            score = f"**{play.rows[turn - 1]['score']}**" if turn in awarded else ""
            out.append(f"| {turn} | `{command}` | {f'`{answer}`' if answer else ''} "
                       f"| {score} | {note} |")
        out.append("")
    out += ["## Every award on the way", "", "| Turn | Command | For | Points | Score |",
            "|---:|---|---|---:|---:|"]
    total = 0
    for turn, points, command in play.awards:
        total += points
        out.append(f"| {turn} | `{command}` | {AWARDS[(command, points)]} | +{points} | {total} |")
    out += [
        "",
        "## If your game went another way",
        "",
        "- **You woke Sir Brannoc before tying the rope.** Tie it to the STAND",
        "  afterwards (`TIE ROPE`, answer `STAND`): it still falls through the hole",
        "  and still scores, but now it only takes you down. To come back up, walk",
        "  west from the dungeon hall into the mirror maze; its far end opens into the",
        "  royal treasury. The verse on the back of the hand mirror counts the way",
        "  (the maze moves of the escape above); keeping your left hand on the wall",
        "  gets you out as well.",
        "- **You restored a game in a new session and the rope no longer goes up.**",
        "  A saved game does not keep the dungeon's way up the rope once the program",
        "  has been closed; leave the dungeon through the mirror maze as above.",
        "- **The soup was refused** (\"You're not hungry right now!\"): the bowl is",
        f"  empty again. Fill it in the kitchen and eat once it is past {NUMBER_WORDS[int(figures['soup-from-hour'])]} o'clock,",
        f"  or {hours_in_words(int(figures['soup-again-after']))} after your last bowl.",
        "- **Your candle is getting dim below.** Light it again while it still burns.",
        "  Once it goes out you have exactly one command left to light it (LIGHT",
        "  works in the dark) before the darkness kills you.",
        "- **You want to know where something is.** Hold the mirror and",
        "  `SAY LOCATE` with the thing's name, for example `SAY LOCATE KING`.",
        "",
    ]
    return "\n".join(out)


NUMBER_WORDS = ["no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
                "eleven", "twelve"]


def hours_in_words(turns):
    """Turns of a minute each as the hours a player reads on the sundial."""
    hours, minutes = divmod(turns, 60)
    if minutes == 0 and hours < len(NUMBER_WORDS):
        return f"{NUMBER_WORDS[hours]} hour{'s' if hours != 1 else ''}"
    if minutes == 30 and hours < len(NUMBER_WORDS):
        return f"{NUMBER_WORDS[hours]} and a half hours"
    return f"{turns} turns"


def warning_turns(turns):
    *first, last = turns.split()
    return ", ".join(first) + " and " + last


def main():
    sections = parse()
    lines = input_lines(sections)
    route = os.path.join(HERE, "walkthrough.cmd")
    with open(route, "w") as f:
        f.write("\n".join(lines) + "\n")
    play = play_route(sys.argv[1], route)
    steps = sum(len(steps) for _, steps in sections)
    if play.turns != steps:
        print(f"the route has {steps} commands but the game played {play.turns}")
        sys.exit(1)
    with open(os.path.join(DOCS, "WALKTHROUGH.md"), "w") as f:
        f.write(guide(sections, play))
    print(f"route wins with 195 in {play.turns} turns; wrote walkthrough.cmd and docs/WALKTHROUGH.md")


if __name__ == "__main__":
    main()
