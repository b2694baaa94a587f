// shardkeep: the game on a Linux terminal or a pipe. Arguments are ignored;
// the data files are read from the current directory.
#include <cstdio>
#include <exception>
#include <string>

#include "console/posix_terminal.h"
#include "console/printer.h"
#include "control/game_loop.h"
#include "state/run_error.h"

int main() {
  using namespace shardkeep;
  int status = 0;
  try {
    PosixTerminal terminal;  // raw mode while it lives; restored on every way out
    SetActiveTerminal(&terminal);
    status = RunProgram();
  } catch (...) {
    RestoreTerminal();
    const RunError error = ReportedError(std::current_exception());
    std::fputs((FormatRunError(error) + "\n").c_str(), stderr);
    status = error.code;
  }
  SetActiveTerminal(nullptr);
  ClosePrinter();
  return status;
}
