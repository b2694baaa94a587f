#include "console/line_input.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/keys.h"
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

// The line as typed, and on a terminal the line as shown: each change is
// echoed by erasing the characters shown from the first one that changed and
// showing the new ones, so that a UTF-8 character of several bytes, or a byte
// shown visibly in several columns, is erased as the one character it is.
class LineEditor {
 public:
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
  const std::string& Line() const { return line_; }

 private:
  void Change(std::string line) {
    if (ActiveTerminal().IsInteractive()) Echo(EchoOfChange(line));
    line_ = std::move(line);
  }

  std::string EchoOfChange(const std::string& line) const {
    const std::vector<ShownCharacter> before = ShownCharacters(line_, true);
    const std::vector<ShownCharacter> after = ShownCharacters(line, true);
    const bool to_terminal = ActiveTerminal().ScreenIsATerminal();
    std::size_t same = 0;
    std::size_t offset = 0;
    while (same < before.size() && same < after.size() && before[same].size == after[same].size &&
           line_.compare(offset, before[same].size, line, offset, after[same].size) == 0) {
      offset += before[same].size;
      ++same;
    }
    std::string echo;
    for (std::size_t i = same; i < before.size(); ++i) {
      for (std::size_t column = 0; column < before[i].columns; ++column) echo += "\b \b";
    }
    for (std::size_t i = same; i < after.size(); ++i) {
      if (!after[i].shown.empty()) echo += to_terminal ? after[i].shown : line.substr(offset, after[i].size);
      offset += after[i].size;
    }
    return echo;
  }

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
