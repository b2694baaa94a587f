#include "console/line_input.h"

#include <optional>
#include <string>

#include "console/keys.h"
#include "console/output.h"
#include "console/output_queue.h"
#include "console/terminal.h"
#include "state/run_error.h"

namespace shardkeep {

namespace {

constexpr FailSite kEchoSite{kConsoleSegment, 0x0301};
constexpr FailSite kNoLineSite{kConsoleSegment, 0x0302};

constexpr int kCtrlA = 1, kCtrlD = 4, kCtrlF = 6, kBackspace = 8, kLineFeed = 10, kReturn = 13, kCtrlS = 19,
              kEscape = 27, kDelete = 127;

// The last line any line read took in.
std::string previous_line;

void Echo(std::string_view bytes) {
  if (ActiveTerminal().IsInteractive()) QueueForScreen(bytes, kEchoSite);
}

class LineEditor {
 public:
  void Append(char c) {
    if (line_.size() >= kMaxTypedLine) return;
    line_ += c;
    Echo(std::string_view(&c, 1));
  }
  void EraseLast() {
    if (line_.empty()) return;
    line_.pop_back();
    Echo("\b \b");
  }
  void EraseAll() {
    while (!line_.empty()) EraseLast();
  }
  void RecallNext() {
    if (line_.size() < previous_line.size()) Append(previous_line[line_.size()]);
  }
  void RecallRest() {
    while (line_.size() < previous_line.size() && line_.size() < kMaxTypedLine) RecallNext();
  }
  const std::string& Line() const { return line_; }

 private:
  std::string line_;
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
        const std::string& line = editor.Line();
        if (ActiveTerminal().IsInteractive()) {
          Echo("\n");
        } else {
          QueueForScreen(line, kEchoSite);
          QueueForScreen("\n", kEchoSite);
        }
        if (to_printer) EchoToPrinter(line + "\n");
        previous_line = line;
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

void ForgetPreviousLine() { previous_line.clear(); }

}  // namespace shardkeep
