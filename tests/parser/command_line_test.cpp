/*
 * Checks how a typed command line becomes game words: blanks are trimmed, words are split at runs
 * of blanks, chained commands separated by dots go into the history ring, a waiting command is
 * offered again, and objects and verbs are matched by name. InProcessGame supplies the typed keys
 * and records the screen, and each test then checks the shared Game state.
 */
#include "parser/command_line.h"

#include <gtest/gtest.h>

#include <string>

#include "parser/resolve.h"
#include "support/in_process.h"

namespace shardkeep {
namespace {

using testing::InProcessGame;

// Only spaces are trimmed, and only at the ends: the tab and the double space inside the line
// stay.
TEST(CommandLine, TrimBlanksRemovesOnlyBlanks) {
  struct {
    const char* in;
    const char* out;
  } cases[] = {{"", ""}, {"   ", ""}, {"  take  candle  ", "take  candle"}, {"\tx ", "\tx"}, {"n", "n"}};
  for (const auto& c : cases) EXPECT_EQ(TrimBlanks(c.in).str(), c.out) << '"' << c.in << '"';
}

TEST(CommandLine, SplitWordsSeparatesAtRunsOfBlanks) {
  InProcessGame game;
  SplitWords("  TAKE   CANDLE  NOW ");
  EXPECT_EQ(Game.Words[1].str(), "TAKE");
  EXPECT_EQ(Game.Words[2].str(), "CANDLE");
  EXPECT_EQ(Game.Words[3].str(), "NOW");
  EXPECT_TRUE(Game.Words[4].empty());
}

// Of 25 words only the first 20 are kept, so slot 20 holds W20.
TEST(CommandLine, WordsBeyondTheTwentiethAreDropped) {
  InProcessGame game;
  std::string line;
  for (int i = 1; i <= 25; ++i) line += "W" + std::to_string(i) + " ";
  SplitWords(Text(line));
  EXPECT_EQ(Game.Words[20].str(), "W20");
}

// Starting at slot 2, the pieces go to slots 2 to 5. The empty piece between the two dots leaves
// slot 4 empty, each piece is upper-cased and loses its leading blanks, and only the piece in the
// starting slot is run.
TEST(CommandLine, ChainFillsSuccessiveSlotsAndRunsTheFirst) {
  InProcessGame game("  take candle . n..e.\r");
  Game.HistorySlot = 2;
  ReadCommand();
  EXPECT_EQ(game.Screen(), ">  take candle . n..e.\n");
  EXPECT_EQ(Game.Words[1].str(), "TAKE");
  EXPECT_EQ(Game.ObjectWord.str(), "CANDLE");
  EXPECT_EQ(Game.History[2].str(), "TAKE CANDLE ");
  EXPECT_EQ(Game.History[3].str(), "N");
  EXPECT_TRUE(Game.History[4].empty());
  EXPECT_EQ(Game.History[5].str(), "E");
  EXPECT_TRUE(Game.History[6].empty());
}

// The ring has 20 slots, so starting at slot 1, C21 and C22 wrap around and overwrite slots 1 and
// 2, and slot 1 now holds C21, which is the command that runs.
TEST(CommandLine, MoreThanTwentyCommandsWrapAroundTheRing) {
  std::string line;
  for (int i = 1; i <= 22; ++i) line += "C" + std::to_string(i) + ".";
  InProcessGame game(line + "\r");
  Game.HistorySlot = 1;
  ReadCommand();
  EXPECT_EQ(Game.History[1].str(), "C21");
  EXPECT_EQ(Game.History[2].str(), "C22");
  EXPECT_EQ(Game.History[3].str(), "C3");
  EXPECT_EQ(Game.Words[1].str(), "C21");
}

// A command waiting in the current slot is shown and run when Enter is pressed; the keys typed
// before Enter are echoed but never become words.
TEST(CommandLine, WaitingCommandIsOfferedAndConfirmedWithEnter) {
  InProcessGame game("ignored\r");
  Game.HistorySlot = 4;
  Game.History[4] = "N";
  ReadCommand();
  EXPECT_EQ(game.Screen(), "Previously entered -- Nignored\n");
  EXPECT_EQ(Game.Words[1].str(), "N");
}

// Statistics are shown only when the whole line is "stats"; with a dot after it, the line is a
// chained command and its word is STATS.
TEST(CommandLine, StatsIsTestedOnTheWholeLineOnTheScreenOnly) {
  InProcessGame game("stats\rstats.\r");
  Game.Energy = Real6::FromInteger(5);
  Game.Time = Real6::FromInteger(7);
  Game.Strength = Real6::FromInteger(100);
  Game.Load = 12;
  ReadCommand();
  EXPECT_EQ(game.Screen(),
            ">stats\n"
            "energy:    5.00000000000000E+0000\n"
            "time:      7.00000000000000E+0000\n"
            "weight:    12\n"
            "strength:  1.00000000000000E+0002\n");
  game.ForgetScreen();
  // Emptying the current slot makes ReadCommand prompt for a new line instead of offering the old
  // one.
  Game.History[Game.HistorySlot] = Text();
  ReadCommand();
  EXPECT_EQ(game.Screen(), ">stats.\n");
  EXPECT_EQ(Game.Words[1].str(), "STATS");
}

// The first word matched against object names is case-sensitive and may contain blanks; in this
// test the empty word matches no object.
TEST(Resolve, FindObjectTakesTheLowestNumberWhoseNameBeginsWithTheWord) {
  InProcessGame game;
  Game.Objects[5].Name = "ROPE LADDER";
  Game.Objects[23].Name = "ROPE";
  Game.Objects[40].Name = "ROSE";
  EXPECT_EQ(FindObject("ROPE"), 5);
  EXPECT_EQ(FindObject("ROS"), 40);
  EXPECT_EQ(FindObject("R"), 5);
  EXPECT_EQ(FindObject("ROPES"), 0);
  EXPECT_EQ(FindObject("rope"), 0);
  EXPECT_EQ(FindObject(""), 0);
  EXPECT_EQ(FindObject("ROPE LADDER"), 5);
}

// ALL leaves ObjectNumber at 0 until an object name, ALLEY CAT here, begins with it, and neither
// outcome prints anything.
TEST(Resolve, SpecialWordCountsOnlyWhenNoObjectNameBeginsWithIt) {
  InProcessGame game;
  Game.Verbs[19] = "TAKE";
  Game.Words[1] = "TAKE";
  Game.ObjectWord = "ALL";
  AcceptCommand();
  EXPECT_EQ(Game.VerbNumber, 19);
  EXPECT_EQ(Game.ObjectNumber, 0);
  Game.Objects[60].Name = "ALLEY CAT";
  AcceptCommand();
  EXPECT_EQ(Game.ObjectNumber, 60);
  EXPECT_EQ(game.Screen(), "");
}

}  // namespace
}  // namespace shardkeep
