/*
 * Tests Tie, Push, Move, Pull, Break and Cut through VerbTest::Run. For tie, break and cut, the
 * answer given to Run is typed at the "To what? " or "With what? " prompt and echoed before the
 * outcome. Each test checks the exits that open, the objects that move or are renamed, the load
 * and the score. Some refusals clear the queued command in history slot 2 and others keep it, and
 * the tests pin down which is which.
 */
#include "verbs/tie_push.h"

#include "verbs/puzzle_verbs.h"
#include "verbs/verb_fixture.h"

namespace shardkeep::verbs_test {
namespace {

using TieTest = VerbTest;
using PushTest = VerbTest;
using PullTest = VerbTest;
using BreakTest = VerbTest;
using CutTest = VerbTest;

TEST_F(TieTest, RopeTiedToTheStatueStaysTied) {
  Place(kRope, kCarried, 15);
  Place(kShield, kCarried, 10);
  Place(kStatue, kHall, 0);  // lying here: tie accepts it
  // Load starts at 15 + 10 = 25. Tying removes the rope's 15 and sets its weight to 0; the statue
  // keeps its name and place, no exit opens, and no points are given.
  EXPECT_EQ(Run(Tie, kTieVerb, kRope, "STATUE\r"), "  To what? STATUE\n\n  O.K.  It's done.\n");
  EXPECT_TRUE(Game.Flag(kRopeTied));
  EXPECT_EQ(Game.Load, 10);
  EXPECT_EQ(Game.Objects[kRope].Weight, 0);
  EXPECT_EQ(LocationOf(kRope), kNowhere);
  EXPECT_EQ(Game.Objects[kRope].Name, "ROPE TIED TO STAND");
  EXPECT_EQ(Game.Objects[kStatue].Name, "STATUE");
  EXPECT_EQ(LocationOf(kStatue), kHall);
  EXPECT_EQ(Game.Rooms[kJunction].Exits[kDown], 0);
  EXPECT_EQ(Game.Score, 0);
}

TEST_F(TieTest, RopeTiedToTheStandFallsThroughTheHole) {
  Game.CurrentRoom = kJunction;
  // The load is lowered by 15 rather than by the rope's weight of 4, so Load goes from 4 to 4 − 15
  // = −11.
  Place(kRope, kCarried, 4);  // the load drops by 15 whatever the rope weighs
  Place(kStatue, kJunction, 0);
  Game.Objects[kStatue].Name = "STAND";
  EXPECT_EQ(Run(Tie, kTieVerb, kRope, "STAND\r"), "  To what? STAND\n\n  The rope falls through the hole in the floor!\n");
  EXPECT_EQ(Game.Load, -11);
  EXPECT_EQ(Game.Objects[kRope].Name, "ROPE TIED TO STAND");
  EXPECT_EQ(LocationOf(kRope), kNowhere);
  EXPECT_EQ(Game.Rooms[kJunction].Exits[kDown], kRopeRoom);
  // The down exit opens from the junction, but no up exit is added back from the rope room.
  EXPECT_EQ(Game.Rooms[kRopeRoom].Exits[kUp], 0);
  // The statue's object is renamed and moved to stand for the hanging rope. The rope falling
  // scores 5.
  EXPECT_EQ(Game.Objects[kStatue].Name, "ROPE FROM CEILING");
  EXPECT_EQ(LocationOf(kStatue), kRopeRoom);
  EXPECT_EQ(Game.Score, 5);
}

TEST_F(TieTest, StringTiedToTheMagnet) {
  Place(kString, kCarried, 2);
  Place(kMagnet, kCarried, 3);
  EXPECT_EQ(Run(Tie, kTieVerb, kString, "MAGNET\r"), "  To what? MAGNET\n\n  Done.\n");
  EXPECT_TRUE(Game.Flag(kStringTied));
  // The string's weight of 2 leaves the load, from 5 to 3. The magnet is renamed to show the
  // string and stays carried.
  EXPECT_EQ(Game.Load, 3);
  EXPECT_EQ(LocationOf(kString), kNowhere);
  EXPECT_EQ(Game.Objects[kMagnet].Name, "STRING TIED TO MAGNET");
  EXPECT_EQ(LocationOf(kMagnet), kCarried);
  EXPECT_EQ(Game.Score, 0);
}

TEST_F(TieTest, TyingToAnythingElseDoesNotWork) {
  for (int tied : {kRope, kString}) {
    Place(tied, kCarried);
    Place(kTowel, kHall);
    QueueCommand();
    EXPECT_EQ(Run(Tie, kTieVerb, tied, "TOWEL\r"), "  To what? TOWEL\n\n  That doesn't work.\n") << tied;
    // "That doesn't work." clears the queued command. Both the rope and the string stay carried
    // with their flags unset.
    EXPECT_FALSE(CommandStillQueued());
    EXPECT_EQ(LocationOf(tied), kCarried);
  }
  EXPECT_FALSE(Game.Flag(kRopeTied));
  EXPECT_FALSE(Game.Flag(kStringTied));
}

TEST_F(TieTest, FailedPromptAnswers) {
  Place(kRope, kCarried);
  Place(kStatue, 21, 0);  // elsewhere
  QueueCommand();
  // An answer that names no object gets "Huh?" and keeps the queued command. A known object that
  // is elsewhere gets "That's not here!" and clears it.
  EXPECT_EQ(Run(Tie, kTieVerb, kRope, "GARGOYLE\r"), "  To what? GARGOYLE\n\n  Huh?\n");
  EXPECT_TRUE(CommandStillQueued());
  EXPECT_EQ(Run(Tie, kTieVerb, kRope, "STATUE\r"), "  To what? STATUE\n\n  That's not here!\n");
  EXPECT_FALSE(CommandStillQueued());
  EXPECT_EQ(LocationOf(kRope), kCarried);
  EXPECT_FALSE(Game.Flag(kRopeTied));
}

TEST_F(TieTest, OtherObjectsAskNothing) {
  Place(kTowel, kCarried);
  // Objects that cannot be tied are refused before any prompt, so the typed answer is never
  // echoed.
  EXPECT_EQ(Run(Tie, kTieVerb, kTowel, "ROPE\r"), "  You can't tie that to anything!\n");
}

TEST_F(PushTest, MuralWasADoor) {
  Game.CurrentRoom = kMuralRoom;
  Place(kMural, kMuralRoom, 0);
  EXPECT_EQ(Run(Push, kPushVerb, kMural), "  It was a door!\n");
  EXPECT_EQ(Game.Rooms[kMuralRoom].Exits[kEast], kBehindMural);
  EXPECT_EQ(LocationOf(kMural), kNowhere);
  // Pushing the mural opens the east exit to kBehindMural, removes the mural and scores 3.
  EXPECT_EQ(Game.Score, 3);
}

TEST_F(PushTest, BookcaseShowsTheShieldHereOnce) {
  Place(kBookcase, kHall, 0);
  EXPECT_EQ(Run(Push, kPushVerb, kBookcase), "  You found a shield behind the bookcase!\n");
  EXPECT_EQ(LocationOf(kShield), kHall);
  EXPECT_EQ(Game.Score, 5);
  // The shield appears and 5 points are scored only once. After that, both Push and Move reply
  // "What more do you want?" without moving the shield again.
  EXPECT_EQ(Run(Push, kPushVerb, kBookcase), "  What more do you want?\n");
  EXPECT_EQ(Run(Move, kMoveVerb, kBookcase), "  What more do you want?\n");
  EXPECT_EQ(Game.Score, 5);
  EXPECT_EQ(LocationOf(kShield), kHall);
}

TEST_F(PushTest, OtherObjectsDoNothing) {
  Place(kKing, kHall);
  QueueCommand();
  EXPECT_EQ(Run(Push, kPushVerb, kKing), "  Nothing happened.\n");
  EXPECT_TRUE(CommandStillQueued());
}

TEST_F(PullTest, HandleReachedOnlyFromTheLadder) {
  Game.CurrentRoom = kJunction;
  Place(kCeilingPull, kJunction, 0);
  QueueCommand();
  // The handle can only be reached from the ladder. This refusal clears the queued command and
  // opens nothing.
  EXPECT_EQ(Run(Pull, kPullVerb, kCeilingPull), "  You can't reach it!\n");
  EXPECT_FALSE(CommandStillQueued());
  EXPECT_EQ(Game.Rooms[kJunction].Exits[kUp], 0);

  Game.SetFlag(kOnLadder);
  // With kOnLadder set, the up exit to kSlumberHall opens, the handle goes nowhere and 5 points
  // are scored.
  EXPECT_EQ(Run(Pull, kPullVerb, kCeilingPull), "  A staircase unfolds from the ceiling!\n");
  EXPECT_EQ(Game.Rooms[kJunction].Exits[kUp], kSlumberHall);
  EXPECT_EQ(LocationOf(kCeilingPull), kNowhere);
  EXPECT_EQ(Game.Score, 5);

  Place(kKing, kJunction);
  EXPECT_EQ(Run(Pull, kPullVerb, kKing), "  Nothing happened.\n");
}

TEST_F(BreakTest, JarBreaksWithEitherTool) {
  for (int tool : {kFirstBreaker, kSecondBreaker}) {
    // The score is reset because both tools run against the same fixture state.
    Game.Score = 0;
    Place(kWaterJar, kHall);
    Place(kWaterShard, kNowhere);
    Place(tool, kCarried);
    // The answer typed is the tool's fixture name, either "HAMMER" or "AXE".
    const std::string name = Game.Objects[tool].Name.str();
    EXPECT_EQ(Run(Break, kBreakVerb, kWaterJar, name + "\r"),
              "  With what? " + name + "\n\n  Smash!  Water runs all over the floor!  You see something else...\n");
    EXPECT_EQ(LocationOf(kWaterJar), kNowhere);
    // The jar goes nowhere, the water shard appears in the current room, and 10 points are scored.
    EXPECT_EQ(LocationOf(kWaterShard), kHall);
    EXPECT_EQ(Game.Score, 10);
  }
}

TEST_F(BreakTest, WrongToolAndOtherObjects) {
  Place(kWaterJar, kHall);
  Place(kTowel, kCarried);
  Place(kFirstBreaker, kHall);
  EXPECT_EQ(Run(Break, kBreakVerb, kWaterJar, "TOWEL\r"), "  With what? TOWEL\n\n  That doesn't work.\n");
  // A tool that is known but only lying in the hall is answered "You don't have that!", and the
  // jar stays.
  EXPECT_EQ(Run(Break, kBreakVerb, kWaterJar, "HAMMER\r"), "  With what? HAMMER\n\n  You don't have that!\n");
  EXPECT_EQ(LocationOf(kWaterJar), kHall);
  Place(kKing, kHall);
  // Objects other than the jar are refused without a prompt.
  EXPECT_EQ(Run(Break, kBreakVerb, kKing), "  Why would want to break that?!\n");
  EXPECT_EQ(Game.Score, 0);
}

TEST_F(CutTest, ClothCutToShredsWithTheKnife) {
  Place(kShreddable, kHall);
  Place(kCutter, kCarried);
  EXPECT_EQ(Run(Cut, kCutVerb, kShreddable, "KNIFE\r"), "  With what? KNIFE\n\n  A black key is nestled among the shreds!\n");
  // The black key appears in the current room and the cloth goes nowhere, for 5 points.
  EXPECT_EQ(LocationOf(kBlackKey), kHall);
  EXPECT_EQ(LocationOf(kShreddable), kNowhere);
  EXPECT_EQ(Game.Score, 5);
}

TEST_F(CutTest, WrongToolAndOtherObjects) {
  Place(kShreddable, kHall);
  Place(kTowel, kCarried);
  EXPECT_EQ(Run(Cut, kCutVerb, kShreddable, "TOWEL\r"), "  With what? TOWEL\n\n  That doesn't work.\n");
  EXPECT_EQ(LocationOf(kShreddable), kHall);
  Place(kKing, kHall);
  // Objects other than the cloth are refused without a prompt, and no points are given.
  EXPECT_EQ(Run(Cut, kCutVerb, kKing), "  Whatever for?\n");
  EXPECT_EQ(Game.Score, 0);
}

}  // namespace
}  // namespace shardkeep::verbs_test
