/*
 * Answers the open verb: Open announces the four blinding doors, then hands a table of rows to
 * RunVerbTable. A row names an object and may add a condition, a with-what prompt for a second
 * object (a given key, or kAnother for any other), an action and points. Opening changes the world
 * by sending objects to kNowhere or into rooms, adding exits between rooms, renaming the nut and
 * giving the freed king his weight. Several rows depend on earlier opens through object locations
 * or flags, so the same object can answer differently the next time.
 */
#include "verbs/open.h"

#include <cstdint>

#include "console/letter_case.h"
#include "console/output.h"
#include "console/replies.h"
#include "data/passages.h"
#include "state/game_state.h"
#include "state/rule_numbers.h"
#include "verbs/verb_table.h"

namespace shardkeep {

namespace {

// Every object number from kPitDoor to kSlumberDoor inclusive is treated as a blinding door.
bool IsBlindingDoor(int object) { return object >= kPitDoor && object <= kSlumberDoor; }

// The nut cracks where the player stands, and its pieces are put down there
// (in the maze, at its way out): the key, and the shell when it was in hand
// or lay in the maze.
void CrackTheNut() {
  PrintIndented("Crack!");
  // Once the key is placed, it is no longer nowhere, so the nut's first row answers every later
  // open with "You can't open the shell!"
  Game.Objects[kNutKey].Location = Game.PutDownRoom();
  Game.Objects[kNut].Name = "SHELL";
  // The load falls by kNutLoad, not by the shell's weight, and only when the nut was carried.
  if (Game.IsCarried(kNut)) Game.Load = static_cast<std::int16_t>(Game.Load - kNutLoad);
  // A nut lying in an ordinary room keeps its location; a carried nut, or one lying in the maze,
  // is put down where the key went.
  if (Game.IsCarried(kNut) || Game.CurrentRoom == kMazeRoom) Game.Objects[kNut].Location = Game.PutDownRoom();
}

// "The ... swings open!", and the object opened leaves the room.
void SwingOpen() {
  // The opened object is always the one typed, Game.ObjectNumber, so this suits only rows whose
  // action opens the object named by the row.
  Object& opened = Game.Objects[Game.ObjectNumber];
  PrintIndented("The " + LowerCase(opened.Name) + " swings open!");
  // Sending the opened object nowhere removes it from the room's list of visible objects.
  opened.Location = kNowhere;
}

constexpr VerbRow kOpenRows[] = {
    {.object = kShackles, .prompt = kWithWhat, .with = kBlackKey,
     .action =
         [] {
           PrintIndented("The shackles disappear into the darkness.  The king looks");
           PrintIndented("up at you and passes out.  Guess who you have to carry!");
           // The shackles leave play, so the king's examine no longer finds them in the cell.
           Game.Objects[kShackles].Location = kNowhere;
           // The king's weight becomes 85 as he is freed.
           Game.Objects[kKing].Weight = kFreedKingWeight;
         },
     .points = kKingFreedPoints},
    {.object = kShackles, .prompt = kWithWhat, .with = kAnother, .action = ReplyWrongKey},
    {.object = kHotObject, .condition = [] { return !Game.IsCarried(kGloves); },
     .action =
         [] {
           PrintIndentedLines(ReadPassage("NOGLOVES"));
           // Opening the hot object without gloves in hand kills the player.
           Game.PlayerDead = true;
         }},
    {.object = kHotObject,
     .condition = [] { return Game.IsCarried(kGloves) && !Game.Flag(kHotObjectOpened); },
     .action =
         [] {
           PrintIndentedLines(ReadPassage("GLOVES"));
           // The flag sends every later open with gloves to the nothing-happened row, so the shard
           // is placed only once.
           Game.SetFlag(kHotObjectOpened);
           Game.Objects[kHotShard].Location = kHotRoom;
         },
     .points = kHotShardPoints},
    {.object = kHotObject,
     .condition = [] { return Game.IsCarried(kGloves) && Game.Flag(kHotObjectOpened); },
     .action = ReplyNothingHappened},
    {.object = kMedusaDoor, .prompt = kWithWhat, .with = kGrayKey,
     .action =
         [] {
           SwingOpen();
           // The rope room gains a north exit to the medusa's room, and the object behind the door
           // leaves play.
           Game.Rooms[kRopeRoom].Exits[kNorth] = kMedusasRoom;
           Game.Objects[kBehindMedusaDoor].Location = kNowhere;
         }},
    {.object = kMedusaDoor, .prompt = kWithWhat, .with = kAnother, .action = ReplyWrongKey},
    {.object = kPitDoor,
     .action =
         [] {
           PrintIndented("You are transported into a bottomless pit!  You are destined");
           PrintIndented("to fall for all eternity!  Bummer!");
           // The pit door always kills; Open has already set ShowRoom before this.
           Game.PlayerDead = true;
         }},
    {.object = kTowerDoor,
     .action =
         [] {
           PrintIndented("You're in the tower!");
           // These doors move the player by setting the room directly, not through an exit, and
           // need no key.
           Game.CurrentRoom = kTower;
         }},
    {.object = kJunctionDoor,
     .action =
         [] {
           PrintIndented("You're in the junction!");
           Game.CurrentRoom = kJunction;
         }},
    {.object = kSlumberDoor,
     .action =
         [] {
           PrintIndented("You're in the slumber hall!");
           Game.CurrentRoom = kSlumberHall;
         }},
    {.object = kSafe,
     .condition =
         [] {
           // Both checks must hold: the first shard must already bear the septacrystal name and be
           // in hand.
           return Game.Objects[kFirstShard].Name == "GOLDEN SEPTACRYSTAL" && Game.IsCarried(kFirstShard);
         },
     .action =
         [] {
           SwingOpen();
           // The orb is placed in kMazeExitRoom.
           Game.Objects[kOrb].Location = kMazeExitRoom;
           PrintIndented("The mystical orb was in the safe!");
         },
     .points = kOrbPoints},
    {.object = kSafe, .action = [] { PrintIndented("You need the golden septacrystal!"); }},
    {.object = kSongbookBox, .condition = [] { return Game.IsNowhere(kSongbook); },
     .action =
         [] {
           // The songbook appears only while it is nowhere; once placed, opening the box gives the
           // already-done reply.
           Game.Objects[kSongbook].Location = kSongbookRoom;
           PrintIndented("You see a songbook!");
         }},
    {.object = kSongbookBox, .action = ReplyAlreadyDone},
    {.object = kCoffin, .condition = [] { return Game.IsNowhere(kVampire); },
     .action =
         [] {
           PrintIndentedLines(ReadPassage("OPENCOFFIN"));
           // The shard and the vampire both appear in the crypt, and the vampire no longer being
           // nowhere makes every later open of the coffin already done.
           Game.Objects[kCoffinShard].Location = kCryptRoom;
           Game.Objects[kVampire].Location = kCryptRoom;
         },
     .points = kCoffinPoints},
    {.object = kCoffin, .action = ReplyAlreadyDone},
    {.object = kNut, .condition = [] { return !Game.IsNowhere(kNutKey); },
     .action = [] { PrintIndented("You can't open the shell!"); }},
    {.object = kNut, .prompt = kWithWhat, .with = kNutcracker, .action = CrackTheNut, .points = kNutCrackedPoints},
    {.object = kNut, .prompt = kWithWhat, .with = kAnother, .action = ReplyDoesNotWork},
    {.object = kNutcrackerBox, .condition = [] { return Game.IsNowhere(kNutcracker); },
     .action =
         [] {
           PrintIndented("All you see is a nutcracker.");
           // The nutcracker is placed in the kitchen; after that the box gives the already-done
           // reply.
           Game.Objects[kNutcracker].Location = kKitchen;
         }},
    {.object = kNutcrackerBox, .action = ReplyAlreadyDone},
    {.object = kGate, .condition = [] { return Game.IsCarried(kSilverKey); },
     .action =
         [] {
           SwingOpen();
           // The gate needs only the silver key carried, with no with-what prompt, and opens a
           // north exit from the gate room.
           Game.Rooms[kGateRoom].Exits[kNorth] = kBeyondGate;
         }},
    {.object = kGate, .action = [] { PrintIndented("You don't have a key to get in."); }},
    {.object = kNutDoor, .prompt = kWithWhat, .with = kNutKey,
     .action =
         [] {
           SwingOpen();
           // The nut door, opened with the key from the nut, adds a west exit from its room.
           Game.Rooms[kNutDoorRoom].Exits[kWest] = kBeyondNutDoor;
         }},
    {.object = kNutDoor, .prompt = kWithWhat, .with = kAnother, .action = ReplyWrongKey},
    {.object = kStuckObject, .action = [] { PrintIndented("It won't open!  It's stuck!"); }},
    {.object = kAnyOther,
     .action = [] { PrintIndented("You can't open the " + Game.Objects[Game.ObjectNumber].Name + "!"); }},
};

}  // namespace

void Open() {
  // The four blinding doors move or kill the player; the new room is
  // described before the next prompt.
  if (IsBlindingDoor(Game.ObjectNumber)) {
    // The blinding notice prints before the row's own lines, and ShowRoom is set even for the pit
    // door, which kills.
    PrintIndented("The door swings open, and you are temporarily blinded!");
    PrintBlankLine();
    Game.ShowRoom = true;
  }
  RunVerbTable(kOpenRows);
}

}  // namespace shardkeep
