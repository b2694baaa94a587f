// shardkeep in a browser page: the same program as on Linux, with the page's
// terminal as the console. The page mounts the browser's storage as the
// current directory and puts the world files there before the game starts;
// when the program ends it is told the exit status and the run-time error
// report, if there was one.
#include <emscripten/emscripten.h>

#include "control/run_on_terminal.h"
#include "frontends/browser/web_terminal.h"

EM_ASYNC_JS(void, web_prepare_files, (), { await Module.prepareFiles(); });

EM_ASYNC_JS(void, web_program_ended, (int status, const char* report), {
  await Module.programEnded(status, UTF8ToString(report));
});

int main() {
  using namespace shardkeep;
  web_prepare_files();
  WebTerminal terminal;
  const ProgramEnd end = RunOnTerminal(terminal);
  web_program_ended(end.status, end.error_report.c_str());
  return end.status;
}
