/*
 * Runs the whole program on the given terminal inside a Console made for it. It returns the exit
 * status and, after a run-time error, that error's formatted report.
 */
#include "control/run_on_terminal.h"

#include <cstdio>
#include <exception>

#include "console/console.h"
#include "console/output_queue.h"
#include "console/printer.h"
#include "control/game_loop.h"
#include "platform/run_error.h"

namespace shardkeep {

ProgramEnd RunOnTerminal(Terminal& terminal, void (*before_report)()) {
  Console console(terminal);
  UseConsole(&console);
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
    // The hook runs after the last flush and before the report reaches stderr.
    if (before_report != nullptr) before_report();
    end.error_report = FormatRunError(error);
    std::fputs((end.error_report + "\n").c_str(), stderr);
    end.status = error.code;
  }
  ClosePrinter();
  UseConsole(nullptr);
  return end;
}

}  // namespace shardkeep
