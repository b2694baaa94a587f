// Output held until the game waits: one screen write per wait, and a failed
// screen write that still ends the run before the transcript gets any text
// that came after it.
#include "console/output_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "console/line_input.h"
#include "console/output.h"
#include "console/printer.h"
#include "platform/run_error.h"
#include "state/game_state.h"
#include "support/in_process.h"
#include "support/temp_dir.h"

namespace shardkeep {
namespace {

using testing::InProcessGame;
using testing::TempDir;

// Keeps each write call apart, and takes only `room` more bytes: the write
// that goes beyond it is cut short, as on a full disk.
class RecordingTerminal : public ScriptedTerminal {
 public:
  using ScriptedTerminal::ScriptedTerminal;
  std::size_t Write(std::string_view bytes) override {
    const std::size_t taken = std::min(bytes.size(), room);
    room -= taken;
    writes.emplace_back(bytes.substr(0, taken));
    return ScriptedTerminal::Write(bytes.substr(0, taken));
  }
  std::size_t room = std::numeric_limits<std::size_t>::max();
  std::vector<std::string> writes;
};

TEST(OutputQueue, OnAPipeAllOutputBeforeAWaitIsOneWrite) {
  InProcessGame game;
  RecordingTerminal terminal("take lamp\rn\r");
  SetActiveTerminal(&terminal);
  PrintLine("Courtyard");
  PrintIndented("A sundial.");
  PrintText(">");
  EXPECT_TRUE(terminal.writes.empty()) << "nothing is written before the game waits";
  ReadInputLine();
  PrintIndented("Taken");
  ClearScreen();
  PrintText(">");
  ReadInputLine();
  EXPECT_EQ(terminal.writes, (std::vector<std::string>{"Courtyard\n  A sundial.\n>", "take lamp\n  Taken\n\f>"}));
  SetActiveTerminal(&game.Terminal());
}

TEST(OutputQueue, OnATerminalEachEchoedKeyIsShownBeforeTheNextIsRead) {
  InProcessGame game;
  RecordingTerminal terminal("ab\x08\r", true);
  SetActiveTerminal(&terminal);
  PrintText(">");
  ReadInputLine();
  FlushOutput();
  EXPECT_EQ(terminal.writes, (std::vector<std::string>{">", "a", "b", "\b \b", "\n"}));
  SetActiveTerminal(&game.Terminal());
}

// Held: "two\n" echoed from the typed line, then "three\n" printed; the
// transcript was opened before, by "open".
struct FailedWriteCase {
  const char* what;
  std::size_t room;            // screen bytes the write takes before it fails
  std::uint16_t site;          // in the console's segment; 0: no failure
  const char* transcript;
};

void PrintTo(const FailedWriteCase& c, std::ostream* out) { *out << c.what; }

class OutputQueueFailedWrite : public ::testing::TestWithParam<FailedWriteCase> {};

TEST_P(OutputQueueFailedWrite, EndsTheRunAtTheFirstByteNotShownAndKeepsTheTranscriptBehindTheScreen) {
  TempDir dir;
  InProcessGame game;
  RecordingTerminal terminal("two\r");
  SetActiveTerminal(&terminal);
  Game.PrinterOn = true;
  PrintLine("open");
  ReadInputLine();
  PrintLine("three");
  terminal.room = GetParam().room;
  try {
    FlushOutput();
    EXPECT_EQ(GetParam().site, 0) << "no error";
  } catch (const RunError& error) {
    EXPECT_EQ(error.code, kWriteFailure);
    EXPECT_EQ(error.site.segment, kConsoleSegment);
    EXPECT_EQ(error.site.offset, GetParam().site);
  }
  FlushOutput();  // what failed is not written again
  ClosePrinter();
  EXPECT_EQ(TempDir::Read("PRINTER.TXT"), GetParam().transcript);
  SetActiveTerminal(&game.Terminal());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputQueueFailedWrite,
    ::testing::Values(FailedWriteCase{"nothing written: the echo's site", 0, 0x0301, "open\n"},
                      FailedWriteCase{"the echo cut short", 2, 0x0301, "open\n"},
                      FailedWriteCase{"the echo whole, the line after it not", 4, 0x0001, "open\ntwo\n"},
                      FailedWriteCase{"the line cut short", 7, 0x0001, "open\ntwo\n"},
                      FailedWriteCase{"all written", 10, 0, "open\ntwo\nthree\n"}));

TEST(OutputQueue, TranscriptIsNotCreatedAfterAFailedScreenWrite) {
  TempDir dir;
  InProcessGame game;
  RecordingTerminal terminal("");
  SetActiveTerminal(&terminal);
  terminal.room = 0;
  PrintLine("before");
  Game.PrinterOn = true;
  try {
    PrintLine("first echoed");
    FAIL() << "no error";
  } catch (const RunError& error) {
    EXPECT_EQ(error.code, kWriteFailure);
    EXPECT_EQ(error.site.offset, 0x0001);
  }
  EXPECT_FALSE(std::filesystem::exists("PRINTER.TXT"));
  SetActiveTerminal(&game.Terminal());
}

}  // namespace
}  // namespace shardkeep
