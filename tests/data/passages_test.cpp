/*
 * Checks ReadPassage against PASSAGES.DAT files written into a TempDir. It looks for the first
 * line that exactly equals "*" plus the name and returns the body lines that follow, stopping at
 * the next line that starts with a star (unless that line is the first body line) or at the end of
 * the file. Lines are split on CR LF, LF alone or CR alone, and cut to 255 bytes. The last tests
 * send a passage through PrintIndentedLines to the screen and the transcript, and check the error
 * for a missing file.
 */
#include "data/passages.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "console/output.h"
#include "data_files_support.h"
#include "support/in_process.h"

namespace shardkeep::testing {
namespace {

// name is the passage name without its star; lines are the body lines expected, in order.
struct PassageCase {
  const char* what;
  std::string file;
  std::string name;
  std::vector<std::string> lines;
};

void PrintTo(const PassageCase& c, std::ostream* out) { *out << c.what; }

class PassageRead : public ::testing::TestWithParam<PassageCase> {};

TEST_P(PassageRead, ReadsTheBodyLines) {
  TempDir scratch;
  TempDir::Write("PASSAGES.DAT", GetParam().file);
  std::vector<std::string> lines;
  for (const Text& line : ReadPassage(GetParam().name)) lines.push_back(line.str());
  EXPECT_EQ(lines, GetParam().lines);
}

// Header matches are exact, so a trailing blank or different letter case finds nothing. LF
// followed by CR is two line ends with an empty line between. A line is cut to 255 bytes before it
// is compared, so a star in the cut-off part never starts a header. For the same reason, a
// 255-byte header matches a longer line: "*" plus 254 N's is 255 bytes, and "tail" is cut away.
INSTANTIATE_TEST_SUITE_P(
    Files, PassageRead,
    ::testing::Values(
        PassageCase{"plain", "*INTRO\r\nHello,\r\nworld.\r\n*END\r\n", "INTRO",
                    {"Hello,", "world."}},
        PassageCase{"a first body line beginning with a star is kept",
                    "*A\r\n*star\r\nmore\r\n*B\r\nnot this\r\n*END\r\n", "A", {"*star", "more"}},
        PassageCase{"empty lines are kept and do not end the body", "*A\r\n\r\nx\r\n\r\n*B\r\n",
                    "A", {"", "x", ""}},
        PassageCase{"the first of two in a row stops at the second header",
                    "*A\r\na\r\n*B\r\nb\r\n*C\r\n", "A", {"a"}},
        PassageCase{"the second of two in a row", "*A\r\na\r\n*B\r\nb\r\n*C\r\n", "B", {"b"}},
        PassageCase{"lines ahead of the header are skipped",
                    "notes\r\n*AB\r\nab\r\n*A\r\na\r\n*END\r\n", "A", {"a"}},
        PassageCase{"the first of two equal headers counts", "*A\r\none\r\n*A\r\ntwo\r\n*END\r\n",
                    "A", {"one"}},
        PassageCase{"a header with a trailing blank is not found", "*A \r\nx\r\n*B\r\n", "A", {}},
        PassageCase{"a header in other letters is not found", "*intro\r\nx\r\n*B\r\n", "INTRO", {}},
        PassageCase{"a missing passage has no lines", "*A\r\nx\r\n*B\r\n", "C", {}},
        PassageCase{"the file ends inside the body", "*A\r\nx\r\ny", "A", {"x", "y"}},
        PassageCase{"the header is the last line", "*A\r\nx\r\n*B\r\n", "B", {}},
        PassageCase{"lines ending in LF alone", "*A\nx\n\ny\n*B\n", "A", {"x", "", "y"}},
        PassageCase{"a line ending in CR alone", "*A\rx\r*B\r", "A", {"x"}},
        PassageCase{"a long line gives its first 255 bytes",
                    "*A\r\n" + std::string(300, 'w') + "\r\nend\r\n*B\r\n", "A",
                    {std::string(255, 'w'), "end"}},
        PassageCase{"a header inside a line is not one", "x*A\r\nno\r\n*A\r\nyes\r\n", "A", {"yes"}},
        PassageCase{"nor is one in the cut-off rest of a long line",
                    std::string(255, 'w') + "*A\r\nno\r\n*A\r\nyes\r\n", "A", {"yes"}},
        PassageCase{"a header after LF and CR (an empty line between)", "x\n\r*A\ry\r", "A", {"y"}},
        PassageCase{"a header that ends the file without a line end", "x\r\n*A", "A", {}},
        PassageCase{"a header of 255 bytes matches the start of a longer line",
                    "*" + std::string(254, 'N') + "tail\r\nbody\r\n", std::string(254, 'N'), {"body"}}));

// Reading "B" twice gives the same lines both times. The lower-case file name is found, and both
// printed copies also reach the transcript.
TEST(Passage, SameTextTwiceAndToThePrinter) {
  TempDir scratch;
  InProcessGame game;
  TempDir::Write("passages.dat", "*A\r\none\r\n*B\r\ntwo\r\n*C\r\n");
  Game.PrinterOn = true;
  PrintIndentedLines(ReadPassage("B"));
  PrintIndentedLines(ReadPassage("B"));
  EXPECT_EQ(game.Screen(), "  two\n  two\n");
  ClosePrinter();
  EXPECT_EQ(TempDir::Read("PRINTER.TXT"), "  two\n  two\n");
}

TEST(Passage, MissingFileIsErrorTwo) {
  TempDir scratch;
  InProcessGame game;
  // The missing file raises its error from inside ReadPassage, at offset 0x0401 of the data
  // segment.
  EXPECT_TRUE(IsRunError(RunErrorOf([] { PrintIndentedLines(ReadPassage("INTRO")); }), kFileNotFound, 0x0401));
}

}  // namespace
}  // namespace shardkeep::testing
