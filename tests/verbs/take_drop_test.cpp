/*
 * Tests Take, Drop and Inventory through VerbTest::Run, which sets the verb, object number and
 * object word the way the parser leaves them, then returns what was shown. Object 0, or the word
 * "ALL", runs the all-objects form, which prints one line per object in the form "NAME: verdict".
 * Take checks several rules: weight 0 means the object cannot be taken, Load plus weight must stay
 * within Strength 100, the soft floor needs a board, and the metal shard needs the magnet on a
 * string. The tests show which refusals clear the queued command in history slot 2 and which keep
 * it.
 */
#include "verbs/take_drop.h"

#include "verbs/verb_fixture.h"

namespace shardkeep::verbs_test {
namespace {

using TakeTest = VerbTest;
using DropTest = VerbTest;
using InventoryTest = VerbTest;

TEST_F(TakeTest, TakenObjectIsCarriedAndWeighs) {
  Place(kShield, kHall, 10);
  EXPECT_EQ(Run(Take, kTakeVerb, kShield), "  Taken\n");
  EXPECT_EQ(LocationOf(kShield), kCarried);
  EXPECT_EQ(Game.Load, 10);
}

// Both refusals print when both rules fail, so no rule stops the others from being checked. The
// boundary cases: 95 + 5 = 100 equals Strength and is taken, while 95 + 6 = 101 is refused.
TEST_F(TakeTest, EveryVerdictRuleIsEvaluated) {
  struct Case {
    int load;
    int weight;
    const char* shown;
  };
  const Case cases[] = {
      {120, 0, "  You can't take that!\n  You're carrying too much!\n"},  // both refusals
      {0, 0, "  You can't take that!\n"},
      {95, 5, "  Taken\n"},  // a load exactly equal to Strength is allowed
      {95, 6, "  You're carrying too much!\n"},
  };
  for (const Case& c : cases) {
    // Load is 16-bit, so the int test values are narrowed to fit it.
    Game.Load = static_cast<std::int16_t>(c.load);
    Place(kShield, kHall, c.weight);
    EXPECT_EQ(Run(Take, kTakeVerb, kShield), c.shown) << c.load << " + " << c.weight;
    const bool taken = std::string(c.shown) == "  Taken\n";
    EXPECT_EQ(LocationOf(kShield), taken ? kCarried : kHall);
    EXPECT_EQ(Game.Load, taken ? c.load + c.weight : c.load);
  }
}

TEST_F(TakeTest, LoadRuleAddsAs16BitIntegers) {
  // 32767 + 1 wraps to -32768, which is within any Strength.
  Game.Load = 32767;
  Place(kShield, kHall, 1);
  EXPECT_EQ(Run(Take, kTakeVerb, kShield), "  Taken\n");
}

// "Not here" is decided before the soft floor is considered, so the player does not fall, and this
// refusal leaves the queued command in place.
TEST_F(TakeTest, ObjectElsewhereIsNotHereAndKeepsWaitingCommands) {
  Game.CurrentRoom = kSoftFloorRoom;  // the floor is not reached
  Place(kShield, kHall);
  QueueCommand();
  EXPECT_EQ(Run(Take, kTakeVerb, kShield), "  That's not here!\n");
  EXPECT_TRUE(CommandStillQueued());
  EXPECT_FALSE(Game.PlayerDead);
}

TEST_F(TakeTest, FloorOfRoom13GivesWayWithoutTheBoard) {
  Game.CurrentRoom = kSoftFloorRoom;
  Place(kShield, kSoftFloorRoom);
  // Without a board, taking from the soft-floor room kills the player. The object stays where it
  // was and the load is unchanged.
  EXPECT_EQ(Run(Take, kTakeVerb, kShield), Passage("FELLTHRU"));
  EXPECT_TRUE(Game.PlayerDead);
  EXPECT_EQ(LocationOf(kShield), kSoftFloorRoom);
  EXPECT_EQ(Game.Load, 0);
}

TEST_F(TakeTest, BoardInRoom13HoldsTheFloor) {
  Game.CurrentRoom = kSoftFloorRoom;
  Place(kBoard, kSoftFloorRoom, 0);
  Place(kShield, kSoftFloorRoom);
  EXPECT_EQ(Run(Take, kTakeVerb, kShield), "  You use the board to avoid falling through.\n\n  Taken\n");
  EXPECT_FALSE(Game.PlayerDead);
  // The board holds the floor even while it is being taken itself. Its weight of 0 then gets the
  // can't-take refusal.
  EXPECT_EQ(Run(Take, kTakeVerb, kBoard), "  You use the board to avoid falling through.\n\n  You can't take that!\n");
}

TEST_F(TakeTest, MetalShardOutOfReachWithoutMagnetOnString) {
  Game.CurrentRoom = kSoftFloorRoom;
  Place(kBoard, kSoftFloorRoom, 0);
  Place(kMetalShard, kSoftFloorRoom);
  Place(kMagnet, kCarried);  // the string is not tied to it
  QueueCommand();
  EXPECT_EQ(Run(Take, kTakeVerb, kMetalShard),
            "  You use the board to avoid falling through.\n\n  You can't reach it!\n");
  // The out-of-reach refusal clears the queued command, unlike "That's not here!".
  EXPECT_FALSE(CommandStillQueued());
  EXPECT_EQ(LocationOf(kMetalShard), kSoftFloorRoom);
  EXPECT_FALSE(Game.Flag(kMetalShardReached));
  EXPECT_EQ(Game.Score, 0);
}

TEST_F(TakeTest, MetalShardReachedWithMagnetScoresOnce) {
  Place(kMetalShard, kHall);
  Place(kMagnet, kCarried);
  Game.SetFlag(kStringTied);
  EXPECT_EQ(Run(Take, kTakeVerb, kMetalShard), "  Taken\n");
  EXPECT_EQ(Game.Score, 10);
  EXPECT_TRUE(Game.Flag(kMetalShardReached));

  // Once reached, it is taken again under the weight and load rules alone.
  Place(kMetalShard, kHall);
  Place(kMagnet, kHall);
  EXPECT_EQ(Run(Take, kTakeVerb, kMetalShard), "  Taken\n");
  EXPECT_EQ(Game.Score, 10);
}

TEST_F(TakeTest, MetalShardScoresEvenWhenTooHeavy) {
  Game.Load = 100;
  Place(kMetalShard, kHall);
  Place(kMagnet, kCarried, 0);
  Game.SetFlag(kStringTied);
  // The reach award comes before the load rule, so the score and flag change even though 100 + 1
  // is over Strength.
  EXPECT_EQ(Run(Take, kTakeVerb, kMetalShard), "  You're carrying too much!\n");
  EXPECT_EQ(Game.Score, 10);
  EXPECT_TRUE(Game.Flag(kMetalShardReached));
  EXPECT_EQ(LocationOf(kMetalShard), kHall);
}

TEST_F(TakeTest, MatchbookCopiesTheMatchesLeft) {
  Game.Matches = 7;
  Place(kMatchbook, kHall);
  Run(Take, kTakeVerb, kMatchbook);
  EXPECT_EQ(Game.MatchesHeld, 7);
}

TEST_F(TakeTest, AllListsEveryObjectOfTheRoomWithPlainLineVerdicts) {
  Game.Load = 85;
  Place(5, kHall, 0);
  Place(kShield, kHall, 10);
  Place(kMetalShard, kHall, 6);
  Place(kRope, 21);
  QueueCommand();
  // Load 85 + 10 for the shield gives 95, so the shard's 6 would make 101. The shard's separate
  // out-of-reach reply follows on an unindented line, and the rope in room 21 is not listed.
  EXPECT_EQ(Run(Take, kTakeVerb, 0),
            "  THING 5: You can't take that!\n"
            "  SHIELD: Taken\n"
            "  METAL SHARD: You're carrying too much!\n"
            "You can't reach it!\n");
  // In the all form, the queued command survives the out-of-reach reply that clears it in a single
  // take.
  EXPECT_TRUE(CommandStillQueued());
  EXPECT_EQ(Game.Load, 95);  // the shield's weight counted for the shard
  EXPECT_EQ(LocationOf(kShield), kCarried);
  EXPECT_EQ(LocationOf(kRope), 21);
}

TEST_F(TakeTest, AllWordDecidesEvenWhenItNamesAnObject) {
  Game.Objects[5].Name = "ALLIGATOR";
  Place(5, 21);
  Place(kShield, kHall);
  // The word "ALL" selects the all form even though object 5 is given. ALLIGATOR in room 21 is
  // ignored.
  EXPECT_EQ(RunWithWord(Take, kTakeVerb, 5, "ALL"), "  SHIELD: Taken\n");
}

TEST_F(TakeTest, AllInAnEmptyRoom) {
  EXPECT_EQ(Run(Take, kTakeVerb, 0), "  There's nothing to take!\n");
}

TEST_F(TakeTest, AllInRoom13AppliesTheFloorOnceFirst) {
  Game.CurrentRoom = kSoftFloorRoom;
  // The floor is checked once before listing. Without a board the player falls, and no objects are
  // listed, even in an empty room.
  EXPECT_EQ(Run(Take, kTakeVerb, 0), Passage("FELLTHRU"));
  EXPECT_TRUE(Game.PlayerDead);

  // PlayerDead is reset by hand because this stage does not restart the game.
  Game.PlayerDead = false;
  Place(kBoard, kSoftFloorRoom, 0);
  Place(kShield, kSoftFloorRoom);
  EXPECT_EQ(Run(Take, kTakeVerb, 0),
            "  You use the board to avoid falling through.\n\n"
            "  SHIELD: Taken\n"
            "  BOARD: You can't take that!\n");
}

TEST_F(DropTest, DroppedObjectLiesInTheRoom) {
  Place(kShield, kCarried, 10);
  Place(kRope, kCarried, 15);
  EXPECT_EQ(Run(Drop, kDropVerb, kShield), "  Dropped\n");
  EXPECT_EQ(LocationOf(kShield), kHall);
  // Dropping subtracts the shield's weight, so Load goes from 25 to 15.
  EXPECT_EQ(Game.Load, 15);
}

TEST_F(DropTest, WhatIsDroppedInTheMazeLandsAtItsWayOut) {
  Game.CurrentRoom = kMazeRoom;
  Place(kShield, kCarried);
  Place(kRope, kCarried);
  Place(kCandle, kCarried);
  Run(Drop, kDropVerb, kShield);
  EXPECT_EQ(LocationOf(kShield), kMazeExitRoom);
  // Objects dropped in the maze, alone or with ALL, land in kMazeExitRoom. The all form writes
  // "dropped" in lower case.
  EXPECT_EQ(Run(Drop, kDropVerb, 0), "  ROPE: dropped\n  CANDLE: dropped\n");
  EXPECT_EQ(LocationOf(kRope), kMazeExitRoom);
  EXPECT_EQ(LocationOf(kCandle), kMazeExitRoom);
}

TEST_F(DropTest, AllDropsEverythingAndEmptiesTheLoad) {
  Place(kShield, kCarried, 10);
  Place(kMatchbook, kCarried);
  Game.MatchesHeld = 3;
  EXPECT_EQ(Run(Drop, kDropVerb, 0), "  SHIELD: dropped\n  MATCHBOOK: dropped\n");
  EXPECT_EQ(LocationOf(kShield), kHall);
  EXPECT_EQ(LocationOf(kMatchbook), kHall);
  EXPECT_EQ(Game.Load, 0);
  // Dropping the matchbook leaves MatchesHeld unchanged.
  EXPECT_EQ(Game.MatchesHeld, 3);
}

TEST_F(DropTest, AllWithNothingCarriedStillEmptiesTheLoad) {
  Game.Load = 7;
  // The all form sets Load to 0 even when nothing is carried, so a stale load of 7 is cleared.
  EXPECT_EQ(Run(Drop, kDropVerb, 0), "  You don't have anything!\n");
  EXPECT_EQ(Game.Load, 0);
}

TEST_F(InventoryTest, ListsCarriedNamesAsStored) {
  Place(kShield, kCarried);
  Place(kNut, kHall);
  Place(kRope, kCarried);
  Game.Objects[kRope].Name = "ROPE TIED TO STAND";
  // Inventory lists only carried objects, under their stored names; the nut in the hall is left
  // out.
  EXPECT_EQ(Run(Inventory, kInventoryVerb, 0), "You have:\n\n  SHIELD\n  ROPE TIED TO STAND\n");
}

TEST_F(InventoryTest, NothingCarried) {
  EXPECT_EQ(Run(Inventory, kInventoryVerb, 0), "You have:\n\n  NOTHING\n");
}

}  // namespace
}  // namespace shardkeep::verbs_test
