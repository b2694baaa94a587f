/*
 * Covers the open verb through VerbTest: doors that move or kill the player, locks that prompt
 * "With what?" and read the typed answer, containers that reveal an object once, the nut, the safe
 * and the gate. Run takes an optional input string, ending in a carriage return, that answers the
 * prompt. The reply then holds the prompt, the echoed answer and a blank line before the outcome.
 * Beyond the text, tests check the current room, object locations, exits added to rooms, score,
 * load, the death flag, and whether a queued command survives.
 */
#include "verbs/open.h"

#include "verbs/verb_fixture.h"

namespace shardkeep::verbs_test {
namespace {

using OpenTest = VerbTest;

// Common opening of every blinding-door reply; the blank line separates it from the line naming
// where the player ends up.
constexpr const char* kBlinded = "  The door swings open, and you are temporarily blinded!\n\n";

TEST_F(OpenTest, BlindingDoorsCarryThePlayerOffEveryTime) {
  struct Case {
    int door;
    const char* shown;
    int room_after;
  };
  const Case cases[] = {
      {kTowerDoor, "  You're in the tower!\n", kTower},
      {kJunctionDoor, "  You're in the junction!\n", kJunction},
      {kSlumberDoor, "  You're in the slumber hall!\n", kSlumberHall},
  };
  for (const Case& c : cases) {
    // Opening each door twice shows that a door is not used up: it stays where it was and carries
    // the player off each time.
    for (int time = 1; time <= 2; ++time) {
      Game.CurrentRoom = kHall;
      // Cleared before each open, so the check below proves that Open itself asked for the new
      // room to be shown.
      Game.ShowRoom = false;
      Place(c.door, kHall, 0);
      EXPECT_EQ(Run(Open, kOpenVerb, c.door), kBlinded + std::string(c.shown)) << c.door;
      EXPECT_EQ(Game.CurrentRoom, c.room_after);
      EXPECT_TRUE(Game.ShowRoom);
      EXPECT_EQ(LocationOf(c.door), kHall);  // the door stays where it was
    }
  }
  // Only the pit door is expected to kill, so none of these six opens may set PlayerDead.
  EXPECT_FALSE(Game.PlayerDead);
}

TEST_F(OpenTest, PitDoorKills) {
  Place(kPitDoor, kHall, 0);
  EXPECT_EQ(Run(Open, kOpenVerb, kPitDoor), kBlinded +
                                            std::string("  You are transported into a bottomless pit!  You are destined\n"
                                                        "  to fall for all eternity!  Bummer!\n"));
  EXPECT_TRUE(Game.PlayerDead);
  // Death happens in place: the current room stays the hall.
  EXPECT_EQ(Game.CurrentRoom, kHall);
}

TEST_F(OpenTest, ShacklesOpenWithTheBlackKey) {
  Place(kShackles, kKingsCell, 0);
  Game.CurrentRoom = kKingsCell;
  Place(kKing, kKingsCell, 0);
  Place(kBlackKey, kCarried);
  // The answer is typed in lowercase and still matches the black key; the echo repeats it as
  // typed.
  EXPECT_EQ(Run(Open, kOpenVerb, kShackles, "black key\r"),
            "  With what? black key\n\n"
            "  The shackles disappear into the darkness.  The king looks\n"
            "  up at you and passes out.  Guess who you have to carry!\n");
  EXPECT_EQ(LocationOf(kShackles), kNowhere);
  // The king's weight becomes 85, matching the reply that he must now be carried. The shackles
  // leave play, and 15 points are awarded.
  EXPECT_EQ(Game.Objects[kKing].Weight, 85);
  EXPECT_EQ(Game.Score, 15);
}

TEST_F(OpenTest, WrongKeysAndToolsDropWaitingCommands) {
  struct Case {
    int object;
    const char* reply;
  };
  const Case cases[] = {
      {kShackles, "That's not the right key!"},
      {kMedusaDoor, "That's not the right key!"},
      {kNutDoor, "That's not the right key!"},
      {kNut, "That doesn't work."},
  };
  // The silver key is the wrong key for every lock here, and the nut row shows that a wrong tool
  // gets a different line. Every wrong answer drops the queued command and leaves the object where
  // it is.
  Place(kSilverKey, kCarried);
  for (const Case& c : cases) {
    Place(c.object, kHall, 0);
    QueueCommand();
    EXPECT_EQ(Run(Open, kOpenVerb, c.object, "SILVER KEY\r"), "  With what? SILVER KEY\n\n  " + std::string(c.reply) + "\n")
        << c.object;
    EXPECT_FALSE(CommandStillQueued());
    EXPECT_EQ(LocationOf(c.object), kHall);
  }
  EXPECT_EQ(Game.Score, 0);
}

TEST_F(OpenTest, FailedPromptEndsTheCommand) {
  Place(kShackles, kHall, 0);
  Place(kBlackKey, kHall);  // lying here, not carried
  QueueCommand();
  // An answer that matches no object gets "Huh?" and keeps the queued command. A known object that
  // is not carried drops the command, and the key lying in the room does not count as carried.
  EXPECT_EQ(Run(Open, kOpenVerb, kShackles, "XYZZY\r"), "  With what? XYZZY\n\n  Huh?\n");
  EXPECT_TRUE(CommandStillQueued());
  EXPECT_EQ(Run(Open, kOpenVerb, kShackles, "BLACK\r"), "  With what? BLACK\n\n  You don't have that!\n");
  EXPECT_FALSE(CommandStillQueued());
  EXPECT_EQ(LocationOf(kShackles), kHall);
  EXPECT_EQ(Game.Score, 0);
}

TEST_F(OpenTest, HotBoxBurnsWithoutGloves) {
  Place(kHotObject, kHall, 0);
  EXPECT_EQ(Run(Open, kOpenVerb, kHotObject), Passage("NOGLOVES"));
  // Without gloves the hot box prints the NOGLOVES passage and kills the player.
  EXPECT_TRUE(Game.PlayerDead);
}

TEST_F(OpenTest, HotBoxOpensOnceWithGloves) {
  Place(kHotObject, kHall, 0);
  Place(kGloves, kCarried);
  EXPECT_EQ(Run(Open, kOpenVerb, kHotObject), Passage("GLOVES"));
  EXPECT_TRUE(Game.Flag(kHotObjectOpened));
  EXPECT_EQ(LocationOf(kHotShard), kHotRoom);
  EXPECT_EQ(Game.Score, 10);

  // A second open only says nothing happened, keeps the queued command, and awards no further
  // points.
  QueueCommand();
  EXPECT_EQ(Run(Open, kOpenVerb, kHotObject), "  Nothing happened.\n");
  EXPECT_TRUE(CommandStillQueued());
  EXPECT_EQ(Game.Score, 10);
  EXPECT_FALSE(Game.PlayerDead);
}

TEST_F(OpenTest, IronDoorOpensWithTheGrayKeyToTheNorth) {
  Game.CurrentRoom = kRopeRoom;
  Place(kMedusaDoor, kRopeRoom, 0);
  // kBehindMedusaDoor is placed as well, because a successful open sends it to kNowhere along with
  // the door.
  Place(kBehindMedusaDoor, kRopeRoom, 0);
  Place(kGrayKey, kCarried);
  EXPECT_EQ(Run(Open, kOpenVerb, kMedusaDoor, "GRAY\r"), "  With what? GRAY\n\n  The iron door swings open!\n");
  EXPECT_EQ(Game.Rooms[kRopeRoom].Exits[kNorth], kMedusasRoom);
  EXPECT_EQ(LocationOf(kMedusaDoor), kNowhere);
  EXPECT_EQ(LocationOf(kBehindMedusaDoor), kNowhere);
  EXPECT_EQ(Game.Score, 0);
}

TEST_F(OpenTest, OakDoorOpensWithTheKeyFromTheNut) {
  Game.CurrentRoom = kNutDoorRoom;
  Place(kNutDoor, kNutDoorRoom, 0);
  Place(kNutKey, kCarried);
  EXPECT_EQ(Run(Open, kOpenVerb, kNutDoor, "BRASS KEY\r"), "  With what? BRASS KEY\n\n  The oak door swings open!\n");
  // The new exit leads west to room 14, and the door leaves play.
  EXPECT_EQ(Game.Rooms[kNutDoorRoom].Exits[kWest], 14);
  EXPECT_EQ(LocationOf(kNutDoor), kNowhere);
}

TEST_F(OpenTest, SafeNeedsTheCarriedGoldenSeptacrystal) {
  Place(kSafe, kHall, 0);
  Place(kFirstShard, kCarried);
  EXPECT_EQ(Run(Open, kOpenVerb, kSafe), "  You need the golden septacrystal!\n");  // still a shard

  // A name change alone is not enough; the second refusal shows the septacrystal must also be
  // carried.
  Game.Objects[kFirstShard].Name = "GOLDEN SEPTACRYSTAL";
  Game.Objects[kFirstShard].Location = kHall;
  EXPECT_EQ(Run(Open, kOpenVerb, kSafe), "  You need the golden septacrystal!\n");  // not carried

  Game.Objects[kFirstShard].Location = kCarried;
  // The orb appears in kMazeExitRoom, not in the hall where the safe stood, and the safe leaves
  // play.
  EXPECT_EQ(Run(Open, kOpenVerb, kSafe), "  The safe swings open!\n  The mystical orb was in the safe!\n");
  EXPECT_EQ(LocationOf(kOrb), kMazeExitRoom);
  EXPECT_EQ(LocationOf(kSafe), kNowhere);
  EXPECT_EQ(Game.Score, 15);
}

TEST_F(OpenTest, ContainersRevealOnceThenAreAlreadyDone) {
  struct Case {
    int container;
    std::string first;
    int revealed;
    int revealed_in;
    int points;
  };
  const Case cases[] = {
      {kSongbookBox, "  You see a songbook!\n", kSongbook, kSongbookRoom, 0},
      {kCoffin, Passage("OPENCOFFIN"), kCoffinShard, kCryptRoom, 10},
      {kNutcrackerBox, "  All you see is a nutcracker.\n", kNutcracker, kKitchen, 0},
  };
  for (const Case& c : cases) {
    // The score is reset for each row, so each row's points are compared against its own award
    // only.
    Game.Score = 0;
    Place(c.container, kHall, 0);
    EXPECT_EQ(Run(Open, kOpenVerb, c.container), c.first) << c.container;
    EXPECT_EQ(LocationOf(c.revealed), c.revealed_in) << c.container;
    EXPECT_EQ(Game.Score, c.points) << c.container;
    QueueCommand();
    // A second open answers that it has already been done, drops the queued command, and awards
    // nothing again.
    EXPECT_EQ(Run(Open, kOpenVerb, c.container), "  That's already been done!\n") << c.container;
    EXPECT_FALSE(CommandStillQueued());
    EXPECT_EQ(Game.Score, c.points) << c.container;
  }
  EXPECT_EQ(LocationOf(kVampire), kCryptRoom);  // the coffin lets out the vampire
}

TEST_F(OpenTest, NutCracksOnceWithTheNutcracker) {
  // Load starts at 5 from the nut and the nutcracker. Cracking renames the nut to SHELL and leaves
  // both the shell and the key in the hall.
  Place(kNut, kCarried, 3);
  Place(kNutcracker, kCarried, 2);
  EXPECT_EQ(Run(Open, kOpenVerb, kNut, "NUTCRACKER\r"), "  With what? NUTCRACKER\n\n  Crack!\n");
  EXPECT_EQ(LocationOf(kNutKey), kHall);
  EXPECT_EQ(LocationOf(kNut), kHall);
  EXPECT_EQ(Game.Objects[kNut].Name, "SHELL");
  EXPECT_EQ(Game.Load, 4);  // lowered by 1, not by the nut's weight
  EXPECT_EQ(Game.Score, 5);

  // The key is out: no prompt any more, and no second award.
  EXPECT_EQ(Run(Open, kOpenVerb, kNut, "NUTCRACKER\r"), "  You can't open the shell!\n");
  EXPECT_EQ(Game.Score, 5);
}

TEST_F(OpenTest, NutLyingInTheRoomCracksWhereItLies) {
  Place(kNut, kHall, 3);
  Place(kNutcracker, kCarried, 2);
  // With the nut lying in the room, only the nutcracker is carried, so the load stays at 2.
  Run(Open, kOpenVerb, kNut, "NUTCRACKER\r");
  EXPECT_EQ(LocationOf(kNut), kHall);
  EXPECT_EQ(LocationOf(kNutKey), kHall);
  EXPECT_EQ(Game.Load, 2);
}

TEST_F(OpenTest, NutCrackedInTheMazeLandsAtItsWayOut) {
  Game.CurrentRoom = kMazeRoom;
  Place(kNut, kCarried, 3);
  Place(kNutcracker, kCarried, 2);
  Run(Open, kOpenVerb, kNut, "NUTCRACKER\r");
  // In the maze, the shell and the key go to kMazeExitRoom instead of the current room.
  EXPECT_EQ(LocationOf(kNut), kMazeExitRoom);
  EXPECT_EQ(LocationOf(kNutKey), kMazeExitRoom);
  EXPECT_EQ(Game.Load, 4);
}

TEST_F(OpenTest, GateOpensWhileTheSilverKeyIsCarried) {
  Game.CurrentRoom = kGateRoom;
  Place(kGate, kGateRoom, 0);
  Place(kSilverKey, kGateRoom);
  // A silver key lying in the room is refused; only a carried one opens the gate and adds the
  // north exit to kBeyondGate.
  EXPECT_EQ(Run(Open, kOpenVerb, kGate), "  You don't have a key to get in.\n");
  EXPECT_EQ(Game.Rooms[kGateRoom].Exits[kNorth], 0);

  Place(kSilverKey, kCarried);
  EXPECT_EQ(Run(Open, kOpenVerb, kGate), "  The gate swings open!\n");
  EXPECT_EQ(Game.Rooms[kGateRoom].Exits[kNorth], kBeyondGate);
  EXPECT_EQ(LocationOf(kGate), kNowhere);
}

TEST_F(OpenTest, StuckAndUnopenableObjects) {
  Place(kStuckObject, kHall, 0);
  // Objects with no open rule get a reply naming them by their current Name, so the renamed rope
  // is quoted as ROPE TIED TO STAND.
  EXPECT_EQ(Run(Open, kOpenVerb, kStuckObject), "  It won't open!  It's stuck!\n");
  Place(kKing, kHall);
  EXPECT_EQ(Run(Open, kOpenVerb, kKing), "  You can't open the KING!\n");
  Game.Objects[kRope].Name = "ROPE TIED TO STAND";
  Place(kRope, kCarried);
  EXPECT_EQ(Run(Open, kOpenVerb, kRope), "  You can't open the ROPE TIED TO STAND!\n");
}

}  // namespace
}  // namespace shardkeep::verbs_test
