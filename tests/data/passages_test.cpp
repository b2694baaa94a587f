#include "data/passages.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data_files_support.h"
#include "support/in_process.h"

namespace shardkeep::testing {
namespace {

struct PassageCase {
  const char* what;
  std::string file;
  std::string name;
  std::string screen;
};

void PrintTo(const PassageCase& c, std::ostream* out) { *out << c.what; }

class PassageShown : public ::testing::TestWithParam<PassageCase> {};

TEST_P(PassageShown, ShowsTheBodyAsIndentedLines) {
  ScratchDirectory scratch;
  InProcessGame game;
  WriteFile("PASSAGES.DAT", GetParam().file);
  ShowPassage(GetParam().name);
  EXPECT_EQ(game.Screen(), GetParam().screen);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PassageShown,
    ::testing::Values(
        PassageCase{"plain", "*INTRO\r\nHello,\r\nworld.\r\n*END\r\n", "INTRO",
                    "  Hello,\n  world.\n"},
        PassageCase{"first body line beginning with a star is shown",
                    "*A\r\n*star\r\nmore\r\n*B\r\nnot this\r\n*END\r\n", "A", "  *star\n  more\n"},
        PassageCase{"empty lines are shown and do not end the body", "*A\r\n\r\nx\r\n\r\n*B\r\n",
                    "A", "  \n  x\n  \n"},
        PassageCase{"the first of two in a row stops at the second header",
                    "*A\r\na\r\n*B\r\nb\r\n*C\r\n", "A", "  a\n"},
        PassageCase{"the second of two in a row", "*A\r\na\r\n*B\r\nb\r\n*C\r\n", "B", "  b\n"},
        PassageCase{"lines ahead of the header are skipped",
                    "notes\r\n*AB\r\nab\r\n*A\r\na\r\n*END\r\n", "A", "  a\n"},
        PassageCase{"the first of two equal headers counts", "*A\r\none\r\n*A\r\ntwo\r\n*END\r\n",
                    "A", "  one\n"},
        PassageCase{"a header with a trailing blank is not found", "*A \r\nx\r\n*B\r\n", "A", ""},
        PassageCase{"a header in other letters is not found", "*intro\r\nx\r\n*B\r\n", "INTRO", ""},
        PassageCase{"a missing passage shows nothing", "*A\r\nx\r\n*B\r\n", "C", ""},
        PassageCase{"the file ends inside the body", "*A\r\nx\r\ny", "A", "  x\n  y\n"},
        PassageCase{"the header is the last line", "*A\r\nx\r\n*B\r\n", "B", ""},
        PassageCase{"lines ending in LF alone", "*A\nx\n\ny\n*B\n", "A", "  x\n  \n  y\n"},
        PassageCase{"a line ending in CR alone", "*A\rx\r*B\r", "A", "  x\n"},
        PassageCase{"a long line shows its first 253 bytes",
                    "*A\r\n" + std::string(300, 'w') + "\r\nend\r\n*B\r\n", "A",
                    "  " + std::string(253, 'w') + "\n  end\n"},
        PassageCase{"a header inside a line is not one", "x*A\r\nno\r\n*A\r\nyes\r\n", "A", "  yes\n"},
        PassageCase{"nor is one in the cut-off rest of a long line",
                    std::string(255, 'w') + "*A\r\nno\r\n*A\r\nyes\r\n", "A", "  yes\n"},
        PassageCase{"a header after LF and CR (an empty line between)", "x\n\r*A\ry\r", "A", "  y\n"},
        PassageCase{"a header that ends the file without a line end", "x\r\n*A", "A", ""},
        PassageCase{"a header of 255 bytes matches the start of a longer line",
                    "*" + std::string(254, 'N') + "tail\r\nbody\r\n", std::string(254, 'N'), "  body\n"}));

TEST(Passage, SameTextTwiceAndToThePrinter) {
  ScratchDirectory scratch;
  InProcessGame game;
  WriteFile("passages.dat", "*A\r\none\r\n*B\r\ntwo\r\n*C\r\n");
  Game.PrinterOn = true;
  ShowPassage("B");
  ShowPassage("B");
  EXPECT_EQ(game.Screen(), "  two\n  two\n");
  ClosePrinter();
  EXPECT_EQ(ReadFile("PRINTER.TXT"), "  two\n  two\n");
}

TEST(Passage, MissingFileIsErrorTwo) {
  ScratchDirectory scratch;
  InProcessGame game;
  EXPECT_TRUE(IsRunError(RunErrorOf([] { ShowPassage("INTRO"); }), kFileNotFound, 0x0401));
}

}  // namespace
}  // namespace shardkeep::testing
