// Running parts of the game in-process: a scripted keyboard, a captured
// screen and a fresh game state for every test.
#pragma once

#include <string>

#include "console/console.h"
#include "console/keys.h"
#include "console/line_input.h"
#include "console/output_queue.h"
#include "console/printer.h"
#include "console/scripted_terminal.h"
#include "state/game_state.h"

namespace shardkeep::testing {

class InProcessGame {
 public:
  explicit InProcessGame(std::string keys = "") : terminal_(std::move(keys)), console_(terminal_) {
    Game = GameState{};
    UseConsole(&console_);
  }
  ~InProcessGame() { UseConsole(nullptr); }
  InProcessGame(const InProcessGame&) = delete;
  InProcessGame& operator=(const InProcessGame&) = delete;

  // The screen as the game leaves it before a wait: the output held so far
  // written out.
  const std::string& Screen() const {
    FlushOutput();
    return terminal_.Screen();
  }
  void ForgetScreen() {
    FlushOutput();
    terminal_.ForgetScreen();
  }
  void Type(std::string_view keys) { terminal_.AddKeys(keys); }
  ScriptedTerminal& Terminal() { return terminal_; }

 private:
  ScriptedTerminal terminal_;
  Console console_;  // a fresh keyboard, line editor, output queue and transcript
};

}  // namespace shardkeep::testing
