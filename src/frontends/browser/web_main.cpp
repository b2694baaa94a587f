// shardkeep in a browser page: the same program as on Linux, with the page's
// terminal as the console. Before the game starts, the page fills the current
// directory with the files kept in the browser's storage and the world files,
// and learns the largest data file the game reads, so that it refuses a
// larger upload at once. When the program ends the page is told the exit
// status and the run-time error report, if there was one.
#include <emscripten/emscripten.h>

#include "control/run_on_terminal.h"
#include "data/text_file_reader.h"
#include "frontends/browser/web_terminal.h"

EM_ASYNC_JS(void, web_prepare_files, (double max_file_bytes), { await Module.prepareFiles(max_file_bytes); });

EM_ASYNC_JS(void, web_program_ended, (int status, const char* report), {
  await Module.programEnded(status, UTF8ToString(report));
});

int main() {
  using namespace shardkeep;
  web_prepare_files(static_cast<double>(kMaxDataFileBytes));
  WebTerminal terminal;
  const ProgramEnd end = RunOnTerminal(terminal);
  web_program_ended(end.status, end.error_report.c_str());
  return end.status;
}
