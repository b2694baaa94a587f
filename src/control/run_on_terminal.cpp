#include "control/run_on_terminal.h"

#include <cstdio>
#include <exception>

#include "console/active_terminal.h"
#include "console/output_queue.h"
#include "console/printer.h"
#include "control/game_loop.h"
#include "platform/run_error.h"

namespace shardkeep {

ProgramEnd RunOnTerminal(Terminal& terminal, void (*before_report)()) {
  SetActiveTerminal(&terminal);
  ProgramEnd end{0, ""};
  try {
    end.status = RunProgram();
    FlushOutput();
  } catch (...) {
    RunError error = ReportedError(std::current_exception());
    try {
      FlushOutput();
    } catch (const RunError& write_failure) {
      error = write_failure;
    }
    if (before_report != nullptr) before_report();
    end.error_report = FormatRunError(error);
    std::fputs((end.error_report + "\n").c_str(), stderr);
    end.status = error.code;
  }
  SetActiveTerminal(nullptr);
  ClosePrinter();
  return end;
}

}  // namespace shardkeep
