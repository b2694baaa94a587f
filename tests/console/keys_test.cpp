/*
 * Tests the console key reader by feeding bytes to an in-process game and checking what
 * ReadKeyCode, ReadYesNo, ReadKeyFrom and MapExtendedKey return. The cases cover plain bytes,
 * several escape forms for one key, modifier parameters, Alt prefixes, unknown keys mapped to 0,
 * and a zero byte followed by a scan code. Where a scan is tested both ways, that last form agrees
 * with MapExtendedKey. The remaining tests cover a lone Esc, end of input, the filters of the
 * yes/no and slot readers, and an overlong parameter list.
 */
#include "console/keys.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/run_error.h"
#include "support/in_process.h"

namespace shardkeep {
namespace {

using testing::InProcessGame;

// The name becomes the test's suffix, so it must be unique and made of letters and digits.
struct SequenceCase {
  const char* name;
  std::string bytes;
  int code;
};

// Every way a key can arrive; the whole sequence must be one key.
class KeySequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(KeySequenceTest, ReadsTheWholeSequenceAsOneKey) {
  const SequenceCase& c = GetParam();
  // The trailing x must come back as the next key, which fails if the reader took too few or too
  // many bytes.
  InProcessGame game(c.bytes + "x");
  EXPECT_EQ(ReadKeyCode(), c.code);
  EXPECT_EQ(ReadKeyCode(), 'x') << "a byte of the sequence was left over";
}

// F1 reaches 206 in four forms, counting the zero-prefixed one. ThirdParameterIgnored shows that
// only the first two parameters count.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeySequenceTest,
    ::testing::Values(
        SequenceCase{"Letter", "a", 'a'}, SequenceCase{"Return", "\r", 13}, SequenceCase{"LineFeed", "\n", 10},
        SequenceCase{"F1Ss3", "\x1bOP", 206}, SequenceCase{"F1Tilde", "\x1b[11~", 206},
        SequenceCase{"F1LinuxConsole", "\x1b[[A", 206}, SequenceCase{"F3", "\x1bOR", 208},
        SequenceCase{"F5", "\x1b[15~", 210}, SequenceCase{"F6", "\x1b[17~", 211},
        SequenceCase{"F10", "\x1b[21~", 215}, SequenceCase{"ShiftF1", "\x1b[1;2P", 148},
        SequenceCase{"CtrlF10", "\x1b[21;5~", 147},
        SequenceCase{"ThirdParameterIgnored", "\x1b[21;5;7~", 147}, SequenceCase{"AltF2", "\x1b[1;3Q", 159},
        SequenceCase{"Up", "\x1b[A", 200}, SequenceCase{"UpSs3", "\x1bOA", 200},
        SequenceCase{"Left", "\x1b[D", 201}, SequenceCase{"Right", "\x1b[C", 202},
        SequenceCase{"Down", "\x1b[B", 203}, SequenceCase{"CtrlLeft", "\x1b[1;5D", 204},
        SequenceCase{"CtrlRight", "\x1b[1;5C", 205}, SequenceCase{"HomeTilde", "\x1b[1~", 195},
        SequenceCase{"HomeLetter", "\x1b[H", 195}, SequenceCase{"Ins", "\x1b[2~", 194},
        SequenceCase{"Del", "\x1b[3~", 197}, SequenceCase{"End", "\x1b[F", 198},
        SequenceCase{"PgUp", "\x1b[5~", 196}, SequenceCase{"PgDn", "\x1b[6~", 199},
        SequenceCase{"CtrlHome", "\x1b[1;5H", 226}, SequenceCase{"CtrlEnd", "\x1b[1;5F", 227},
        SequenceCase{"CtrlPgUp", "\x1b[5;5~", 228}, SequenceCase{"CtrlPgDn", "\x1b[6;5~", 229},
        SequenceCase{"AltY", "\x1by", 192}, SequenceCase{"AltCapitalG", "\x1bG", 174},
        SequenceCase{"AltZ", "\x1bz", 193}, SequenceCase{"Alt1", "\x1b" "1", 216},
        SequenceCase{"Alt0", "\x1b" "0", 225}, SequenceCase{"AltPunctuation", "\x1b,", 0},
        SequenceCase{"F12IsUnknown", "\x1b[24~", 0}, SequenceCase{"ShiftTabIsUnknown", "\x1b[Z", 0},
        SequenceCase{"ZeroThenScanF1", std::string("\0\x3b", 2), 206},
        SequenceCase{"ZeroThenScanAltY", std::string("\0\x15", 2), 192},
        SequenceCase{"ZeroThenScanCtrlPgDn", std::string("\0\x76", 2), 229},
        SequenceCase{"ZeroThenUnknownScan", std::string("\0\x01", 2), 0}),
    [](const ::testing::TestParamInfo<SequenceCase>& p) { return std::string(p.param.name); });

// The last entry has no mapping and yields 0.
TEST(Keys, MapExtendedKeyFollowsThePcTable) {
  struct {
    int scan, code;
  } cases[] = {{0x5E, 138}, {0x67, 147}, {0x54, 148}, {0x5D, 157}, {0x68, 158}, {0x71, 167},
               {0x1E, 168}, {0x22, 174}, {0x2C, 193}, {0x52, 194}, {0x51, 199}, {0x48, 200},
               {0x50, 203}, {0x73, 204}, {0x74, 205}, {0x3B, 206}, {0x44, 215}, {0x78, 216},
               {0x81, 225}, {0x77, 226}, {0x75, 227}, {0x84, 228}, {0x76, 229}, {0x85, 0}};
  for (const auto& c : cases) EXPECT_EQ(MapExtendedKey(c.scan), c.code) << "scan " << c.scan;
}

// Esc followed by a carriage return gives 27 and then 13, not one combined code. An Esc with
// nothing after it still gives 27.
TEST(Keys, LoneEscapeOnAPipeIsEscFollowedByTheControlByte) {
  InProcessGame game("\x1b\r\x1b");
  EXPECT_EQ(ReadKeyCode(), 27);
  EXPECT_EQ(ReadKeyCode(), 13);
  EXPECT_EQ(ReadKeyCode(), 27) << "Esc at the end of input is a lone Esc";
}

// Running out of input throws RunError with code 100 instead of returning a key.
TEST(Keys, EndOfInputIsReadFailure) {
  InProcessGame game("");
  try {
    ReadKeyCode();
    FAIL() << "no error";
  } catch (const RunError& error) {
    EXPECT_EQ(error.code, 100);
  }
}

// Esc y reads as AltY and is skipped along with x, the arrow and the digit. The plain lower-case y
// then answers 'Y', and N answers 'N'.
TEST(Keys, YesNoIgnoresEverythingButYAndN) {
  InProcessGame game("x\x1by\x1b[A" "1y" "N");
  EXPECT_EQ(ReadYesNo(), 'Y');
  EXPECT_EQ(ReadYesNo(), 'N');
}

// Everything before the 7 is refused: 0, a letter, Esc 1 read as Alt 1, F1, return and the
// zero-prefixed key.
TEST(Keys, SlotChoiceTakesOnlyTheAllowedCharacters) {
  InProcessGame game(std::string("0a\x1b" "1\x1bOP\r") + std::string("\0\x78", 2) + "7");
  EXPECT_EQ(ReadKeyFrom("123456789"), '7');
}

// A sequence no terminal sends: ESC [ with a parameter list far longer than
// any key's, then a digit and a final byte. It is one unknown key, nothing
// more: the digits of the third and later parameters go nowhere, and no
// count of them grows.
TEST(Keys, EndlessParameterListIsOneUnknownKey) {
  InProcessGame game("\x1b[" + std::string(100000, ';') + "5~x");
  EXPECT_EQ(ReadKeyCode(), 0);
  EXPECT_EQ(ReadKeyCode(), 'x');
}

}  // namespace
}  // namespace shardkeep
