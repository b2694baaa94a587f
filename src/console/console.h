// The console of one run of the game: the terminal, and everything the
// console operations keep from one call to the next. The front end makes
// one for its run, each in-process test one afresh; the operations reach
// it through ActiveConsole().
#pragma once

#include <cstddef>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "platform/run_error.h"
#include "platform/terminal.h"

namespace shardkeep {

struct Console {
  explicit Console(Terminal& screen_and_keyboard) : terminal(&screen_and_keyboard) {}
  ~Console();  // closes the transcript
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  Terminal* terminal;

  // The keyboard (keys.cpp): bytes read past the key they followed, taken
  // before the terminal's next; whether an LF right after a CR is dropped.
  std::deque<int> held_back;
  bool swallow_line_feed = false;

  // The line editor (line_input.cpp): the last line any line read took in,
  // and the line being typed (empty while no line is read).
  std::string previous_line;
  std::string typed_line;

  // While the screen is a terminal, what its last row shows before the line
  // being typed, as the terminal was sent it: the game's text since the last
  // line end or clearing of the screen (a prompt). The line editor erases
  // from where it stands; after a stop the row is shown again.
  std::string prompt_shown;

  // The output queue (output_queue.cpp), kept between flushes with its
  // capacity, so a turn allocates nothing: the screen's bytes and where
  // each failure site's bytes begin; the transcript's bytes, and how much
  // screen text came before each piece of them.
  struct SiteStart {
    std::size_t offset;
    FailSite site;
  };
  struct PrinterCut {
    std::size_t screen_bytes;
    std::size_t printer_bytes;
  };
  std::string screen;
  std::vector<SiteStart> screen_sites;
  std::string printer;
  std::vector<PrinterCut> printer_cuts;
  std::string shown_as_they_are;

  // The transcript file (printer.cpp), open from the first echo on.
  std::FILE* transcript = nullptr;
};

// Makes `console` the one the console operations use (nullptr: none).
void UseConsole(Console* console);

// The console in use. Every byte shown or typed reaches it, so it is read
// inline; only UseConsole sets it.
namespace console_in_use {
extern Console* active;
}
inline Console& ActiveConsole() { return *console_in_use::active; }

// The active console's terminal, and a change of it.
inline Terminal& ActiveTerminal() { return *ActiveConsole().terminal; }
inline void SetActiveTerminal(Terminal* terminal) { ActiveConsole().terminal = terminal; }

}  // namespace shardkeep
