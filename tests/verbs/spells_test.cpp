/*
 * Tests the SAY verb by filling the parsed command words as the parser would and calling Say()
 * against the shared Game state of the rules fixture. Each case places objects with a weight, then
 * compares the screen with the object locations, load, score and flags. The screen always starts
 * with an echo of the spoken words, and any spell reply follows a blank line. A scroll that has
 * been used moves to nowhere, so casting it again gets the holding refusal and no second award.
 * SpellsRevivalTest builds a revival scene whose offering prompt reads the line that StartGame was
 * given to type.
 */
#include "verbs/spells.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "rules/rules_fixture.h"
#include "state/game_state.h"

namespace shardkeep::rules_test {
namespace {

// Stages within one test call StartGame() to reset the shared state. ForgetScreen() clears only
// the screen, so the objects and flags carry over to the next stage.
class SpellsTest : public RulesTest {
 protected:
  // Says the words as the command "SAY word ..." (the other words empty).
  static void SayWords(std::initializer_list<const char*> words) {
    // Clearing the whole array keeps words from an earlier call out of the echo. Slot 1 holds the
    // verb, and the spoken words fill the slots from 2 upward.
    Game.Words = {};
    Game.Words[1] = "SAY";
    int k = 2;
    for (const char* word : words) Game.Words[k++] = word;
    Game.VerbNumber = 22;
    Say();
  }
  // The queued command sits in history slot 5. CommandStillQueued() accepts any non-empty entry
  // there, not only "NORTH".
  static void QueueCommand() { Game.History[5] = "NORTH"; }
  static bool CommandStillQueued() { return !Game.History[5].empty(); }
};

const char* const kMustHold = "  You must be holding a spell to use it!\n";

TEST_F(SpellsTest, LightSpell) {
  // Without the scroll: the echo ends in a blank; the refusal drops queued commands.
  QueueCommand();
  // With a single word, the echo ends in a blank before its line break. With "NOW" as a second
  // word it does not.
  SayWords({"LIOHT"});
  EXPECT_EQ(Screen(), std::string("  LIOHT \n\n") + kMustHold);
  EXPECT_FALSE(CommandStillQueued());
  EXPECT_FALSE(Game.Flag(kLightSpellCast));

  // With a further word: only the echo, and the scroll stays.
  StartGame();
  // The fourth argument is the weight, and Place adds it to Load, so carrying the scroll makes
  // Load 2.
  Place(kLightScroll, "SCROLL", kCarried, 2);
  // Any second word turns the spell into a plain echo, so the scroll is not used up.
  SayWords({"LIOHT", "NOW"});
  EXPECT_EQ(Screen(), "  LIOHT NOW\n");
  EXPECT_EQ(Game.Objects[kLightScroll].Location, kCarried);
  EXPECT_FALSE(Game.Flag(kLightSpellCast));

  ForgetScreen();
  SayWords({"LIOHT"});
  EXPECT_EQ(Screen(), "  LIOHT \n\n  You are surrounded by light!\n  The spell disappears!\n");
  EXPECT_EQ(Game.Objects[kLightScroll].Location, kNowhere);
  // The scroll's weight of 2 leaves the load when the scroll moves nowhere, so Load goes from 2 to
  // 0.
  EXPECT_EQ(Game.Load, 0);
  EXPECT_TRUE(Game.Flag(kLightSpellCast));
}

// The shards are consecutive object numbers starting at kFirstShard, each weighing 3. A count of 7
// covers kFirstShard through kFirstShard + 6.
void HoldShards(int count) {
  for (int shard = kFirstShard; shard < kFirstShard + count; ++shard) Place(shard, "SHARD", kCarried, 3);
}

TEST_F(SpellsTest, JoiningSpellNeedsAllSevenShards) {
  Place(kJoiningScroll, "PARCHMENT", kCarried, 2);
  HoldShards(6);
  // Six shards are carried and the metal shard lies in room 20, so the spell refuses and the
  // parchment stays carried.
  Place(kMetalShard, "METAL SHARD", 20, 3);
  SayWords({"CUMBINI"});
  EXPECT_EQ(Screen(), "  CUMBINI \n\n  You don't have all of the shards!\n");
  EXPECT_EQ(Game.Objects[kJoiningScroll].Location, kCarried);

  StartGame();
  HoldShards(7);
  SayWords({"CUMBINI"});
  // All seven shards are held but the parchment is not, so the holding refusal comes instead of
  // the shard check.
  EXPECT_EQ(Screen(), std::string("  CUMBINI \n\n") + kMustHold);

  StartGame();
  Place(kJoiningScroll, "PARCHMENT", kCarried, 2);
  HoldShards(7);
  Game.Score = 40;
  SayWords({"CUMBINI", "NOW"});
  EXPECT_EQ(Screen(), "  CUMBINI NOW\n");
  EXPECT_EQ(Game.Score, 40);
}

TEST_F(SpellsTest, JoiningSpellFormsTheCrystalOnce) {
  Place(kJoiningScroll, "PARCHMENT", kCarried, 2);
  HoldShards(7);
  Place(kRope, "ROPE", kCarried, 4);
  Game.Score = 40;
  SayWords({"CUMBINI"});
  // Before the cast, Load is 2 + 7 × 3 + 4 = 27. The parchment and six shards leave, and the first
  // shard becomes the crystal, so only 3 + 4 remain.
  EXPECT_EQ(Screen(), "  CUMBINI \n\n  <FORMKEY>\n");
  EXPECT_EQ(Game.Objects[kFirstShard].Name, "GOLDEN SEPTACRYSTAL");
  EXPECT_EQ(Game.Objects[kFirstShard].Location, kCarried);
  for (int object = kCoffinShard; object <= kMetalShard; ++object) {
    EXPECT_EQ(Game.Objects[object].Location, kNowhere) << object;
  }
  EXPECT_EQ(Game.Objects[kJoiningScroll].Location, kNowhere);
  EXPECT_EQ(Game.Load, 3 + 4);  // the crystal and the rope
  // The joining spell adds 10 points to the score of 40.
  EXPECT_EQ(Game.Score, 50);

  ForgetScreen();
  SayWords({"CUMBINI"});
  EXPECT_EQ(Screen(), std::string("  CUMBINI \n\n") + kMustHold);
  EXPECT_EQ(Game.Score, 50);
}

TEST_F(SpellsTest, MirrorLocatesObjects) {
  struct Case {
    std::initializer_list<const char*> words;
    const char* shown;
  };
  const Case cases[] = {
      {{"LOCATE"}, "  LOCATE \n  The mirror says: I can't seem to locate it!\n"},
      {{"LOCATE", "UNICORN"}, "  LOCATE UNICORN\n  The mirror says: I can't seem to locate it!\n"},
      {{"LOCATE", "MIR"}, "  LOCATE MIR\n  The mirror says: You must be blind!\n"},
      {{"LOCATE", "ROPE"}, "  LOCATE ROPE\n  The mirror says: It's right in front of you!\n"},
      {{"LOCATE", "LUTE"}, "  LOCATE LUTE\n  The mirror says: I can't seem to locate it!\n"},
      {{"LOCATE", "GHOST"}, "  LOCATE GHOST\n  The mirror says: I can't seem to locate it!\n"},
      {{"LOCATE", "STONE", "STATUE"},
       "  LOCATE STONE STATUE\n  The mirror says: It is in the dusty hall of kings (west).\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    StartGame();
    // The title is stored in mixed case, and the mirror's answer shows it all in lower case.
    Game.Rooms[12].Title = "DUSTY Hall OF KINGS (West)";
    Place(kMirror, "MIRROR", kCarried);
    Place(kRope, "ROPE", 20);
    Place(30, "LUTE", kNowhere);
    // Location 52 is not a room, so the mirror answers as if the ghost were nowhere.
    Place(40, "GHOST", 52);  // not a room: answered as nowhere
    Place(kStatue, "STONE STATUE", 12);
    SayWords(c.words);
    EXPECT_EQ(Screen(), c.shown);
  }

  // When the mirror is not carried, LOCATE gets only the echo and no answer.
  StartGame();
  Place(kRope, "ROPE", 20);
  SayWords({"LOCATE", "ROPE"});
  EXPECT_EQ(Screen(), "  LOCATE ROPE\n");
}

TEST_F(SpellsTest, OtherWordsAreOnlyEchoed) {
  SayWords({"HELLO", "THERE", "FRIEND"});
  EXPECT_EQ(Screen(), "  HELLO THERE FRIEND\n");
  ForgetScreen();
  // "LIOHTS" is not taken as the light spell, so an extra letter on the spell word stops it.
  SayWords({"LIOHTS"});
  EXPECT_EQ(Screen(), "  LIOHTS \n");
}

TEST_F(SpellsTest, RevivalRefusals) {
  struct Case {
    bool burned, scroll_carried;
    std::initializer_list<const char*> words;
    const char* shown;
  };
  // The order of replies is: an unburned scroll flag is "cheating" whether or not the scroll is
  // held, then holding, then a missing or unknown object, then any object other than the statue.
  // None of these replies uses the scroll or kills the player.
  const Case cases[] = {
      {false, true, {"REVIVO", "STATUE"}, "  That's cheating.\n"},
      {false, false, {"REVIVO", "STATUE"}, "  That's cheating.\n"},
      {true, false, {"REVIVO", "STATUE"}, kMustHold},
      {true, true, {"REVIVO"}, "  I don't recognize that object!\n"},
      {true, true, {"REVIVO", "DRAGON"}, "  I don't recognize that object!\n"},
      {true, true, {"REVIVO", "ROPE"}, "  That would be wasting a good spell.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    StartGame();
    if (c.burned) Game.SetFlag(kRevivalScrollBurned);
    Place(kRevivalScroll, "SCROLL", c.scroll_carried ? kCarried : 20);
    Place(kRope, "ROPE", 20);
    Place(kStatue, "STATUE", 20);
    SayWords(c.words);
    EXPECT_EQ(Screen(), c.shown);
    EXPECT_EQ(Game.Objects[kRevivalScroll].Location, c.scroll_carried ? kCarried : 20);
    EXPECT_FALSE(Game.PlayerDead);
  }
}

class SpellsRevivalTest : public SpellsTest {
 protected:
  void Prepare(const std::string& answer_typed, bool offering_carried, bool rope_tied) {
    StartGame(answer_typed);
    Game.CurrentRoom = kSlumberHall;
    Game.SetFlag(kRevivalScrollBurned);
    if (rope_tied) Game.SetFlag(kRopeTied);
    Place(kRevivalScroll, "SCROLL", kCarried, 2);
    // The offering weighs 5 and counts in the load only when it is carried.
    Place(kOffering, "RUBY", offering_carried ? kCarried : 20, 5);
    // The hole starts nowhere; a successful revival moves it to the junction.
    Place(kHole, "HOLE", kNowhere);
    Place(kStatue, "STATUE", kSlumberHall);  // where it lies is not tested
    Game.Score = 100;
  }
};

const char* const kRevivalStart =
    "  REVIVO STATUE\n"
    "\n"
    "  The spell disappears...\n"
    "\n"
    "  <STONEMELTS>\n";

TEST_F(SpellsRevivalTest, WithoutTheOfferingThePlayerIsCrushed) {
  Prepare("", false, false);
  // "STAT" is accepted as the statue. Because no offering is carried, the player is crushed
  // without being asked, and the scroll's 2 leaves the load.
  SayWords({"REVIVO", "STAT"});
  EXPECT_EQ(Screen(),
            "  REVIVO STAT\n"
            "\n"
            "  The spell disappears...\n"
            "\n"
            "  <STONEMELTS>\n"
            "  <CRUSHED>\n");
  EXPECT_TRUE(Game.PlayerDead);
  EXPECT_EQ(Game.Objects[kRevivalScroll].Location, kNowhere);
  EXPECT_EQ(Game.Load, 0);
  EXPECT_EQ(Game.Score, 100);
}

TEST_F(SpellsRevivalTest, AWrongOfferingIsCrushedToo) {
  // A wrong name, an empty line and "RUBYX" all fail, so letters beyond the name spoil the match.
  // The typed '\r' is echoed as a line break.
  for (const char* answer : {"SCROLL\r", "\r", "RUBYX\r"}) {
    SCOPED_TRACE(answer);
    Prepare(answer, true, false);
    SayWords({"REVIVO", "STATUE"});
    std::string typed = answer;
    typed.back() = '\n';
    EXPECT_EQ(Screen(), std::string(kRevivalStart) + "  <SEESRING>\n  What will you offer him? " + typed +
                            "\n  That wasn't it.\n\n  <CRUSHED>\n");
    EXPECT_TRUE(Game.PlayerDead);
    EXPECT_EQ(Game.Score, 100);
  }
}

TEST_F(SpellsRevivalTest, TheOfferingSavesThePlayerForFifteenPoints) {
  // Leading blanks and lower case still match, and the beginning "ru" is enough for "RUBY".
  Prepare("  ru\r", true, false);
  SayWords({"REVIVO", "STATUE"});
  EXPECT_EQ(Screen(), std::string(kRevivalStart) + "  <SEESRING>\n  What will you offer him?   ru\n\n  <TAKESRING>\n");
  EXPECT_FALSE(Game.PlayerDead);
  // Success adds 15 to the score of 100.
  EXPECT_EQ(Game.Score, 115);
  EXPECT_EQ(Game.Objects[kStatue].Name, "STAND");
  EXPECT_EQ(Game.Objects[kStatue].Location, kSlumberHall);
  EXPECT_EQ(Game.Objects[kOffering].Location, kNowhere);
  EXPECT_EQ(Game.Objects[kRevivalScroll].Location, kNowhere);
  // The scroll (2) and the carried offering (5) both leave, so Load goes from 7 to 0.
  EXPECT_EQ(Game.Load, 0);
  EXPECT_EQ(Game.Objects[kHole].Location, kJunction);
  // The hole appears at the junction, but there is no way down unless the rope was tied.
  EXPECT_EQ(Game.Rooms[kJunction].Exits[kDown], 0);

  // The scroll is used up: no second award.
  ForgetScreen();
  SayWords({"REVIVO", "STAND"});
  EXPECT_EQ(Screen(), kMustHold);
  EXPECT_EQ(Game.Score, 115);
}

TEST_F(SpellsRevivalTest, ARopeTiedToTheStatueFallsThroughTheHole) {
  Prepare("RUBY\r", true, true);
  SayWords({"REVIVO", "STATUE"});
  EXPECT_EQ(Screen(), std::string(kRevivalStart) +
                          "  <SEESRING>\n  What will you offer him? RUBY\n\n  <TAKESRING>\n"
                          "\n  The rope falls through the hole in the floor!\n");
  // The score is 100 + 15, plus 5 more when the tied rope falls through the hole.
  EXPECT_EQ(Game.Score, 120);
  EXPECT_EQ(Game.Rooms[kJunction].Exits[kDown], kRopeRoom);
  EXPECT_EQ(Game.Rooms[kRopeRoom].Exits[kUp], kJunction);
  // The statue's object is reused as the hanging rope: it is renamed and moved into the rope room.
  EXPECT_EQ(Game.Objects[kStatue].Name, "ROPE FROM CEILING");
  EXPECT_EQ(Game.Objects[kStatue].Location, kRopeRoom);
}

}  // namespace
}  // namespace shardkeep::rules_test
