#include "console/line_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/output.h"
#include "console/output_queue.h"
#include "platform/run_error.h"
#include "support/in_process.h"
#include "support/screen_model.h"

namespace shardkeep {
namespace {

using testing::InProcessGame;
using testing::ScreenModel;

// Backspace, blank, Backspace: one column erased, `columns` times.
std::string Erasures(int columns) {
  std::string erasures;
  for (int i = 0; i < columns; ++i) erasures += "\b \b";
  return erasures;
}

struct EditCase {
  const char* name;
  std::string previous;  // the line typed before
  std::string keys;      // the keys of this line, Enter included
  std::string line;      // what the line holds
};

class LineEditingTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(LineEditingTest, EditsTheLine) {
  const EditCase& c = GetParam();
  InProcessGame game(c.previous + "\n" + c.keys);
  ReadInputLine();
  EXPECT_EQ(ReadInputLine().str(), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    LineInput, LineEditingTest,
    ::testing::Values(
        EditCase{"Plain", "", "take candle\r", "take candle"},
        EditCase{"LineFeedEnds", "", "look\n", "look"},
        EditCase{"BackspaceAndDelete", "", "tajj\x08\x7f" "ke\r", "take"},
        EditCase{"CtrlSErases", "", "nn\x13\r", "n"},
        EditCase{"EscErasesAll", "", "garbage\x1b\rlook\r", ""},
        EditCase{"CtrlAErasesAll", "", "garbage\x01look\r", "look"},
        EditCase{"CtrlDRecallsOneCharacter", "take candle", "\x04\x04\x04\x04\r", "take"},
        EditCase{"CtrlFRecallsTheRest", "take candle", "ta\x06\r", "take candle"},
        EditCase{"RightArrowIsCtrlD", "open door", "\x1b[C\x1b[C\r", "op"},
        EditCase{"UpArrowIsCtrlF", "open door", "\x1b[A\r", "open door"},
        EditCase{"F3IsCtrlF", "open door", "o\x1bOR\r", "open door"},
        EditCase{"F1IsCtrlD", "open door", "\x1bOP\r", "o"},
        EditCase{"OtherKeysIgnored", "", "n\x1b[B\x1b[5~\x1bx\x07\x02" "e\r", "ne"},
        EditCase{"ZeroScanCodeNeverText", "", std::string("n\0\x48", 3) + "\r", "n"},
        EditCase{"CrLfIsOneEnter", "", "n\r\ne\r", "n"}),
    [](const ::testing::TestParamInfo<EditCase>& p) { return std::string(p.param.name); });

TEST(LineInput, KeepsAtMost126Characters) {
  InProcessGame game(std::string(130, 'a') + "\r");
  EXPECT_EQ(ReadInputLine().size(), 126u);
}

TEST(LineInput, CrLfCountsAsOneEnter) {
  InProcessGame game("n\r\ne\r\n\r");
  EXPECT_EQ(ReadInputLine().str(), "n");
  EXPECT_EQ(ReadInputLine().str(), "e");
  EXPECT_EQ(ReadInputLine().str(), "");
}

TEST(LineInput, OnAPipeTheFinishedLineIsEchoed) {
  InProcessGame game("tax\x08ke\r");
  ReadInputLine();
  EXPECT_EQ(game.Screen(), "take\n");
}

TEST(LineInput, OnATerminalEveryChangeIsEchoedAsTyped) {
  ScriptedTerminal terminal("ab\x08" "c\x1b[D\r", true);
  InProcessGame game;
  SetActiveTerminal(&terminal);
  EXPECT_EQ(ReadInputLine().str(), "ac");
  FlushOutput();
  EXPECT_EQ(terminal.Screen(), "ab\b \bc\n");
  SetActiveTerminal(&game.Terminal());
}

// On a terminal a character is erased as the one character the player sees:
// a UTF-8 character of several bytes, a wide one, or a byte shown visibly in
// several columns; an accent by showing its letter again. Backspace takes all
// of its bytes; the line keeps only bytes. Bytes that make no character are
// each shown, and erased, on their own.
TEST(LineInput, ErasingTakesWholeCharactersOffTheScreen) {
  struct Case {
    const char* name;
    std::string keys;
    std::string line;
    std::string echo;
  };
  const Case cases[] = {
      {"Esc after two accented letters", "\xc3\xa9\xc3\xa9\x1b\r", "", "\xc3\xa9\xc3\xa9\b \b\b \b\n"},
      {"Ctrl+A after a three-byte letter", "a\xe2\x82\xac\x01\r", "", "a\xe2\x82\xac\b \b\b \b\n"},
      {"Backspace after an accented letter", "a\xc3\xa9\x08\r", "a", "a\xc3\xa9\b \b\n"},
      {"a C1 control byte typed", "a\x9b\x08\r", "a", "aM-^[\b \b\b \b\b \b\b \b\n"},
      {"a half-typed letter shows nothing", "a\xc3\x08\r", "a", "a\n"},
      {"Backspace after a wide letter", "a\xe6\x97\xa5\x08\r", "a", "a\xe6\x97\xa5\b \b\b \b\n"},
      {"Backspace after an accent shows its letter again", "e\xcc\x81\x08\r", "e", "e\xcc\x81\b \be\n"},
      {"a character with no width is shown byte by byte, erased whole", "\xe2\x80\xa8\x08\r", "",
       "M-bM-^@M-(" + Erasures(10) + "\n"},
      {"a surrogate is shown and erased byte by byte", "\xed\xa0\x80\x08\r", "\xed\xa0",
       "M-mM- M-^@\b \b\b \b\b \b\b \b\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedTerminal terminal(c.keys, true);
    InProcessGame game;
    SetActiveTerminal(&terminal);
    EXPECT_EQ(ReadInputLine().str(), c.line);
    FlushOutput();
    EXPECT_EQ(terminal.Screen(), c.echo);
    SetActiveTerminal(&game.Terminal());
  }
}

// A line wider than the terminal wraps onto the next rows; erasing goes
// back over the wrap, on a terminal whose Backspace stops at the start of a
// row, and a character that joins or fills the last column of a row goes
// whole.
TEST(LineInput, ErasingGoesBackOverTheRowsOfALongLine) {
  struct Case {
    const char* name;
    std::size_t columns;
    std::string keys;  // Enter follows
    std::vector<std::string> rows;
  };
  const std::string a79(79, 'a');
  std::string wide39;
  for (int i = 0; i < 39; ++i) wide39 += "\xe6\x97\xa5";  // 39 times 日, 78 columns
  const Case cases[] = {
      {"Esc after the longest line", 80, std::string(126, 'c') + "\x1b", {">"}},
      {"Esc after the longest line, four rows of 40", 40, std::string(126, 'c') + "\x1b", {">"}},
      {"Backspace at the end of a full row", 80, a79 + "\x7f", {">" + a79.substr(1)}},
      {"Backspace back over the wrap", 80, a79 + "b\x7f", {">" + a79}},
      {"Backspace back over the wrap, then on", 80, a79 + "b\x7f\x7f", {">" + a79.substr(1)}},
      {"Backspace after an accent in the last column", 80, a79 + "\xcc\x81\x7f", {">" + a79}},
      {"Backspace after a wide letter put on the next row", 80, wide39 + "a\xe6\x9c\xac\x7f", {">" + wide39 + "a"}},
      {"Esc after a wide letter put on the next row", 80, wide39 + "\xe6\x9c\xac\x1b", {">"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedTerminal terminal(c.keys + "\r", true);
    terminal.SetColumns(c.columns);
    InProcessGame game;
    SetActiveTerminal(&terminal);
    PrintText(">");
    ReadInputLine();
    FlushOutput();
    ScreenModel screen(c.columns);
    screen.Feed(terminal.Screen());
    EXPECT_EQ(screen.Rows(), c.rows) << ::testing::PrintToString(terminal.Screen());
    SetActiveTerminal(&game.Terminal());
  }
}

TEST(LineInput, EndOfInputEndsALineBegunAndFailsTheReadAfterIt) {
  InProcessGame game("look");
  EXPECT_EQ(ReadInputLine().str(), "look");
  EXPECT_EQ(game.Screen(), "look\n");
  try {
    ReadInputLine();
    FAIL() << "no error";
  } catch (const RunError& error) {
    EXPECT_EQ(error.code, 100);
  }
}

TEST(LineInput, RecallUsesTheLastLineOfAnyRead) {
  InProcessGame game("first\rsecond\r\x06\r");
  ReadInputLine();
  WaitForEnter();
  EXPECT_EQ(ReadInputLine().str(), "second");
}

}  // namespace
}  // namespace shardkeep
