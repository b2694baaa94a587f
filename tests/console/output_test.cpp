/*
 * Checks the console's print calls through the screen an InProcessGame records: the layout each
 * call gives, the caps on indented text and on Text, how line ends inside data texts are shown,
 * control bytes shown visibly on a terminal only, what the PRINTER.TXT transcript receives while
 * Game.PrinterOn is set, and which standard replies clear a History slot. Each test builds its own
 * InProcessGame. Tests that switch terminals with SetActiveTerminal switch back to game.Terminal()
 * before they end.
 */
#include "console/output.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "console/letter_case.h"
#include "console/output_queue.h"
#include "console/printer.h"
#include "console/replies.h"
#include "console/scripted_terminal.h"
#include "platform/run_error.h"
#include "support/in_process.h"
#include "support/temp_dir.h"

namespace shardkeep {
namespace {

using testing::InProcessGame;
using testing::TempDir;

TEST(Output, FormsOfEveryOperation) {
  InProcessGame game;
  PrintLine("plain");
  PrintIndented("indented");
  PrintIndented("");
  PrintText(">");
  PrintIndentedText("With what? ");
  PrintBlankLine();
  ClearScreen();
  // PrintText and PrintIndentedText add no line end, so ">" and "  With what? " share one row.
  // PrintIndented("") still prints its two-space indent, and ClearScreen shows as a form feed.
  EXPECT_EQ(game.Screen(), "plain\n  indented\n  \n>  With what? \n\f");
}

TEST(Output, IndentedTextKeepsAtMost253CharactersOfTheText) {
  // 254 and 255 characters are both cut to 253, so with the two-space indent the printed text is
  // at most 255 bytes before its line end.
  for (std::size_t length : {253u, 254u, 255u}) {
    InProcessGame game;
    PrintIndented(Text(std::string(length, 'x')));
    EXPECT_EQ(game.Screen(), "  " + std::string(253, 'x') + "\n") << length;
  }
}

TEST(Output, LineEndsOfDataTextsAreShownAsLineEnds) {
  InProcessGame game;
  // The CR LF inside the text becomes a single "\n" on the screen.
  PrintText("Damp\r\nstairwell");
  EXPECT_EQ(game.Screen(), "Damp\nstairwell");
}

// A text's CR and the line end printed after it are one line end, as if
// the two were one text.
TEST(Output, ACarriageReturnEndingATextAndTheLineEndAfterItAreOne) {
  // Each case pairs a print call with the exact screen it must leave. With "Damp\r\r" the first CR
  // is a line end on its own, and the second merges with PrintLine's line end. With "a\rb\r" the
  // mid-text CR starts a new row that gets no indent.
  struct {
    void (*print)();
    const char* screen;
  } cases[] = {
      {[] { PrintLine("Damp\r"); }, "Damp\n"},
      {[] { PrintLine("Damp\r\r"); }, "Damp\n\n"},
      {[] { PrintIndented("a\rb\r"); }, "  a\nb\n"},
      {[] { WriteConsoleOnly("x\r\n\r\n"); }, "x\n\n"},
  };
  for (const auto& c : cases) {
    InProcessGame game;
    c.print();
    EXPECT_EQ(game.Screen(), c.screen);
  }
}

// Bytes of a data file that would act on a terminal (set its title, write
// its clipboard, clear it) are shown visibly there; a pipe and the transcript
// get them as they are.
TEST(Output, ControlBytesFromFilesAreShownVisiblyOnATerminalOnly) {
  TempDir dir;
  // The visible form shows how bytes map: ESC becomes ^[, BEL becomes ^G, the lone byte 0x9B
  // becomes M-^[, and the two-byte UTF-8 form of a C1 control becomes M-^]. The accented letter
  // and the tab pass through unchanged, and CR LF is still one line end.
  const std::string hostile = "SWORD\x1b]52;c;cm0gLXJm\x07\x1b[2J\x9b" "31m\xc2\x9d" "0;x\r\nc\xc3\xa9\tt";
  const std::string visible = "  SWORD^[]52;c;cm0gLXJm^G^[[2JM-^[31mM-^]0;x\nc\xc3\xa9\tt\n";
  const std::string as_it_is = "  SWORD\x1b]52;c;cm0gLXJm\x07\x1b[2J\x9b" "31m\xc2\x9d" "0;x\nc\xc3\xa9\tt\n";
  for (bool on_a_terminal : {true, false}) {
    ScriptedTerminal screen("", on_a_terminal);
    InProcessGame game;
    SetActiveTerminal(&screen);
    Game.PrinterOn = true;
    PrintIndented(Text(hostile));
    // substr(5, 5) is the ESC and the four bytes after "SWORD". Going through WriteConsoleOnly, it
    // reaches the screen but never the transcript, as the expected file shows.
    WriteConsoleOnly(hostile.substr(5, 5) + "\n");
    FlushOutput();
    EXPECT_EQ(screen.Screen(), (on_a_terminal ? visible + "^[]52;\n" : as_it_is + "\x1b]52;\n"));
    ClosePrinter();
    EXPECT_EQ(TempDir::Read("PRINTER.TXT"), as_it_is);
    // Deleting the file lets the second pass start a fresh transcript; the file would otherwise be
    // appended to.
    std::remove("PRINTER.TXT");
    SetActiveTerminal(&game.Terminal());
  }
}

// Only output printed while PrinterOn is set reaches the file: the prompt, the echoed input and
// "echoed". Console-only text and the form feed from ClearScreen stay out even while it is on.
TEST(Output, TranscriptGetsExactlyWhatIsShownWhilePrinterOn) {
  TempDir dir;
  InProcessGame game("take lamp\r");
  PrintIndented("before");
  Game.PrinterOn = true;
  PrintText(">");
  ReadInputLine();
  PrintIndented("echoed");
  WriteConsoleOnly("console only\n");
  ClearScreen();
  Game.PrinterOn = false;
  PrintIndented("after");
  FlushOutput();
  ClosePrinter();
  EXPECT_EQ(TempDir::Read("PRINTER.TXT"), ">take lamp\n  echoed\n");
}

TEST(Output, TranscriptAppendsToAnExistingFileOfAnyCase) {
  TempDir dir;
  // The lower-case file is found and appended to, and it keeps its lower-case name.
  TempDir::Write("printer.txt", "old\n");
  InProcessGame game;
  Game.PrinterOn = true;
  PrintLine("new");
  FlushOutput();
  ClosePrinter();
  EXPECT_EQ(TempDir::Read("printer.txt"), "old\nnew\n");
}

TEST(Output, UnwritableTranscriptIsWriteFailure) {
  TempDir dir;
  // A directory named PRINTER.TXT cannot be opened as the transcript, so the first print while
  // PrinterOn fails inside PrintLine.
  std::filesystem::create_directory("PRINTER.TXT");
  InProcessGame game;
  Game.PrinterOn = true;
  try {
    PrintLine("x");
    FAIL() << "no error";
  } catch (const RunError& error) {
    EXPECT_EQ(error.code, 101);
  }
}

TEST(Output, CaseConversionsChangeOnlyAsciiLetters) {
  // Digits, punctuation and bytes above 0x7F come back unchanged; only A-Z and a-z swap case.
  const std::string mixed = "Stone statue 7, \xe9t\xc9!";
  EXPECT_EQ(UpperCase(mixed).str(), "STONE STATUE 7, \xe9T\xc9!");
  EXPECT_EQ(LowerCase(mixed).str(), "stone statue 7, \xe9t\xc9!");
}

TEST(Output, StandardRepliesClearTheRingExceptNothingHappened) {
  struct {
    void (*reply)();
    const char* text;
    bool clears;
  } cases[] = {
      {ReplyNotHere, "That's not here!", true},
      {ReplyAlreadyDone, "That's already been done!", true},
      {ReplyDoesNotWork, "That doesn't work.", true},
      {ReplyWrongKey, "That's not the right key!", true},
      {ReplyNothingHappened, "Nothing happened.", false},
      {ReplyCannotReach, "You can't reach it!", true},
      {ReplyDoNotHaveThat, "You don't have that!", true},
      {ReplyCannotGoThatWay, "You can't go that way.", true},
      {ReplyMustHoldSpell, "You must be holding a spell to use it!", true},
  };
  for (const auto& c : cases) {
    InProcessGame game;
    // Slot 5 is filled first, so an empty slot afterwards shows that the reply cleared it.
    Game.History[5] = "N";
    c.reply();
    EXPECT_EQ(game.Screen(), std::string("  ") + c.text + "\n");
    EXPECT_EQ(Game.History[5].empty(), c.clears) << c.text;
  }
}

TEST(Output, NothingSpecialNamesTheObjectInSmallLetters) {
  InProcessGame game;
  // The object's name is printed in lower case inside a fixed sentence. History slot 3 is set
  // beforehand to show that NothingSpecial leaves it as it is.
  Game.Objects[23].Name = "ROPE TIED TO STAND";
  Game.ObjectNumber = 23;
  Game.History[3] = "N";
  NothingSpecial();
  EXPECT_EQ(game.Screen(), "  There's nothing special about the rope tied to stand.\n");
  EXPECT_FALSE(Game.History[3].empty());
}

TEST(Output, TextKeepsAtMost255Bytes) {
  // Construction, + and += all cap at 255 bytes. For example, 250 bytes plus "0123456789" keeps
  // only "01234".
  Text text(std::string(300, 'a'));
  EXPECT_EQ(text.size(), 255u);
  Text joined = Text(std::string(250, 'b')) + "0123456789";
  EXPECT_EQ(joined.str(), std::string(250, 'b') + "01234");
  joined += "more";
  EXPECT_EQ(joined.size(), 255u);
}

}  // namespace
}  // namespace shardkeep
