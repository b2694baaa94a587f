#include "console/line_input.h"

#include <algorithm>
#include <optional>
#include <string>

#include "console/console.h"
#include "console/keys.h"
#include "console/line_echo.h"
#include "console/output.h"
#include "console/output_queue.h"
#include "console/shown_characters.h"
#include "platform/run_error.h"

namespace shardkeep {

namespace {

constexpr FailSite kEchoSite{kConsoleSegment, 0x0301};
constexpr FailSite kNoLineSite{kConsoleSegment, 0x0302};

constexpr int kCtrlA = 1, kCtrlD = 4, kCtrlF = 6, kBackspace = 8, kLineFeed = 10, kReturn = 13, kCtrlS = 19,
              kEscape = 27, kDelete = 127;

void Echo(std::string_view bytes) {
  if (ActiveTerminal().IsInteractive()) QueueForScreen(bytes, kEchoSite);
}

// The line as typed (kept in the console, to be shown again after a stop),
// and on a terminal the line as shown: each change is echoed by erasing the
// characters shown from the first one that changed and showing the new ones
// (line_echo.h).
class LineEditor {
 public:
  LineEditor() : line_(ActiveConsole().typed_line) { line_.clear(); }
  void Append(char c) {
    if (line_.size() >= kMaxTypedLine) return;
    Change(line_ + c);
  }
  // Backspace: the last character, all of its bytes.
  void EraseLast() {
    if (line_.empty()) return;
    Change(line_.substr(0, line_.size() - ShownCharacters(line_, true).back().size));
  }
  void EraseAll() { Change(""); }
  void RecallNext() {
    const std::string& previous_line = ActiveConsole().previous_line;
    if (line_.size() < previous_line.size()) Append(previous_line[line_.size()]);
  }
  void RecallRest() {
    const std::string& previous_line = ActiveConsole().previous_line;
    const std::size_t end = std::min(previous_line.size(), kMaxTypedLine);
    if (line_.size() < end) Change(line_ + previous_line.substr(line_.size(), end - line_.size()));
  }
  // The line as it ends: the editor is done with it.
  std::string Finish() {
    ActiveConsole().prompt_shown.clear();
    std::string line;
    line.swap(line_);
    return line;
  }

 private:
  void Change(std::string line) {
    Terminal& terminal = ActiveTerminal();
    if (terminal.IsInteractive()) {
      const LineOnScreen screen{ActiveConsole().prompt_shown, terminal.Columns(), terminal.ScreenIsATerminal()};
      Echo(EchoOfChange(screen, line_, line));
    }
    line_ = std::move(line);
  }

  std::string& line_;
};

}  // namespace

Text ReadInputLine(bool to_printer) {
  LineEditor editor;
  bool started = false;
  for (;;) {
    const std::optional<Key> next = ReadKeyUnlessEnd();
    // A last line that the input ends without an Enter still counts as a
    // line; a read with nothing left to take fails.
    if (!next && !started) RaiseRunError(kReadFailure, kNoLineSite);
    const Key key = next.value_or(Key{kLineFeed, false});
    started = true;
    if (key.extended) {
      if (key.code == kRightKey || key.code == kF1Key) editor.RecallNext();
      if (key.code == kUpKey || key.code == kF3Key) editor.RecallRest();
      continue;
    }
    switch (key.code) {
      case kReturn: SwallowLineFeedAfterReturn(); [[fallthrough]];
      case kLineFeed: {
        const std::string line = editor.Finish();
        if (ActiveTerminal().IsInteractive()) {
          Echo("\n");
        } else {
          QueueForScreen(line, kEchoSite);
          QueueForScreen("\n", kEchoSite);
        }
        if (to_printer) EchoToPrinter(line + "\n");
        ActiveConsole().previous_line = line;
        return Text(line);
      }
      case kBackspace:
      case kDelete:
      case kCtrlS: editor.EraseLast(); break;
      case kEscape:
      case kCtrlA: editor.EraseAll(); break;
      case kCtrlD: editor.RecallNext(); break;
      case kCtrlF: editor.RecallRest(); break;
      default:
        if (key.code >= 32) editor.Append(static_cast<char>(key.code));
        break;
    }
  }
}

void WaitForEnter() { ReadInputLine(false); }

}  // namespace shardkeep
