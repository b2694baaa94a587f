// A terminal for tests: keys come from a string, the screen is captured, and
// a cleared screen shows as a form feed, as it does on a pipe.
#pragma once

#include <cstddef>
#include <string>

#include "platform/terminal.h"

namespace shardkeep {

class ScriptedTerminal : public Terminal {
 public:
  explicit ScriptedTerminal(std::string keys, bool interactive = false)
      : keys_(std::move(keys)), interactive_(interactive) {}

  // An interactive scripted terminal stands for a real one, keys and screen.
  bool IsInteractive() const override { return interactive_; }
  bool ScreenIsATerminal() const override { return interactive_; }
  std::size_t Write(std::string_view bytes) override;
  std::size_t Columns() const override { return columns_; }
  std::string_view ClearScreenBytes() const override { return "\f"; }
  int ReadByte(int timeout_ms) override;

  const std::string& Screen() const { return screen_; }
  void ForgetScreen() { screen_.clear(); }
  void AddKeys(std::string_view more) { keys_ += more; }
  // The screen's width (0, the start: not known).
  void SetColumns(std::size_t columns) { columns_ = columns; }

 private:
  std::string keys_;
  std::size_t next_ = 0;
  bool interactive_;
  std::size_t columns_ = 0;
  std::string screen_;
};

}  // namespace shardkeep
