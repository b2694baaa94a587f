// The whole run of the program on one terminal, as every front end starts
// it: the game, and after a run-time error its report.
#pragma once

#include <string>

#include "platform/terminal.h"

namespace shardkeep {

struct ProgramEnd {
  int status;                // the exit status: 0, or the run-time error's code
  std::string error_report;  // the run-time error's report; empty after a normal end
};

// Runs the program with `terminal` as its screen and keyboard. After a
// run-time error the output still held goes out first, as it would have
// before the failure (when that write fails, the failed write is the error
// reported); then `before_report` runs, when given, and the report goes to
// standard error. The transcript is closed before it returns.
ProgramEnd RunOnTerminal(Terminal& terminal, void (*before_report)() = nullptr);

}  // namespace shardkeep
