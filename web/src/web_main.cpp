// shardkeep in a browser page: the same program as on Linux, with the page's
// terminal as the console. The page mounts the browser's storage as the
// current directory and puts the world files there before the game starts;
// when the program ends it is told the exit status and the run-time error
// report, if there was one.
#include <cstdio>
#include <exception>
#include <string>

#include <emscripten/emscripten.h>

#include "console/output_queue.h"
#include "console/printer.h"
#include "control/game_loop.h"
#include "state/run_error.h"
#include "web_terminal.h"

EM_ASYNC_JS(void, web_prepare_files, (), { await Module.prepareFiles(); });

EM_ASYNC_JS(void, web_program_ended, (int status, const char* report), {
  await Module.programEnded(status, UTF8ToString(report));
});

int main() {
  using namespace shardkeep;
  web_prepare_files();
  int status = 0;
  std::string report;
  WebTerminal terminal;
  SetActiveTerminal(&terminal);
  try {
    status = RunProgram();
    FlushOutput();
  } catch (...) {
    RunError error = ReportedError(std::current_exception());
    // The output still held goes out first, as it would have before the failure.
    try {
      FlushOutput();
    } catch (const RunError& write_failure) {
      error = write_failure;
    }
    report = FormatRunError(error);
    std::fputs((report + "\n").c_str(), stderr);
    status = error.code;
  }
  SetActiveTerminal(nullptr);
  ClosePrinter();
  web_program_ended(status, report.c_str());
  return status;
}
