// shardkeep: the game on a Linux terminal or a pipe. Arguments are ignored;
// the data files are read from the current directory.
#include <cstdio>
#include <exception>
#include <string>

#include "console/output_queue.h"
#include "console/posix_terminal.h"
#include "console/printer.h"
#include "control/game_loop.h"
#include "state/run_error.h"

namespace {

// The output still held goes out first, as it would have before the
// failure; when that write fails, the failed write is the error reported.
int ReportRunError(shardkeep::RunError error) {
  using namespace shardkeep;
  try {
    FlushOutput();
  } catch (const RunError& write_failure) {
    error = write_failure;
  }
  RestoreTerminal();
  std::fputs((FormatRunError(error) + "\n").c_str(), stderr);
  return error.code;
}

}  // namespace

int main() {
  using namespace shardkeep;
  PosixTerminal terminal;  // raw mode while it lives; restored on every way out
  SetActiveTerminal(&terminal);
  int status = 0;
  try {
    status = RunProgram();
    FlushOutput();
  } catch (...) {
    status = ReportRunError(ReportedError(std::current_exception()));
  }
  SetActiveTerminal(nullptr);
  ClosePrinter();
  return status;
}
