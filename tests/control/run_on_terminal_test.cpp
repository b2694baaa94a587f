// The run as both front ends start it: the program, and after a run-time
// error the held output, then the front end's own step, then the report.
#include "control/run_on_terminal.h"

#include <gtest/gtest.h>

#include <string>

#include "console/scripted_terminal.h"
#include "platform/run_error.h"
#include "support/temp_dir.h"

namespace shardkeep {
namespace {

using testing::TempDir;

ScriptedTerminal* seen_terminal = nullptr;
std::string screen_before_report;

void NoteTheScreen() { screen_before_report = seen_terminal->Screen(); }

TEST(RunOnTerminal, HeldOutputGoesOutBeforeTheFrontEndsStepAndTheReport) {
  TempDir empty;  // no world files: the start-up's first read fails
  ScriptedTerminal terminal("");
  seen_terminal = &terminal;
  const ProgramEnd end = RunOnTerminal(terminal, NoteTheScreen);
  EXPECT_EQ(end.status, kFileNotFound);
  EXPECT_EQ(end.error_report, "Runtime error 2 at 0030:0101.");
  EXPECT_EQ(screen_before_report, "\f") << "the cleared screen held before the failed read";
}

TEST(RunOnTerminal, ANormalEndHasNoReport) {
  TempDir world;
  for (const char* name : {"INITFILE.DAT", "STARTUP.DAT", "PASSAGES.DAT"}) {
    TempDir::Write(name, TempDir::Read(std::string(SHARDKEEP_SOURCE_DIR) + "/data/" + name));
  }
  ScriptedTerminal terminal("\rQUIT\r\r");  // past the title, quit, past the score
  const ProgramEnd end = RunOnTerminal(terminal);
  EXPECT_EQ(end.status, 0);
  EXPECT_EQ(end.error_report, "");
  EXPECT_NE(terminal.Screen().find("Your score is 0"), std::string::npos);
}

}  // namespace
}  // namespace shardkeep
