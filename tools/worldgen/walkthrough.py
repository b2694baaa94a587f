"""Turns the annotated route (walkthrough.txt) into the plain command list
(walkthrough.cmd, one line per input line as typed) and the player's guide
(docs/WALKTHROUGH.md), with the turn, score and food figures taken from a
play of the route through the rules model of playcheck.py. Fails if the route
does not win with every point and the king and the orb.

    python3 tools/worldgen/walkthrough.py [extra copy of walkthrough.cmd]
"""

import os
import sys

import world
from playcheck import Game

HERE = os.path.dirname(os.path.abspath(__file__))
DOCS = os.path.join(HERE, "..", "..", "docs")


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
    ("SAY REVIVO STATUE", 15): "Sir Brannoc takes back his ring",
    ("SAY REVIVO STATUE", 5): "the rope falls through the hole",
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


def guide(sections, game):
    by_turn = {row["turn"]: row for row in game.log}
    awards = {}
    for turn, points, _ in game.awards:
        awards[turn] = awards.get(turn, 0) + points
    last = game.log[-1]
    out = [
        "# Shardkeep: the complete walkthrough",
        "",
        "This guide gives away every secret of the castle. It wins the game with",
        f"all 195 points in {game.turn} turns, carrying King Aldemar and the mystical orb",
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
        "- **Food.** You start with enough in you for 210 turns. Warnings come at",
        "  turns 180, 195 and 207. Soup helps only once you are really hungry (from",
        "  turn 122 on, if you have not eaten, when the sundial first reads 9), needs",
        "  a spoon, and then lasts 300 turns, but after soup the warnings no longer",
        "  come until you sleep. The hardtack in the pantry adds 150 turns at any",
        "  time (eaten before turn 98, it too leaves you without warnings). This",
        "  route eats one bowl, at turn"
        f" {next(r['turn'] for r in game.log if r['command'] == 'EAT SOUP')}.",
        "- **Light.** The castle is lit; the dungeon is not, and the second turn in",
        "  the dark is fatal. A match keeps the candle lit for 19 turns, and the matchbook",
        f"  holds {world.START['Matches']}: keep one for the blank scroll. The glowing scroll in the",
        "  serpent chamber lights everything for good once you SAY LIOHT.",
        "- **Weight.** Your strength is 100. The freed king weighs 85 and the orb 5,",
        "  so drop everything else before you take the king.",
        "- **Time.** The day starts at 7 o'clock and each turn is a minute. From",
        "  turn 917 you may sleep in a bed (the steward's or the guest bed, never the",
        "  king's, and only with the crypt closed); at turn 961 you collapse. This",
        f"  route ends at turn {game.turn}, long before.",
        "",
    ]
    turn = 0
    for title, steps in sections:
        out += [f"## {title}", "", "| Turn | Command | Answer | Score | Note |",
                "|---:|---|---|---:|---|"]
        for command, answer, note in steps:
            turn += 1
            row = by_turn.get(turn, last)
            score = f"**{row['score']}**" if turn in awards else ""
            out.append(f"| {turn} | `{command}` | {f'`{answer}`' if answer else ''} "
                       f"| {score} | {note} |")
        out.append("")
    out += ["## Every award on the way", "", "| Turn | Command | For | Points | Score |",
            "|---:|---|---|---:|---:|"]
    total = 0
    for turn, points, command in game.awards:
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
        "  empty again. Fill it in the kitchen and eat once it is past nine o'clock,",
        "  or three and a half hours after your last bowl.",
        "- **Your candle is getting dim below.** Light it again while it still burns.",
        "  Once it goes out you have exactly one command left to light it (LIGHT",
        "  works in the dark) before the darkness kills you.",
        "- **You want to know where something is.** Hold the mirror and",
        "  `SAY LOCATE` with the thing's name, for example `SAY LOCATE KING`.",
        "",
    ]
    return "\n".join(out)


def main():
    sections = parse()
    lines = input_lines(sections)
    game = Game(lines)
    game.play()
    problems = []
    if not game.won or game.c["Score"] != 195:
        problems.append(f"the route does not win with 195 (score {game.c['Score']})")
    if not (game.carried(1) and game.carried(83)):
        problems.append("the route does not carry out the king and the orb")
    if game.input:
        problems.append(f"{len(game.input)} input lines were not used")
    if any("hunger" in e or "clock" in e or "OVERLOAD" in e for r in game.log for e in r["events"]):
        problems.append("the route meets a hunger, fatigue or overload warning")
    if problems:
        print("\n".join(problems))
        sys.exit(1)
    text = "\n".join(lines) + "\n"
    targets = [os.path.join(HERE, "walkthrough.cmd")] + sys.argv[1:]
    for path in targets:
        with open(path, "w") as f:
            f.write(text)
    with open(os.path.join(DOCS, "WALKTHROUGH.md"), "w") as f:
        f.write(guide(sections, game))
    print(f"route wins with 195 in {game.turn} turns; wrote", ", ".join(targets),
          "and docs/WALKTHROUGH.md")


if __name__ == "__main__":
    main()
