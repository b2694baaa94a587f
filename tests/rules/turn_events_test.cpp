/*
 * Drives TurnEvents through the RulesTest fixture and checks both the text each turn shows and the
 * state it leaves. Each case sets up the world directly (room, flags, Time, Energy, placed
 * objects), then calls TurnEvents once or uses RunTurns to collect the shown text by turn number.
 * Start values for timing cases come from running the real clock steps (TimeAfter, EnergyAfter),
 * so the marks follow the stored six-byte values rather than exact decimals. Several cases check
 * that a death silences the later steps of the same turn, and the last one fixes the order in
 * which the steps speak.
 */
#include "rules/turn_events.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "rules/clock.h"
#include "rules/rules_fixture.h"
#include "state/game_state.h"

namespace shardkeep::rules_test {
namespace {

using Shown = std::map<int, std::string>;

// Each message begins with a blank line; the starvation message appears as the name NOFOOD in
// angle brackets, one of the names in the fixture's passage folder.
const char* const kHungry = "\n  You're getting hungry!\n";
const char* const kEatSoon = "\n  You'd better eat soon!\n";
const char* const kWillDie = "\n  You will DIE if you don't eat!\n";
const char* const kStarved = "\n  <NOFOOD>\n";
const char* const kDim = "\n  The candle is getting dim!\n";

class TurnEventsTest : public RulesTest {};

// The warnings fall on single turns, fixed by the stored form of Energy.
TEST_F(TurnEventsTest, HungerMarksFallOnTheirExactTurns) {
  struct Case {
    int energy_numerator, energy_denominator, turns;
    Shown expected;
  };
  // The turn numbers match a spend of 1/30 per turn: from 5, Energy falls to 1, 0.5 and 0.1 on
  // turns 120, 135 and 147 and to 0 on turn 150. From 1/2 only the 0.1 and 0 marks still lie
  // ahead, on turns 12 and 15.
  const std::vector<Case> cases = {
      {5, 1, 150, {{120, kHungry}, {135, kEatSoon}, {147, kWillDie}, {150, kStarved}}},
      {1, 2, 15, {{12, kWillDie}, {15, kStarved}}},
      // The soup's 10.0 drifts below the exact multiples of 1/30: no warning.
      {10, 1, 300, {{300, kStarved}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.energy_numerator);
    // Each case needs a fresh game, since the previous one ended with the player dead.
    StartGame();
    Game.Energy = Stored(c.energy_numerator, c.energy_denominator);
    EXPECT_EQ(RunTurns(c.turns), c.expected);
    EXPECT_TRUE(Game.PlayerDead);
  }
}

TEST_F(TurnEventsTest, FatigueMarksFallOnTheirExactTurns) {
  Game.Time = Stored(7);
  // From Time 7 in the lit room 20 the marks fall on turns 480, 930, 945 and 954, and turn 961
  // collapses the player on the floor, ending the game.
  const Shown expected = {
      {480, "\n  \"Wendo, I'll take door number two.\"\n"},
      {930, "\n  Almost bedtime!\n"},
      {945, "\n  You are very tired!\n"},
      {954, "\n  You can barely keep your eyes open!\n"},
      {961, "\n  You collapse onto the hard floor.\n  <GOTCAUGHT>\n"},
  };
  EXPECT_EQ(RunTurns(1000), expected);
  EXPECT_TRUE(Game.PlayerDead);
}

TEST_F(TurnEventsTest, CollapseDependsOnTheRoom) {
  struct Case {
    int room;
    bool crypt_open;
    std::string shown;
    bool dead;
  };
  const std::string onto_bed = "\n  You collapse onto the nearest bed.\n";
  // The room decides the floor or a bed and which ending follows; a bed collapse without an ending
  // passage shows the sleep and wake lines and the player lives.
  const std::vector<Case> cases = {
      {5, false, "\n  You collapse onto the hard floor.\n  <SLEEPDUNGEON>\n", true},
      {8, false, "\n  You collapse onto the hard floor.\n  <SLEEPDUNGEON>\n", true},
      {9, false, "\n  You collapse onto the hard floor.\n  <GOTCAUGHT>\n", true},
      {10, false, onto_bed + kSleepLines + kWakeLine, false},
      {45, false, onto_bed + kSleepLines + kWakeLine, false},
      {39, false, onto_bed + kSleepLines + "  <KINGSBED>\n", true},
      {10, true, onto_bed + kSleepLines + "  <FORGOTVAMP>\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    StartGame();
    Game.SetFlag(kLightSpellCast);  // no darkness in the dungeon rooms
    Game.CurrentRoom = static_cast<std::int16_t>(c.room);
    // Opening the way down from the slab room to the crypt turns an otherwise safe bed collapse
    // into the FORGOTVAMP ending.
    if (c.crypt_open) Game.Rooms[kSlabRoom].Exits[kDown] = kCryptRoom;
    // 960 steps from Time 7 leave the clock one turn before the collapse, so a single TurnEvents
    // collapses.
    Game.Time = TimeAfter(Stored(7), 960);
    TurnEvents();
    EXPECT_EQ(Screen(), c.shown);
    EXPECT_EQ(Game.PlayerDead, c.dead);
  }
}

// After a collapse onto a bed the turn goes on with the state the sleep left:
// the load is 0 (no overload), the candle burns, the dark count is reset.
TEST_F(TurnEventsTest, TurnContinuesAfterCollapsingOntoABed) {
  for (const bool crypt_open : {false, true}) {
    SCOPED_TRACE(crypt_open);
    StartGame();
    Game.CurrentRoom = kFirstBedRoom;
    if (crypt_open) Game.Rooms[kSlabRoom].Exits[kDown] = kCryptRoom;
    Game.Time = TimeAfter(Stored(7), 960);
    // The king's 300 would overload Strength 100 if it still counted after the sleep.
    Place(kKing, "KING", kCarried, 300);
    Place(kCandle, "CANDLE", kCarried, 2);
    Game.CandleLife = 10;
    Game.DarkTurns = 1;
    TurnEvents();
    EXPECT_EQ(Screen().find("forced to drop"), std::string::npos);
    // The king ends up in the bed room and the load is 0, so the sleep left nothing carried.
    EXPECT_EQ(Game.Objects[kKing].Location, kFirstBedRoom);
    EXPECT_EQ(Game.Load, 0);
    // A death in the sleep skips the rest of the turn.
    EXPECT_EQ(Game.CandleLife, crypt_open ? 10 : 9);
    EXPECT_EQ(Game.DarkTurns, crypt_open ? 1 : 0);
  }
}

TEST_F(TurnEventsTest, VampireKillsOrIsHeldOffOnceThenStares) {
  // Without the crucifix the vampire kills on the first turn; with it the long hold-off text shows
  // once, sets kVampireHeldOff, and later turns only show the stare.
  Place(kVampire, "VAMPIRE", 20);
  EXPECT_EQ(RunTurns(1), (Shown{{1, "\n  <VAMPKILL>\n"}}));
  EXPECT_TRUE(Game.PlayerDead);

  StartGame();
  Place(kVampire, "VAMPIRE", 20);
  Place(kCrucifix, "CRUCIFIX", kCarried);
  const std::string stare = "\n  The vampire stares at the crucifix, eyes full of fear.\n";
  EXPECT_EQ(RunTurns(3), (Shown{{1,
                                 "\n"
                                 "       The vampire eyes you hungrily.  He slowly starts to walk\n"
                                 "  toward you, ready to sink his teeth into your neck.  You hold\n"
                                 "  up the crucifix, and he quickly steps away.\n"},
                                {2, stare},
                                {3, stare}}));
  EXPECT_TRUE(Game.Flag(kVampireHeldOff));
  EXPECT_FALSE(Game.PlayerDead);
}

TEST_F(TurnEventsTest, VampireComesBeforeHungerAndADeathSilencesIt) {
  Place(kVampire, "VAMPIRE", 20);
  Place(kCrucifix, "CRUCIFIX", kCarried);
  Game.SetFlag(kVampireHeldOff);
  // Energy 5 after 119 steps is one turn before the first hunger mark, so this turn's warning
  // follows the vampire's line; when the vampire kills instead, the warning is not shown.
  Game.Energy = EnergyAfter(Stored(5), 119);
  TurnEvents();
  EXPECT_EQ(Screen(), std::string("\n  The vampire stares at the crucifix, eyes full of fear.\n") + kHungry);

  StartGame();
  Place(kVampire, "VAMPIRE", 20);
  Game.Energy = EnergyAfter(Stored(5), 119);
  TurnEvents();
  EXPECT_EQ(Screen(), "\n  <VAMPKILL>\n");
}

TEST_F(TurnEventsTest, MedusaDiesByTheMirrorOnceForTenPoints) {
  Game.SetFlag(kLightSpellCast);
  Game.CurrentRoom = kMedusasRoom;
  Place(kMedusa, "MEDUSA", 30);  // the medusa belongs to room 2, not to object 3's place
  Place(kMirror, "MIRROR", kCarried);
  // Score starts at 7 so the medusa's 10 points show as 17.
  Game.Score = 7;
  EXPECT_EQ(RunTurns(2), (Shown{{1,
                                 "\n"
                                 "  The deadly hideous medusa turns to face you, but you hold up the\n"
                                 "  mirror and she dies by her own reflection!\n"}}));
  EXPECT_EQ(Game.Score, 17);
  EXPECT_TRUE(Game.Flag(kMedusaDead));
  EXPECT_EQ(Game.Objects[kMedusa].Name, "STONE STATUE");

  // Once she is dead the room is safe even without the mirror.
  Game.Objects[kMirror].Location = kMedusasRoom;
  EXPECT_EQ(RunTurns(1), Shown{});
  EXPECT_EQ(Game.Score, 17);
}

TEST_F(TurnEventsTest, MedusaKillsWithoutTheMirror) {
  Game.SetFlag(kLightSpellCast);
  Game.CurrentRoom = kMedusasRoom;
  Place(kBeast, "BEAST", kMedusasRoom);  // a later step: silenced by the death
  EXPECT_EQ(RunTurns(1), (Shown{{1, "\n  <MEDUSA>\n"}}));
  EXPECT_TRUE(Game.PlayerDead);
}

TEST_F(TurnEventsTest, BeastGreetingDependsOnShieldAndArmor) {
  struct Case {
    bool shield, armor;
    const char* shown;
    bool dead;
  };
  // The first turn with the beast in a lit room shows one of four passages by what is carried;
  // only shield and armor together keep the player alive, and the greeting flag is set either way.
  const Case cases[] = {
      {false, false, "\n  <NONOTHING>\n", true},
      {false, true, "\n  <ONLYARMOR>\n", true},
      {true, false, "\n  <ONLYSHIELD>\n", true},
      {true, true, "\n  <BOTHTHINGS>\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    StartGame();
    Game.SetFlag(kLightSpellCast);
    Game.CurrentRoom = kBeastsRoom;
    Place(kBeast, "BEAST", kBeastsRoom);
    Place(kShield, "SHIELD", c.shield ? kCarried : kBeastsRoom);
    Place(kArmor, "ARMOR", c.armor ? kCarried : kBeastsRoom);
    TurnEvents();
    EXPECT_EQ(Screen(), c.shown);
    EXPECT_EQ(Game.PlayerDead, c.dead);
    EXPECT_TRUE(Game.Flag(kBeastGreeted));
  }
}

TEST_F(TurnEventsTest, BeastWaitsWhileShieldAndArmorAreHeld) {
  struct Case {
    bool shield, armor;
    const char* shown;
    bool dead;
  };
  const char* const charcoal =
      "\n"
      "       Dropping your shield probably wasn't one of the smarter\n"
      "  things you have ever done.  You can almost see the beast smile\n"
      "  as he turns you into charcoal.\n";
  // With the greeting already given, each turn checks the shield first and then the armor; losing
  // the shield kills, so the armor line never comes.
  const Case cases[] = {
      {true, true, "\n  The powerful beast waits for you to attack.\n", false},
      {false, true, charcoal, true},
      {false, false, charcoal, true},  // the armor line never follows a death
      {true, false,
       "\n"
       "       You may withstood his first attack, but you still need\n"
       "  your armor to live.  With one swing, he cuts you in two.\n",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    StartGame();
    Game.SetFlag(kLightSpellCast);
    Game.CurrentRoom = kBeastsRoom;
    Game.SetFlag(kBeastGreeted);
    Place(kBeast, "BEAST", kBeastsRoom);
    Place(kShield, "SHIELD", c.shield ? kCarried : kBeastsRoom);
    Place(kArmor, "ARMOR", c.armor ? kCarried : kBeastsRoom);
    TurnEvents();
    EXPECT_EQ(Screen(), c.shown);
    EXPECT_EQ(Game.PlayerDead, c.dead);
  }
}

TEST_F(TurnEventsTest, EveryStayWithTheBeastStartsWithItsGreeting) {
  Game.SetFlag(kLightSpellCast);
  Game.CurrentRoom = kBeastsRoom;
  Place(kBeast, "BEAST", kBeastsRoom);
  Place(kShield, "SHIELD", kCarried);
  Place(kArmor, "ARMOR", kCarried);
  // Leaving the beast's room clears kBeastGreeted, so coming back starts with the greeting again.
  EXPECT_EQ(RunTurns(2), (Shown{{1, "\n  <BOTHTHINGS>\n"}, {2, "\n  The powerful beast waits for you to attack.\n"}}));
  Game.CurrentRoom = 20;
  EXPECT_EQ(RunTurns(1), Shown{});
  EXPECT_FALSE(Game.Flag(kBeastGreeted));
  Game.CurrentRoom = kBeastsRoom;
  EXPECT_EQ(RunTurns(1), (Shown{{1, "\n  <BOTHTHINGS>\n"}}));
}

// The candle goes out and the same turn already counts as dark.
TEST_F(TurnEventsTest, CandleDimsGoesOutAndTheDarkKills) {
  Game.CurrentRoom = kRopeRoom;
  Place(kCandle, "CANDLE", kCarried);
  // CandleLife drops by one each turn: the dim line shows while life remains, and the turn it
  // reaches 0 the candle goes out and that same turn counts as dark. The second dark turn kills,
  // leaving DarkTurns at 2.
  Game.CandleLife = 4;
  EXPECT_EQ(RunTurns(10), (Shown{{1, kDim},
                                 {2, kDim},
                                 {3, kDim},
                                 {4, "\n  The candle went out!\n\n  Help!  I'm afraid of the dark!\n"},
                                 {5, "\n  <DARK>\n"}}));
  EXPECT_TRUE(Game.PlayerDead);
  EXPECT_EQ(Game.CandleLife, 0);
  EXPECT_EQ(Game.DarkTurns, 2);
}

TEST_F(TurnEventsTest, CandleBurnsSilentlyAwayFromThePlayerOrInTheCastle) {
  struct Case {
    int candle_location, room;
  };
  // In room 12 even a carried candle or one in the room stays silent; in room 5 a candle lying
  // elsewhere does too. Each one still burns down to 0.
  const Case cases[] = {{3, 12}, {kCarried, 12}, {12, 12}, {3, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.candle_location);
    StartGame();
    Game.SetFlag(kLightSpellCast);
    Game.CurrentRoom = static_cast<std::int16_t>(c.room);
    Place(kCandle, "CANDLE", c.candle_location);
    Game.CandleLife = 3;
    EXPECT_EQ(RunTurns(4), Shown{});
    EXPECT_EQ(Game.CandleLife, 0);
  }
}

TEST_F(TurnEventsTest, ALitTurnEndsTheDarkCount) {
  // One lit turn resets DarkTurns to 0, so the next dark turn counts as the first again and does
  // not kill.
  Game.CurrentRoom = kRopeRoom;
  EXPECT_EQ(RunTurns(1), (Shown{{1, "\n  Help!  I'm afraid of the dark!\n"}}));
  Game.CurrentRoom = 20;
  EXPECT_EQ(RunTurns(1), Shown{});
  EXPECT_EQ(Game.DarkTurns, 0);
  Game.CurrentRoom = kRopeRoom;
  EXPECT_EQ(RunTurns(1), (Shown{{1, "\n  Help!  I'm afraid of the dark!\n"}}));
  EXPECT_FALSE(Game.PlayerDead);
}

// Strength 70 drifts to 70.4 before the overload test; objects fall lowest
// number first until the load is 70.4 or less.
TEST_F(TurnEventsTest, OverloadDropsLowestNumberedObjectsFirst) {
  for (const int room : {20, kMazeRoom}) {
    SCOPED_TRACE(room);
    StartGame();
    Game.SetFlag(kLightSpellCast);
    Game.CurrentRoom = static_cast<std::int16_t>(room);
    Game.Strength = Stored(70);
    Place(60, "ANVIL", kCarried, 50);
    Place(12, "IRON BAR", kCarried, 10);
    Place(30, "LUTE", kCarried, 20);
    Place(4, "LAMP", kCarried, 5);
    // Load 85 is above 70.4: dropping LAMP (5) leaves 80 and IRON BAR (10) leaves 70, which is not
    // above 70.4, so LUTE and ANVIL stay carried.
    TurnEvents();
    EXPECT_EQ(Screen(), "\n  You are getting weaker and are forced to drop: \n   LAMP\n   IRON BAR\n");
    // In the maze dropped objects land in kMazeExitRoom, not the maze itself.
    const int floor = room == kMazeRoom ? kMazeExitRoom : room;
    EXPECT_EQ(Game.Objects[4].Location, floor);
    EXPECT_EQ(Game.Objects[12].Location, floor);
    EXPECT_EQ(Game.Objects[30].Location, kCarried);
    EXPECT_EQ(Game.Objects[60].Location, kCarried);
    EXPECT_EQ(Game.Load, 70);
  }
}

TEST_F(TurnEventsTest, OverloadComparesLoadWithStrengthAndStopsWhenNothingIsLeft) {
  Place(50, "CHEST", kCarried, 100);
  EXPECT_EQ(RunTurns(1), Shown{});  // 100 is not above 100

  StartGame();
  // Load 190 stays above Strength 100 even after the only carried object is dropped; the dropping
  // stops when nothing is left carried, and Load is still 190.
  Game.Load = 190;
  Place(50, "CHEST", kCarried, 10);
  EXPECT_EQ(RunTurns(1), (Shown{{1, "\n  You are getting weaker and are forced to drop: \n   CHEST\n"}}));
  EXPECT_EQ(Game.Load, 190);
  EXPECT_EQ(Game.Objects[50].Location, 20);
}

TEST_F(TurnEventsTest, CordGoesBackToTheTowerOutsideIt) {
  // Outside the tower a carried cord goes back to the tower and its weight leaves Load; inside the
  // tower it stays carried.
  Place(kCord, "CORD", kCarried, 1);
  Place(5, "BOX", kCarried, 3);
  TurnEvents();
  EXPECT_EQ(Game.Objects[kCord].Location, kTower);
  EXPECT_EQ(Game.Load, 3);

  StartGame();
  Game.CurrentRoom = kTower;
  Place(kCord, "CORD", kCarried, 1);
  TurnEvents();
  EXPECT_EQ(Game.Objects[kCord].Location, kCarried);
  EXPECT_EQ(Game.Load, 1);
}

TEST_F(TurnEventsTest, MatchCountAndBoardAreSettledEachTurn) {
  // MatchesHeld is kept while the matchbook is carried and set to 0 when it is not; the board
  // weighs 0 while it lies in the soft-floor room and keeps its weight when carried.
  Game.MatchesHeld = 5;
  Place(kMatchbook, "MATCHBOOK", kCarried);
  Place(kBoard, "BOARD", kSoftFloorRoom, 8);
  TurnEvents();
  EXPECT_EQ(Game.MatchesHeld, 5);
  EXPECT_EQ(Game.Objects[kBoard].Weight, 0);

  StartGame();
  Game.MatchesHeld = 5;
  Place(kMatchbook, "MATCHBOOK", 20);
  Place(kBoard, "BOARD", kCarried, 8);
  TurnEvents();
  EXPECT_EQ(Game.MatchesHeld, 0);
  EXPECT_EQ(Game.Objects[kBoard].Weight, 8);
}

// One turn on which every step that can speak without killing does, in the
// order of the steps.
TEST_F(TurnEventsTest, StepsSpeakInTheirOrder) {
  Game.CurrentRoom = kMedusasRoom;
  Place(kVampire, "VAMPIRE", kMedusasRoom);
  Place(kBeast, "BEAST", kMedusasRoom);
  Place(kKing, "KING", kCarried, 150);
  Place(kShield, "SHIELD", kCarried);
  Place(kCrucifix, "CRUCIFIX", kCarried);
  Place(kCandle, "CANDLE", kCarried);
  Place(kMirror, "MIRROR", kCarried);
  Place(kArmor, "ARMOR", kCarried);
  Game.CandleLife = 2;
  // Energy and Time are each one step before their first marks, the candle has 2 turns left so it
  // dims, and the king's 150 overloads Strength 100. The mirror kills the medusa, so the beast's
  // greeting follows, with both shield and armor carried.
  Game.Energy = EnergyAfter(Stored(5), 119);
  Game.Time = TimeAfter(Stored(7), 479);
  TurnEvents();
  EXPECT_EQ(Screen(),
            "\n"
            "       The vampire eyes you hungrily.  He slowly starts to walk\n"
            "  toward you, ready to sink his teeth into your neck.  You hold\n"
            "  up the crucifix, and he quickly steps away.\n"
            "\n"
            "  The deadly hideous medusa turns to face you, but you hold up the\n"
            "  mirror and she dies by her own reflection!\n"
            "\n"
            "  <BOTHTHINGS>\n"
            "\n"
            "  You're getting hungry!\n"
            "\n"
            "  \"Wendo, I'll take door number two.\"\n"
            "\n"
            "  The candle is getting dim!\n"
            "\n"
            "  You are getting weaker and are forced to drop: \n"
            "   KING\n");
  EXPECT_FALSE(Game.PlayerDead);
}

}  // namespace
}  // namespace shardkeep::rules_test
