/*
 * Moves the player along room exits or, inside the mirror maze, across a grid kept in Game.MazeRow
 * and Game.MazeColumn; describes a room with its exits and visible objects; and handles climbing
 * the ladder and jumping. Every successful move sets Game.ShowRoom so that Look describes the new
 * place before the next prompt. Go turns the verb number into a direction from 1 (north) to 6
 * (down), the same numbering used to index room exits and to name exits in the room line.
 */
#include "verbs/movement.h"

#include "console/output.h"
#include "console/replies.h"
#include "data/passages.h"
#include "rules/light.h"
#include "rules/maze.h"
#include "state/game_state.h"
#include "state/rule_numbers.h"
#include "state/verbs.h"

namespace shardkeep {

namespace {

// "You see:" lines never grow past this column, unless one name is longer.
constexpr int kSeeLineLimit = 71;

void GoThroughMaze(int direction) {
  // The maze grid is flat, so up and down get the usual cannot-go reply and the player stays put.
  if (direction == kUp || direction == kDown) {
    ReplyCannotGoThatWay();
    return;
  }
  if (!MazeCellOpen(direction)) {
    PrintIndented("You bump into a wall!");
    // A bump leaves the position unchanged but clears Game's history.
    Game.ClearHistory();
    return;
  }
  switch (direction) {
    case kNorth: --Game.MazeRow; break;
    case kSouth: ++Game.MazeRow; break;
    case kWest: --Game.MazeColumn; break;
    // Only east is left here, since up and down have already returned.
    default: ++Game.MazeColumn; break;
  }
  Game.ShowRoom = true;
  // Reaching the exit cell leaves the maze for the exit room; the points come only with the first
  // way out, guarded by the kMazeSolved flag.
  if (Game.MazeRow == kMazeExitRow && Game.MazeColumn == kMazeExitColumn) {
    Game.CurrentRoom = kMazeExitRoom;
    if (!Game.Flag(kMazeSolved)) {
      Game.Score += kMazeSolvedPoints;
      Game.SetFlag(kMazeSolved);
    }
  }
}

void ListExits() {
  bool any = false;
  // Directions run from kNorth to kDown; the name shown is the verb for that direction, so east
  // (direction 4) reads Verbs[25 - 1 + 4], the name of verb 28.
  for (int direction = kNorth; direction <= kDown; ++direction) {
    if (Game.Rooms[Game.CurrentRoom].Exits[direction] > 0) {
      PrintText(" " + Game.Verbs[kNorthVerb - 1 + direction]);
      any = true;
    }
  }
  if (!any) PrintText(" NONE");
  PrintBlankLine();
}

void ListObjectsHere() {
  PrintText("You see:");
  // The count starts past the eight characters of "You see:".
  int column = 8;  // just past "You see:"
  bool any = false;
  for (int object = 1; object <= kObjectCount; ++object) {
    if (!Game.IsHere(object)) continue;
    const Text& name = Game.Objects[object].Name;
    // Each name counts two columns beyond its own length.
    const int width = static_cast<int>(name.size()) + 2;
    // With the column at 60, a ten-letter name has width 12 and 72 reaches the limit, so it starts
    // a new line and the column restarts at 12; a name longer than the limit still prints whole on
    // its own line.
    if (column + width >= kSeeLineLimit) {
      PrintBlankLine();
      PrintIndentedText(name);
      column = width;
    } else {
      PrintIndentedText(name);
      column += width;
    }
    any = true;
  }
  if (!any) PrintIndentedText("NOTHING");
  PrintBlankLine();
}

}  // namespace

// North (verb 25) gives direction 1 and down (verb 30) gives 6. Outside the maze the checks run in
// order: no exit, carrying the king upward, the beast in the way, then the move itself.
void Go() {
  const int direction = Game.VerbNumber - kNorthVerb + 1;
  if (Game.CurrentRoom == kMazeRoom) {
    GoThroughMaze(direction);
    return;
  }
  const int destination = Game.Rooms[Game.CurrentRoom].Exits[direction];
  if (destination == 0) {
    ReplyCannotGoThatWay();
  } else if (direction == kUp && Game.IsCarried(kKing)) {
    PrintIndented("You'll never get the king up there!");
  } else if (destination == kBeyondTheBeast && !Game.IsNowhere(kBeast)) {
    PrintIndented("You try to pass, but the beast shoves you back.");
  } else {
    Game.ShowRoom = true;
    Game.CurrentRoom = static_cast<std::int16_t>(destination);
    if (destination == kMazeRoom) {
      // Every entry into the maze starts at the entry cell, wherever a previous visit ended.
      Game.MazeRow = kMazeEntryRow;
      Game.MazeColumn = kMazeEntryColumn;
    }
  }
}

void Look() {
  // In the dark nothing is listed at all, not even the exits.
  if (!IsLit()) {
    PrintIndented("You can't see!");
    return;
  }
  if (Game.CurrentRoom == kMazeRoom) {
    // The maze shows a fixed line whatever cell the player stands in.
    PrintLine("MIRROR MAZE -- EXITS: N S W E");
    PrintLine("You see: NOTHING");
    return;
  }
  PrintText(Game.Rooms[Game.CurrentRoom].Title);
  PrintText(" -- EXITS:");
  ListExits();
  ListObjectsHere();
}

void Climb() {
  if (Game.ObjectNumber == kLadder) {
    if (!Game.IsHere(kLadder)) {
      PrintIndented("That's not here!");
    } else if (Game.Load > 0) {
      PrintIndented("You'll have to drop everything first.");
    } else {
      PrintIndented("You climb up the ladder.");
      Game.SetFlag(kOnLadder);
    }
  } else if (Game.ObjectNumber == 0) {
    if (Game.Flag(kOnLadder)) {
      PrintIndented("You climb down.");
      Game.ClearFlag(kOnLadder);
    } else {
      PrintIndented("You're not on anything!");
    }
  } else {
    PrintIndented("You can't climb that!");
  }
}

void Jump() {
  // A jump always takes the player off the ladder first, wherever it happens.
  Game.ClearFlag(kOnLadder);
  if (Game.CurrentRoom != kTower) {
    PrintIndented("Whee!!!");
  } else if (Game.IsCarried(kCord)) {
    PrintIndented("You slide safely down the cord.");
    Game.Score += kEscapePoints;
    Game.GameWon = true;
  } else {
    PrintIndentedLines(ReadPassage("JUMP"));
    Game.PlayerDead = true;
  }
}

}  // namespace shardkeep
