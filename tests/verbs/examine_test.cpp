/*
 * Drives the examine and smell verbs through the shared VerbTest fixture. Each test places objects
 * with Place or by writing Game directly, calls Run with the handler, the verb number and the
 * object, and compares the whole text Run returns. The table-driven test snapshots Game before
 * each row and restores it afterwards, so no row sees another row's setup. The other tests check
 * side effects the text alone would not show: objects moved, flags set, the score left at zero, a
 * queued command surviving, and printer output matching the screen.
 */
#include "verbs/examine.h"

#include "console/printer.h"
#include "verbs/verb_fixture.h"

namespace shardkeep::verbs_test {
namespace {

using ExamineTest = VerbTest;
using SmellTest = VerbTest;

// Builds a time of day from a fraction of hours: Hours(15, 2) is 7.5, and Hours(21 * 60 + 1, 60)
// is one minute past 21. The sundial rows use these to sit on both sides of the 21-hour cutoff.
Real6 Hours(std::int64_t numerator, std::int64_t denominator = 1) {
  return Real6::Narrow(ExtendedNearest(numerator, denominator));
}

// Each case sets up the world, examines one object lying in the hall (or
// carried, as the case sets) and expects exactly what is shown.
struct ExamineCase {
  // Label streamed into the failure message, so a failing row names itself.
  const char* what;
  int object;
  // Runs after the object has been moved to the hall, so a setup that writes Location (the
  // carried-scroll rows) overrides that placement.
  void (*setup)();
  // The complete expected reply, including the two-space indent and the trailing newline.
  std::string shown;
};

// Setup for rows that examine the object with the game otherwise untouched.
void Nothing() {}

TEST_F(ExamineTest, WhatEachObjectShows) {
  // Rows come in pairs where one flag, location, name or counter changes the reply. The sundial
  // shows 7 for 7.5 hours, so the hour is cut down rather than rounded, and exactly 21.0 still
  // casts a shadow while one minute later does not. The last row shows the default reply naming an
  // object with no special text as "thing 4".
  const ExamineCase cases[] = {
      {"king in shackles", kKing, [] { Game.Objects[kShackles].Location = kKingsCell; },
       "  He doesn't look well at all.\n"},
      {"king freed", kKing, Nothing, "  He looks happy to be alive.\n"},
      {"hot object", kHotObject, Nothing, "  It looks hot, very hot.\n"},
      {"clean plaque", kPlaque, [] { Game.SetFlag(kPlaqueCleaned); }, Passage("PLAQUE")},
      {"dirty plaque", kPlaque, Nothing, "  It's too dirty to read.\n"},
      {"door shows the medusa", kMedusaDoor, Nothing, "  You see a medusa.\n"},
      {"door after her death", kMedusaDoor, [] { Game.Objects[kMedusa].Name = "STONE STATUE"; },
       "  You see a stone statue.\n"},
      {"beast", kBeast, Nothing, "  He looks very angry, but he does have a red shard around his neck.\n"},
      {"light scroll carried", kLightScroll, [] { Game.Objects[kLightScroll].Location = kCarried; },
       "  To cast light, say \"lioht.\"\n"},
      {"light scroll in the room", kLightScroll, Nothing, "  There's nothing special about the light scroll.\n"},
      {"sundial at 7.5", kSundial, [] { Game.Time = Hours(15, 2); }, "  It's about 7 hours into the day.\n"},
      {"sundial at 21.0", kSundial, [] { Game.Time = Hours(21); }, "  It's about 21 hours into the day.\n"},
      {"sundial after 21.0", kSundial, [] { Game.Time = Hours(21 * 60 + 1, 60); },
       "  It's too dark to cast a shadow.\n"},
      {"rope", kRope, Nothing, "  The rope is about 15 feet long and looks very strong.\n"},
      {"mural", kMural, Nothing, Passage("MURAL")},
      {"lasting food", kLastingFood, Nothing, Passage("READPILL")},
      {"burning candle", kCandle, [] { Game.CandleLife = 1; }, "  It's lit, for now at least.\n"},
      {"cold candle", kCandle, Nothing, "  The candle is not lit.\n"},
      {"matchbook, one match", kMatchbook, [] { Game.Matches = 1; },
       Passage("MATCHBOOK") + "  There is 1 match left.\n"},
      {"matchbook, twelve", kMatchbook, [] { Game.Matches = 12; },
       Passage("MATCHBOOK") + "  There are 12 matches left.\n"},
      {"matchbook, none", kMatchbook, Nothing, Passage("MATCHBOOK") + "  There are 0 matches left.\n"},
      {"slab over an open crypt", kSlab, [] { Game.Rooms[kSlabRoom].Exits[kDown] = kCryptRoom; },
       Passage("SLAB") + "  The slab is half-covering a passage down into the earth.\n"},
      {"slab over a closed crypt", kSlab, Nothing, Passage("SLAB") + Passage("CANMOVESLAB")},
      {"vampire", kVampire, Nothing, "  He's you're basic, friendly, blood-sucking vampire.\n"},
      {"gate", kGate, Nothing, "  The gate could be opened by a key ....\n"},
      {"mirror", kMirror, Nothing, Passage("MIRROR")},
      {"board", kBoard, Nothing, "  It's long and very sturdy.\n"},
      {"book", kBook, Nothing, Passage("BOOK")},
      {"towel", kTowel, Nothing, "  Trust me, if you've seen one towel, you've seen them all.\n"},
      {"cord", kCord, Nothing, Passage("CORD")},
      {"statue", kStatue, Nothing, Passage("STATUE")},
      {"stand", kStatue, [] { Game.Objects[kStatue].Name = "STAND"; }, "  There's nothing special about the stand.\n"},
      {"rope from the ceiling", kStatue, [] { Game.Objects[kStatue].Name = "ROPE FROM CEILING"; },
       "  There's nothing special about the rope from ceiling.\n"},
      {"ceiling pull", kCeilingPull, Nothing, "  It's hanging from the ceiling.\n"},
      {"orb", kOrb, Nothing, "  It certainly looks mystical....\n"},
      {"hole", kHole, Nothing, "  It looks dark and dangerous down there.\n"},
      {"full bowl", kBowl, [] { Game.SetFlag(kBowlFull); }, "  It's full of soup.\n"},
      {"empty bowl", kBowl, Nothing, "  It's empty.\n"},
      {"damp object", kDampObject, Nothing, "  It's very damp, and it smells awful!\n"},
      {"joining scroll carried", kJoiningScroll, [] { Game.Objects[kJoiningScroll].Location = kCarried; },
       Passage("CUMBINI")},
      {"joining scroll in the room", kJoiningScroll, Nothing, "  There's nothing special about the join scroll.\n"},
      {"revival scroll carried, burned", kRevivalScroll,
       [] {
         // Both conditions are needed for the scroll's text: it must be carried and have been
         // burned. Either one alone gives the default reply, as the next two rows show.
         Game.Objects[kRevivalScroll].Location = kCarried;
         Game.SetFlag(kRevivalScrollBurned);
       },
       Passage("REVIVO")},
      {"revival scroll carried, never burned", kRevivalScroll,
       [] { Game.Objects[kRevivalScroll].Location = kCarried; },
       "  There's nothing special about the revival scroll.\n"},
      {"revival scroll burned, in the room", kRevivalScroll, [] { Game.SetFlag(kRevivalScrollBurned); },
       "  There's nothing special about the revival scroll.\n"},
      {"object without a row", 4, Nothing, "  There's nothing special about the thing 4.\n"},
  };
  for (const ExamineCase& c : cases) {
    // Snapshot of the whole game, so the row's setup and anything Examine changes are undone at
    // the end of the iteration.
    const GameState before = Game;
    // Every row starts with the object in the hall; the carried rows move it again in their setup.
    Game.Objects[c.object].Location = kHall;
    c.setup();
    EXPECT_EQ(Run(Examine, kExamineVerb, c.object), c.shown) << c.what;
    Game = before;
  }
}

TEST_F(ExamineTest, EveryShardIsBeautiful) {
  // Walks every object number from kFirstShard through kMetalShard inclusive. It relies on the
  // shards being numbered contiguously, with the metal shard last.
  for (int shard = kFirstShard; shard <= kMetalShard; ++shard) {
    Place(shard, kCarried);
    EXPECT_EQ(Run(Examine, kExamineVerb, shard), "  It's beautiful.\n") << shard;
  }
}

TEST_F(ExamineTest, SoupLineFollowsThePortionsLeft) {
  // Thresholds read from the rows: 14 and 15 are full, 10 to 13 nearly full, 5 to 9 some left, 1
  // to 4 almost gone, and 0 empty. Values outside 0 to 15, such as 16 or -1, produce no text at
  // all.
  const std::pair<int, const char*> cases[] = {
      {15, "  It's full of soup.\n"},        {14, "  It's full of soup.\n"},
      {13, "  It's nearly full of soup.\n"}, {10, "  It's nearly full of soup.\n"},
      {9, "  There's still some left.\n"},   {5, "  There's still some left.\n"},
      {4, "  It's almost gone.\n"},          {1, "  It's almost gone.\n"},
      {0, "  It's empty.  You'd better finish soon!\n"},
      {16, ""},                              {-1, ""},
  };
  Place(kSoupPot, kHall, 0);
  for (const auto& [left, shown] : cases) {
    Game.SoupLeft = static_cast<std::int16_t>(left);
    EXPECT_EQ(Run(Examine, kExamineVerb, kSoupPot), shown) << left;
  }
}

TEST_F(ExamineTest, DefaultReplyKeepsWaitingCommands) {
  // Object 4 has no special reply. The default answer must leave a queued command in place, unlike
  // the wrong-tool replies in the open tests, which drop it.
  Place(4, kHall);
  QueueCommand();
  Run(Examine, kExamineVerb, 4);
  EXPECT_TRUE(CommandStillQueued());
}

TEST_F(ExamineTest, AshesPutTheUrnInRoom31EveryTime) {
  Game.CurrentRoom = kAshesRoom;
  Place(kAshes, kAshesRoom, 0);
  // Examining the ashes puts kInTheAshes in the ashes room. The test checks this a second time
  // after moving it to the hall, with no score either time.
  EXPECT_EQ(Run(Examine, kExamineVerb, kAshes), "  All you see are ashes.\n");
  EXPECT_EQ(LocationOf(kInTheAshes), kAshesRoom);

  Place(kInTheAshes, kHall);  // taken away and left elsewhere
  Run(Examine, kExamineVerb, kAshes);
  EXPECT_EQ(LocationOf(kInTheAshes), kAshesRoom);
  EXPECT_EQ(Game.Score, 0);
}

TEST_F(ExamineTest, AshesLeaveACarriedUrnInTheHands) {
  Game.CurrentRoom = kAshesRoom;
  Place(kAshes, kAshesRoom, 0);
  // Once kInTheAshes is carried, examining the ashes leaves it in the hands and the load stays at
  // 4, so a carried item is not pulled back into the room.
  Place(kInTheAshes, kCarried, 4);
  EXPECT_EQ(Run(Examine, kExamineVerb, kAshes), "  All you see are ashes.\n");
  EXPECT_EQ(LocationOf(kInTheAshes), kCarried);
  EXPECT_EQ(Game.Load, 4);
}

TEST_F(ExamineTest, RugRevealsTheMetalShardUntilItIsReached) {
  Place(kShardCover, kHall, 0);
  EXPECT_EQ(Run(Examine, kExamineVerb, kShardCover), "  You see a metal shard!\n");
  EXPECT_EQ(LocationOf(kMetalShard), kSoftFloorRoom);

  // Carrying the shard and setting kMetalShardReached switch the rug to its default reply. They
  // also stop the rug from sending the shard back to the soft floor room.
  Place(kMetalShard, kCarried);
  Game.SetFlag(kMetalShardReached);
  EXPECT_EQ(Run(Examine, kExamineVerb, kShardCover), "  There's nothing special about the rug.\n");
  EXPECT_EQ(LocationOf(kMetalShard), kCarried);
  EXPECT_EQ(Game.Score, 0);
}

TEST_F(ExamineTest, SongbookTeachesTheSongEveryTime) {
  Place(kSongbook, kCarried);
  EXPECT_EQ(Run(Examine, kExamineVerb, kSongbook), "  Now you know an old song.\n");
  EXPECT_TRUE(Game.Flag(kSongKnown));
  // Clearing the flag shows that the songbook sets it again on every reading, while the score
  // stays at zero.
  Game.ClearFlag(kSongKnown);
  Run(Examine, kExamineVerb, kSongbook);
  EXPECT_TRUE(Game.Flag(kSongKnown));
  EXPECT_EQ(Game.Score, 0);
}

TEST_F(ExamineTest, NumberLinesReachThePrinter) {
  // No time is set, so the sundial reads the fixture's starting time, which the last expectation
  // shows as 7 hours.
  Place(kSundial, kHall, 0);
  Place(kMatchbook, kCarried);
  Game.Matches = 3;
  // With the printer on, every line Examine writes, including the lines built from the time and
  // the match count, is expected to land in PRINTER.TXT as well.
  Game.PrinterOn = true;
  std::string shown = Run(Examine, kExamineVerb, kSundial);
  shown += Run(Examine, kExamineVerb, kMatchbook);
  // Closed before reading, so the comparison covers the output of both examines.
  ClosePrinter();
  EXPECT_EQ(testing::TempDir::Read("PRINTER.TXT"), shown);
  EXPECT_EQ(shown, "  It's about 7 hours into the day.\n" + Passage("MATCHBOOK") + "  There are 3 matches left.\n");
}

TEST_F(SmellTest, WhatEachObjectSmellsLike) {
  const std::pair<int, const char*> cases[] = {
      {kPoison, "  It smells bad, very bad.\n"},
      {kStrongDrink, "  It has a nice scent.\n"},
      {kHiccupDrink, "  Not bad...\n"},
      {kDampObject, "  It smells musty, much like the rest of the castle.\n"},
  };
  for (const auto& [object, shown] : cases) {
    // Each object is carried while smelled; the table covers only the objects that have their own
    // scent line.
    Place(object, kCarried);
    EXPECT_EQ(Run(Smell, kSmellVerb, object), shown) << object;
  }
}

}  // namespace
}  // namespace shardkeep::verbs_test
