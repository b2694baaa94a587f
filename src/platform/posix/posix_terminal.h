// The game's screen and keyboard on a Linux terminal: standard output is the
// screen, standard input the keyboard. Either may also be a pipe or a file.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/terminal.h"

namespace shardkeep {

// While a PosixTerminal lives (one at a time), a terminal on standard input
// is in the game's own mode: every key arrives at once and unechoed, Ctrl+S
// and Ctrl+Q reach the game, Enter arrives as CR, and Ctrl+C, Ctrl+Z and
// Ctrl+\ still send their signals. The terminal gets its own settings back
// when the PosixTerminal is destroyed, when RestoreTerminal() is called, and
// before the program stops by Ctrl+Z (SIGTSTP) or ends by any signal whose
// default action ends it (SIGINT, SIGTERM, SIGHUP, SIGSEGV, SIGXFSZ, the
// real-time signals and all the others); when the program is continued
// after a stop, the game's mode is set again and, in the foreground, when
// the terminal was handed to another meanwhile, the screen's last line (the
// prompt and what was typed) is to be shown again (kScreenLost). While
// the program is a background job it leaves the terminal's settings to the
// foreground. A signal that was ignored when the game started stays ignored.
// SIGPIPE is ignored meanwhile, so that writing to a closed pipe is a failed
// write the game reports, not a silent death.
class PosixTerminal : public Terminal {
 public:
  PosixTerminal();
  ~PosixTerminal() override;
  PosixTerminal(const PosixTerminal&) = delete;
  PosixTerminal& operator=(const PosixTerminal&) = delete;

  bool IsInteractive() const override { return input_is_terminal_; }
  bool ScreenIsATerminal() const override { return output_is_terminal_; }
  std::size_t Write(std::string_view bytes) override;
  std::size_t Columns() const override;
  std::string_view ClearScreenBytes() const override;
  // A terminal's keys are read one at a time, as they are typed; a pipe or
  // a file is read in blocks, and each byte is then taken from the block.
  int ReadByte(int timeout_ms) override;

 private:
  bool input_is_terminal_;
  bool output_is_terminal_;
  unsigned char input_[4096];
  std::size_t input_next_ = 0;
  std::size_t input_end_ = 0;
};

// Gives the terminal its own settings back now (the Linux front end does so
// before it reports a run-time error). Does nothing when they are back
// already.
void RestoreTerminal();

}  // namespace shardkeep
