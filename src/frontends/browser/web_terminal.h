// The game's screen and keyboard in a browser page. The page's terminal shows
// what the game writes and queues the bytes that typed keys send (as a Linux
// terminal sends them); a read with no byte queued waits for the next key
// without blocking the page.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/terminal.h"

namespace shardkeep {

class WebTerminal : public Terminal {
 public:
  // The page echoes nothing itself: the game does its own echo, as on a
  // real terminal.
  bool IsInteractive() const override { return true; }
  // The page's terminal acts on control bytes like any other, so those that
  // come from files or typed input are shown visibly there too.
  bool ScreenIsATerminal() const override { return true; }
  std::size_t Write(std::string_view bytes) override;
  // The page's terminal is made 80 columns wide (web/page/page.js).
  std::size_t Columns() const override { return 80; }
  // The same bytes as on a Linux terminal: cursor home, then erase the screen.
  std::string_view ClearScreenBytes() const override { return kTerminalClearScreen; }
  int ReadByte(int timeout_ms) override;
};

}  // namespace shardkeep
