/*
 * Checks how TextFileReader reads a world data file written to a scratch directory: signed integer
 * and real tokens, single characters, lines of at most 255 characters, text up to a stop
 * character, and opening by a name in any case. Each read goes on from where the previous one
 * stopped, so several tests make a chain of calls and check that separators and line ends stay in
 * the stream. Run errors are caught with RunErrorOf and checked for both their code and the site
 * that was passed in, which ties each failure to the call that raised it.
 */
#include "data/text_file_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <ostream>
#include <string>

#include "data_files_support.h"

namespace shardkeep::testing {
namespace {

// The open tests below show the first site tagging a missing file and the second a file that
// cannot be read.
constexpr OpenSites kSites{{kDataSegment, 0x0F01}, {kDataSegment, 0x0F02}};
constexpr FailSite kNumberSite{kDataSegment, 0x0F03};
constexpr FailSite kCutShortSite{kDataSegment, 0x0F04};

// Every test creates a TempDir before calling this, and the reader opens the file by the same
// relative name it was written under.
TextFileReader ReaderOf(const std::string& bytes,
                        LineEnds line_ends = LineEnds::kCarriageReturn) {
  TempDir::Write("FILE.DAT", bytes);
  return TextFileReader("FILE.DAT", kSites, line_ends);
}

struct IntegerCase {
  std::string token;
  std::optional<int> stored;  // nothing: refused as error 106
};

// Names each parameter in gtest output by its token alone, in quotes.
void PrintTo(const IntegerCase& c, std::ostream* out) { *out << '"' << c.token << '"'; }

class TextFileReaderInteger : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(TextFileReaderInteger, StoresLowSixteenBitsOrRefusesToken) {
  TempDir scratch;
  // The trailing " 99" shows where a token ends: after a good read, the next read must return 99.
  TextFileReader file = ReaderOf(GetParam().token + " 99");
  std::int16_t value = 0;
  const auto error = RunErrorOf([&] { value = file.ReadInteger(kNumberSite); });
  if (GetParam().stored) {
    ASSERT_FALSE(error) << FormatRunError(*error);
    EXPECT_EQ(value, *GetParam().stored);
    EXPECT_EQ(file.ReadInteger(kNumberSite), 99) << "the token ends at the blank";
  } else {
    EXPECT_TRUE(IsRunError(error, kBadNumber, 0x0F03));
  }
}

// Tokens are read as 32-bit values and only the low 16 bits are kept. For example 70000 - 65536 =
// 4464, 32768 becomes -32768, 2147483647 (0x7FFFFFFF) becomes -1 and -2147483648 becomes 0, while
// 2147483648 and $100000000 do not fit in 32 bits and are refused. A leading $ means hexadecimal
// and may follow a sign but not come before one.
INSTANTIATE_TEST_SUITE_P(
    Tokens, TextFileReaderInteger,
    ::testing::Values(IntegerCase{"0", 0}, IntegerCase{"12", 12}, IntegerCase{"+12", 12},
                      IntegerCase{"-12", -12}, IntegerCase{"0000000000000000000012", 12},
                      IntegerCase{"32767", 32767}, IntegerCase{"32768", -32768},
                      IntegerCase{"70000", 4464}, IntegerCase{"-70000", -4464},
                      IntegerCase{"2147483647", -1}, IntegerCase{"-2147483648", 0},
                      IntegerCase{"2147483648", std::nullopt},
                      IntegerCase{"-2147483649", std::nullopt},
                      IntegerCase{"99999999999999999999", std::nullopt},
                      IntegerCase{"$FFFF", -1}, IntegerCase{"$ff", 255}, IntegerCase{"$0C", 12},
                      IntegerCase{"-$10", -16}, IntegerCase{"+$10", 16},
                      IntegerCase{"$FFFFFFFF", -1}, IntegerCase{"$100000000", std::nullopt},
                      IntegerCase{"abc", std::nullopt}, IntegerCase{"12abc", std::nullopt},
                      IntegerCase{"1.5", std::nullopt}, IntegerCase{"1e3", std::nullopt},
                      IntegerCase{"+", std::nullopt}, IntegerCase{"-", std::nullopt},
                      IntegerCase{"$", std::nullopt}, IntegerCase{"$G", std::nullopt},
                      IntegerCase{"--1", std::nullopt}, IntegerCase{"$-1", std::nullopt},
                      IntegerCase{"1-", std::nullopt}));

TEST(TextFileReader, NumberReadSkipsControlBytesAndLeavesTheSeparator) {
  TempDir scratch;
  // Blanks, tabs, CR, LF and the bytes 0x1A and 0x01 are all skipped before a number, and 0x01
  // also ends the token 12.
  TextFileReader file = ReaderOf(" \t\r\n\x1a\x01 12\x01-3\r\nTAIL");
  EXPECT_EQ(file.ReadInteger(kNumberSite), 12);
  EXPECT_EQ(file.ReadInteger(kNumberSite), -3);
  EXPECT_EQ(file.ReadTextLine().str(), "") << "the CR after the token stays in the stream";
  file.SkipLine();
  EXPECT_EQ(file.ReadTextLine().str(), "TAIL");
}

// Once only blanks and line ends remain, integer and real reads return zero without raising an
// error.
TEST(TextFileReader, NumbersAtTheEndOfTheFileAreZeroWithoutError) {
  TempDir scratch;
  TextFileReader file = ReaderOf("5 \r\n\r\n  ");
  EXPECT_EQ(file.ReadInteger(kNumberSite), 5);
  EXPECT_EQ(file.ReadInteger(kNumberSite), 0);
  EXPECT_EQ(file.ReadInteger(kNumberSite), 0);
  EXPECT_EQ(file.ReadReal(kNumberSite).significand, 0u);
  EXPECT_TRUE(file.AtEnd());
}

// Results are compared after narrowing to Real6, because 0.1 and -2.5 are checked against the
// nearest extended value and not against an exact constant.
TEST(TextFileReader, RealTokens) {
  TempDir scratch;
  TextFileReader file = ReaderOf("7 0.1 -2.5e0 1E2 abc");
  EXPECT_EQ(Real6::Narrow(file.ReadReal(kNumberSite)), Real6::FromInteger(7));
  EXPECT_EQ(Real6::Narrow(file.ReadReal(kNumberSite)), Real6::Narrow(ExtendedNearest(1, 10)));
  EXPECT_EQ(Real6::Narrow(file.ReadReal(kNumberSite)), Real6::Narrow(ExtendedNearest(-5, 2)));
  EXPECT_EQ(Real6::Narrow(file.ReadReal(kNumberSite)), Real6::FromInteger(100));
  EXPECT_TRUE(IsRunError(RunErrorOf([&] { file.ReadReal(kNumberSite); }), kBadNumber, 0x0F03));
}

TEST(TextFileReader, CharacterReadReturnsLineEndsThenTheEndByteForEver) {
  TempDir scratch;
  TextFileReader file = ReaderOf("A\r\n");
  EXPECT_EQ(file.ReadCharacter(), 'A');
  EXPECT_EQ(file.ReadCharacter(), '\r');
  EXPECT_EQ(file.ReadCharacter(), '\n');
  // Reading past the end keeps returning kEndOfFileByte and raises no error.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(file.ReadCharacter(), kEndOfFileByte);
}

// 300 characters come back as 255 and then 300 - 255 = 45; the CR is left for SkipLine.
TEST(TextFileReader, TextLineKeepsAtMost255AndLeavesTheRestInTheStream) {
  TempDir scratch;
  TextFileReader file = ReaderOf(std::string(300, 'x') + "\r\nNEXT");
  EXPECT_EQ(file.ReadTextLine().str(), std::string(255, 'x'));
  EXPECT_EQ(file.ReadTextLine().str(), std::string(45, 'x'));
  file.SkipLine();
  EXPECT_EQ(file.ReadTextLine().str(), "NEXT");
  file.SkipLine();
  EXPECT_TRUE(file.AtEnd());
}

// In the default mode a lone LF is ordinary text. SkipLine takes a CR and at most one LF after it,
// so the second LF in "\r\n\n" becomes the next line.
TEST(TextFileReader, OnlyCarriageReturnEndsALineInTheWorldFiles) {
  TempDir scratch;
  TextFileReader file = ReaderOf("a\nb\r\nc\rd\r\n\n");
  EXPECT_EQ(file.ReadTextLine().str(), "a\nb");
  file.SkipLine();
  EXPECT_EQ(file.ReadTextLine().str(), "c");
  file.SkipLine();
  EXPECT_EQ(file.ReadTextLine().str(), "d");
  file.SkipLine();
  EXPECT_EQ(file.ReadTextLine().str(), "\n") << "one LF after the CR belongs to the line end, not two";
}

TEST(TextFileReader, PassageLinesMayEndInLineFeedAlone) {
  TempDir scratch;
  // In this mode CR, LF and CR LF each end a line, and the last line needs no line end to be read.
  TextFileReader file = ReaderOf("a\nb\r\nc\rd", LineEnds::kCarriageReturnOrLineFeed);
  for (const char* line : {"a", "b", "c", "d"}) {
    EXPECT_EQ(file.ReadTextLine().str(), line);
    file.SkipLine();
  }
  EXPECT_TRUE(file.AtEnd());
}

TEST(TextFileReader, TextUpToADashKeepsLineEndsAndStopsAtTheEndOfTheFile) {
  TempDir scratch;
  TextFileReader file = ReaderOf("TWO\r\nLINES-" + std::string(300, 'n') + "-CUT");
  // Unlike ReadTextLine, the n's after the first 255 do not come back on the next call, so the
  // third call meets only CUT and then the end of the file, which raises a read failure at the
  // given site.
  EXPECT_EQ(file.ReadTextUpTo('-', kCutShortSite).str(), "TWO\r\nLINES");
  EXPECT_EQ(file.ReadTextUpTo('-', kCutShortSite).str(), std::string(255, 'n'));
  EXPECT_TRUE(
      IsRunError(RunErrorOf([&] { file.ReadTextUpTo('-', kCutShortSite); }), kReadFailure, 0x0F04));
}

TEST(TextFileReader, OpeningFindsTheFileWhateverItsCase) {
  TempDir scratch;
  TempDir::Write("file.Dat", "found");
  // The file is stored as file.Dat and opened as FILE.DAT.
  EXPECT_EQ(TextFileReader("FILE.DAT", kSites).ReadTextLine().str(), "found");
}

TEST(TextFileReader, MissingFileIsErrorTwoAndADirectoryIsAReadFailure) {
  TempDir scratch;
  EXPECT_TRUE(IsRunError(RunErrorOf([] { TextFileReader("NONE.DAT", kSites); }), kFileNotFound,
                         0x0F01));
  // A directory by the name is found, so the failure moves from not-found at the first site to a
  // read failure at the second.
  mkdir("folder.dat", 0755);
  EXPECT_TRUE(IsRunError(RunErrorOf([] { TextFileReader("FOLDER.DAT", kSites); }), kReadFailure,
                         0x0F02));
}

}  // namespace
}  // namespace shardkeep::testing
