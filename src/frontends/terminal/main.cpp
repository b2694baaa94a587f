// shardkeep: the game on a Linux terminal or a pipe. Arguments are ignored;
// the data files are read from the current directory.
#include "control/run_on_terminal.h"
#include "platform/posix/posix_terminal.h"

int main() {
  using namespace shardkeep;
  PosixTerminal terminal;  // raw mode while it lives; restored on every way out
  // The terminal gets its own settings back before an error report.
  return RunOnTerminal(terminal, RestoreTerminal).status;
}
