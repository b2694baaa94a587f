// The screen and keyboard as the platform offers them. The real terminal and
// the scripted terminal of the tests both implement this; everything the game
// shows or reads goes through the one active terminal.
#pragma once

#include <cstddef>
#include <string_view>

namespace shardkeep {

class Terminal {
 public:
  static constexpr int kEndOfInput = -1;  // input closed or failed
  static constexpr int kNoByteYet = -2;   // the wait for a byte timed out
  // The program was stopped and continued, and others wrote on the screen
  // meanwhile: the screen's last line (a prompt, a half-typed line) is to be
  // shown again where the cursor now stands.
  static constexpr int kScreenLost = -3;
  // What empties a terminal's screen: the cursor home, then the screen erased.
  static constexpr std::string_view kTerminalClearScreen = "\x1b[H\x1b[2J";

  virtual ~Terminal() = default;

  // A real terminal: the program echoes keys as they are typed. Otherwise
  // (a pipe or a script) a finished line is echoed when Enter is read.
  virtual bool IsInteractive() const = 0;

  // The screen is a terminal, which would act on control bytes: those from
  // files and typed input are then shown visibly (see shown_characters.h).
  virtual bool ScreenIsATerminal() const { return false; }

  // Writes bytes to the screen, all of them unless the write fails, and
  // returns how many were written. The game gathers its output and calls
  // this once before each wait for input.
  virtual std::size_t Write(std::string_view bytes) = 0;

  // The screen's width in columns, asked each time (it may be resized); 0
  // when it is not known or not a terminal.
  virtual std::size_t Columns() const { return 0; }

  // The bytes that empty the screen when written.
  virtual std::string_view ClearScreenBytes() const = 0;

  // The next input byte (0 to 255). A timeout of 0 or more limits the wait
  // (used after a lone Esc on an interactive terminal) and gives kNoByteYet
  // when nothing came; a negative timeout waits as long as it takes. A real
  // terminal may give kScreenLost instead of a byte.
  virtual int ReadByte(int timeout_ms) = 0;
};

}  // namespace shardkeep
