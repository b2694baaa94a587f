/*
 * Covers search, press, attack, light, play, move, push and clean through VerbTest. Each test
 * calls Run with the handler, its verb number and the object, plus the typed answer for verbs that
 * prompt "With what?". Most tests repeat an action to show a one-time reward: the first success
 * moves an object, adds an exit or sets a flag and scores, while later tries answer differently
 * and add no points. The light tests also follow the match count, MatchesHeld, the candle's life
 * and the load as matches run out.
 */
#include "verbs/puzzle_verbs.h"

#include "verbs/tie_push.h"
#include "verbs/verb_fixture.h"

namespace shardkeep::verbs_test {
namespace {

using SearchTest = VerbTest;
using PressTest = VerbTest;
using AttackTest = VerbTest;
using LightTest = VerbTest;
using PlayTest = VerbTest;
using MoveTest = VerbTest;
using CleanTest = VerbTest;

TEST_F(SearchTest, HidingPlacesGiveTheirKeyOnce) {
  struct Case {
    int hiding_place;
    int key;
    const char* found;
    int points;
  };
  // Each hiding place gives its key once, into the hall, with its own points: 5 for the gray key
  // and 2 for the silver key.
  const Case cases[] = {
      {kInTheAshes, kGrayKey, "  A gray key!\n", 5},
      {kSilverKeyHiding, kSilverKey, "  A silver key!\n", 2},
  };
  for (const Case& c : cases) {
    Game.Score = 0;
    Place(c.hiding_place, kCarried);
    EXPECT_EQ(Run(Search, kSearchVerb, c.hiding_place), c.found);
    EXPECT_EQ(LocationOf(c.key), kHall);
    EXPECT_EQ(Game.Score, c.points);
    EXPECT_EQ(Run(Search, kSearchVerb, c.hiding_place), "  You find nothing special.\n");
    EXPECT_EQ(Game.Score, c.points);
  }
  // An object with no hidden key gives the same reply as a hiding place that has already been
  // emptied.
  Place(kKing, kHall);
  EXPECT_EQ(Run(Search, kSearchVerb, kKing), "  You find nothing special.\n");
}

TEST_F(PressTest, EighthPressOpensTheSecretPassageOnce) {
  Place(kStone, kHall, 0);
  // Presses one to seven only click. The eighth adds the east exit from kKingsBedRoom and 10
  // points. The ninth still clicks and is still counted, leaving PressCount at 9 with no second
  // award.
  for (int press = 1; press <= 7; ++press) EXPECT_EQ(Run(Press, kPressVerb, kStone), "  Click.\n") << press;
  EXPECT_EQ(Game.Rooms[kKingsBedRoom].Exits[kEast], 0);
  EXPECT_EQ(Game.Score, 0);
  EXPECT_EQ(Run(Press, kPressVerb, kStone), "  Click.\n\n  A secret passageway is revelaed to the east!\n");
  EXPECT_EQ(Game.Rooms[kKingsBedRoom].Exits[kEast], kSecretRoom);
  EXPECT_EQ(Game.Score, 10);
  EXPECT_EQ(Run(Press, kPressVerb, kStone), "  Click.\n");
  EXPECT_EQ(Game.PressCount, 9);
  EXPECT_EQ(Game.Score, 10);
}

TEST_F(PressTest, OtherObjectsDoNothingAndKeepWaitingCommands) {
  Place(kKing, kHall);
  QueueCommand();
  // This "Nothing happened" reply keeps the queued command, unlike the wrong-tool replies, which
  // drop it.
  EXPECT_EQ(Run(Press, kPressVerb, kKing), "  Nothing happened.\n");
  EXPECT_TRUE(CommandStillQueued());
}

TEST_F(AttackTest, SwordKillsTheBeastOnce) {
  Game.CurrentRoom = kBeastsRoom;
  Place(kBeast, kBeastsRoom, 0);
  Place(kBeastWeapon, kCarried);
  // kBeastWeapon answers to SWORD. Killing the beast removes it, leaves the red shard in the
  // beast's room, and scores 10.
  EXPECT_EQ(Run(Attack, kAttackVerb, kBeast, "SWORD\r"), "  With what? SWORD\n\n" + Passage("UKILLBEAST"));
  EXPECT_EQ(LocationOf(kRedShard), kBeastsRoom);
  EXPECT_EQ(LocationOf(kBeast), kNowhere);
  EXPECT_EQ(Game.Score, 10);
  EXPECT_FALSE(Game.PlayerDead);
}

TEST_F(AttackTest, AnyOtherWeaponAndTheBeastKills) {
  Place(kBeast, kHall, 0);
  Place(kTowel, kCarried);
  // Any other carried weapon gets the player killed, and the beast stays.
  EXPECT_EQ(Run(Attack, kAttackVerb, kBeast, "TOWEL\r"), "  With what? TOWEL\n\n" + Passage("BEASTKILLSYOU"));
  EXPECT_TRUE(Game.PlayerDead);
  EXPECT_EQ(LocationOf(kBeast), kHall);
}

TEST_F(AttackTest, FailedPromptLeavesTheBeastAlone) {
  Place(kBeast, kHall, 0);
  Place(kBeastWeapon, kHall);
  EXPECT_EQ(Run(Attack, kAttackVerb, kBeast, "SWORD\r"), "  With what? SWORD\n\n  You don't have that!\n");
  // Neither a sword lying in the room nor an unknown word reaches the fight; both end at the
  // prompt.
  EXPECT_EQ(Run(Attack, kAttackVerb, kBeast, "SPEAR\r"), "  With what? SPEAR\n\n  Huh?\n");
  EXPECT_FALSE(Game.PlayerDead);
  EXPECT_EQ(LocationOf(kBeast), kHall);
}

TEST_F(AttackTest, VampireAndTheDefenseless) {
  Place(kVampire, kHall, 0);
  // The vampire gets its passage but stays, and attacking the king only scolds; neither kills the
  // player.
  EXPECT_EQ(Run(Attack, kAttackVerb, kVampire), Passage("KILLVAMP"));
  EXPECT_EQ(LocationOf(kVampire), kHall);
  Place(kKing, kHall);
  EXPECT_EQ(Run(Attack, kAttackVerb, kKing), "  Shame on you!  Attacking the defenseless king!\n");
  EXPECT_FALSE(Game.PlayerDead);
}

TEST_F(LightTest, NothingWithoutTheMatchbook) {
  // A matchbook lying in the room does not count, so nothing is lit and no match is used.
  Place(kMatchbook, kHall);
  Place(kCandle, kCarried);
  Game.Matches = 5;
  EXPECT_EQ(Run(Light, kLightVerb, kCandle), "  You don't have any matches!\n");
  EXPECT_EQ(Game.Matches, 5);
  EXPECT_EQ(Game.CandleLife, 0);
}

TEST_F(LightTest, WhatBurnsAndWhatUsesAMatch) {
  struct Case {
    int object;
    const char* shown;
    int matches_after;
  };
  const Case cases[] = {
      {kCandle, "  The candle is lit.\n", 4},
      {kMatchbook, "  Just LIGHT what you would use the match on.\n", 5},
      {kKing, "  That won't burn!\n", 5},
  };
  for (const Case& c : cases) {
    Game.Matches = 5;
    Game.MatchesHeld = 0;
    Place(kMatchbook, kCarried);
    // The matchbook is already carried, so its row puts the candle in the room instead. The king
    // row shows that an object that won't burn costs no match, so only the candle row takes
    // Matches and MatchesHeld from 5 to 4.
    Place(c.object == kMatchbook ? kCandle : c.object, kHall);
    EXPECT_EQ(Run(Light, kLightVerb, c.object), c.shown) << c.object;
    EXPECT_EQ(Game.Matches, c.matches_after) << c.object;
    EXPECT_EQ(Game.MatchesHeld, c.matches_after) << c.object;
  }
  // Set by the candle row, the only row that lights anything.
  EXPECT_EQ(Game.CandleLife, 20);
}

TEST_F(LightTest, CandleRelitBurnsTwentyTurnsAgain) {
  Place(kMatchbook, kCarried);
  Place(kCandle, kCarried);
  Game.Matches = 5;
  // A candle with 3 turns left is reset to 20 rather than raised to 23.
  Game.CandleLife = 3;
  Run(Light, kLightVerb, kCandle);
  EXPECT_EQ(Game.CandleLife, 20);
  EXPECT_EQ(Game.Matches, 4);
}

TEST_F(LightTest, RevivalScrollScoresTheFirstBurningOnly) {
  Place(kMatchbook, kCarried);
  Place(kRevivalScroll, kCarried);
  Game.Matches = 5;
  EXPECT_EQ(Run(Light, kLightVerb, kRevivalScroll), "  It burns brightly for a moment, but it remains intact!\n");
  EXPECT_TRUE(Game.Flag(kRevivalScrollBurned));
  EXPECT_EQ(Game.Score, 10);
  // The second try still uses a match, so two lights take the count from 5 to 3, but the scroll
  // scores only once.
  EXPECT_EQ(Run(Light, kLightVerb, kRevivalScroll), "  It won't burn!\n");
  EXPECT_EQ(Game.Score, 10);
  EXPECT_EQ(Game.Matches, 3);
}

TEST_F(LightTest, LastMatchThrowsAwayTheMatchbook) {
  Place(kMatchbook, kCarried);
  Place(kCandle, kCarried);
  Game.Matches = 1;
  // Using the last match sends the matchbook out of play; a blank line separates the candle line
  // from the warning.
  EXPECT_EQ(Run(Light, kLightVerb, kCandle), "  The candle is lit.\n\n  You are out of matches!\n");
  EXPECT_EQ(Game.Matches, 0);
  EXPECT_EQ(Game.MatchesHeld, 0);
  EXPECT_EQ(Game.Load, 1);  // lowered by exactly 1
  EXPECT_EQ(LocationOf(kMatchbook), kNowhere);
  EXPECT_EQ(Game.CandleLife, 20);
}

TEST_F(PlayTest, PianoDropsTheGreenShardOnceTheSongIsKnown) {
  Place(kPiano, kHall, 0);
  EXPECT_EQ(Run(Play, kPlayVerb, kPiano), "  You don't know any songs!\n");
  Game.SetFlag(kSongKnown);
  EXPECT_EQ(Run(Play, kPlayVerb, kPiano),
            "  You play a short, but lively tune.\n  A green shard falls from behind the piano!\n");
  EXPECT_EQ(LocationOf(kGreenShard), kHall);
  EXPECT_TRUE(Game.Flag(kGreenShardFallen));
  EXPECT_EQ(Game.Score, 10);
  // Later plays only give the tune; the shard does not fall again and no points are added.
  EXPECT_EQ(Run(Play, kPlayVerb, kPiano), "  You play a short, but lively tune.\n");
  EXPECT_EQ(Game.Score, 10);
  Place(kTowel, kCarried);
  // Playing anything other than the piano is refused.
  EXPECT_EQ(Run(Play, kPlayVerb, kTowel), "  You can't play that!\n");
}

TEST_F(MoveTest, CrowbarOpensAndClosesTheCryptWithoutPoints) {
  Game.CurrentRoom = kSlabRoom;
  Place(kSlab, kSlabRoom, 0);
  Place(kSlabLever, kCarried);
  // Each crowbar move toggles the slab between an open and a closed crypt, with no score.
  EXPECT_EQ(Run(Move, kMoveVerb, kSlab, "CROWBAR\r"), "  With what? CROWBAR\n\n" + Passage("MOVESLAB"));
  EXPECT_EQ(Game.Rooms[kSlabRoom].Exits[kDown], kCryptRoom);
  EXPECT_EQ(Run(Move, kMoveVerb, kSlab, "CROWBAR\r"), "  With what? CROWBAR\n\n" + Passage("COVERCRYPT"));
  EXPECT_EQ(Game.Rooms[kSlabRoom].Exits[kDown], 0);
  EXPECT_EQ(Game.Score, 0);

  Game.Rooms[kSlabRoom].Exits[kDown] = 7;  // a way down the rules never make
  // With any other down exit in place, the move prints only the prompt and leaves that exit alone.
  EXPECT_EQ(Run(Move, kMoveVerb, kSlab, "CROWBAR\r"), "  With what? CROWBAR\n\n");
  EXPECT_EQ(Game.Rooms[kSlabRoom].Exits[kDown], 7);
}

TEST_F(MoveTest, SlabDoesNotMoveWithAnythingElse) {
  Place(kSlab, kHall, 0);
  Place(kTowel, kCarried);
  QueueCommand();
  EXPECT_EQ(Run(Move, kMoveVerb, kSlab, "TOWEL\r"), "  With what? TOWEL\n\n  That doesn't work.\n");
  // A wrong tool drops the queued command and leaves the crypt closed.
  EXPECT_FALSE(CommandStillQueued());
  EXPECT_EQ(Game.Rooms[kSlabRoom].Exits[kDown], 0);
}

TEST_F(MoveTest, BookcaseHidesTheShieldOnce) {
  Place(kBookcase, kHall, 0);
  // The shield appears in kShieldRoom and 5 points are awarded. Afterwards, move and push both
  // give the same refusal and add no points.
  EXPECT_EQ(Run(Move, kMoveVerb, kBookcase), "  You found a shield behind the bookcase!\n");
  EXPECT_EQ(LocationOf(kShield), kShieldRoom);  // wherever the player stands
  EXPECT_EQ(Game.Score, 5);
  EXPECT_EQ(Run(Move, kMoveVerb, kBookcase), "  What more do you want?\n");
  EXPECT_EQ(Run(Push, kPushVerb, kBookcase), "  What more do you want?\n");
  EXPECT_EQ(Game.Score, 5);
  EXPECT_EQ(LocationOf(kShield), kShieldRoom);
}

TEST_F(MoveTest, OtherObjectsDoNothing) {
  Place(kKing, kHall);
  EXPECT_EQ(Run(Move, kMoveVerb, kKing), "  Nothing happened.\n");
}

TEST_F(CleanTest, BrushCleansAnythingAndOnlyThePlaqueRemembers) {
  Place(kPlaque, kHall, 0);
  Place(kKing, kHall);
  // Without the cleaner in hand nothing is cleaned. Once it is carried, the king and the plaque
  // are both cleaned, but only the plaque sets kPlaqueCleaned, the flag the clean-plaque examine
  // row depends on.
  EXPECT_EQ(Run(Clean, kCleanVerb, kPlaque), "  Scrubbing with your bare hands isn't very effective.\n");
  EXPECT_FALSE(Game.Flag(kPlaqueCleaned));
  Place(kCleaner, kCarried);
  EXPECT_EQ(Run(Clean, kCleanVerb, kKing), "  The king is a bit cleaner now.\n");
  EXPECT_FALSE(Game.Flag(kPlaqueCleaned));
  EXPECT_EQ(Run(Clean, kCleanVerb, kPlaque), "  The plaque is a bit cleaner now.\n");
  EXPECT_TRUE(Game.Flag(kPlaqueCleaned));
  EXPECT_EQ(Game.Score, 0);
}

}  // namespace
}  // namespace shardkeep::verbs_test
