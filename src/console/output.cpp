/*
 * Each print goes through Show, which joins the pieces in the screen queue and passes the same
 * text to the printer while PrinterOn is set. That text has its line ends turned to LF but its
 * control bytes as typed. ClearScreen and WriteConsoleOnly never reach the printer. EchoToPrinter
 * never reaches the screen.
 */
#include "console/output.h"

#include <initializer_list>
#include <string>

#include "console/console.h"
#include "console/output_queue.h"
#include "console/printer.h"
#include "platform/run_error.h"
#include "state/game_state.h"

namespace shardkeep {

namespace {

constexpr FailSite kWriteSite{kConsoleSegment, 0x0001};
constexpr FailSite kClearSite{kConsoleSegment, 0x0002};

// The screen, then the transcript while the printer is on.
void Show(std::initializer_list<std::string_view> pieces) {
  const std::string_view shown = QueueShownForScreen(pieces, kWriteSite);
  // The view is copied into a string before PrinterWrite runs. That call may flush the queue,
  // which clears the buffer the view points into.
  if (Game.PrinterOn) PrinterWrite(std::string(shown));
}

// Two blanks and the text, cut to 255 in all.
std::string_view IndentedPart(const Text& text) { return text.view().substr(0, Text::kMaxLength - 2); }

}  // namespace

void EchoToPrinter(std::string_view bytes) {
  if (Game.PrinterOn) PrinterWrite(bytes);
}

void PrintLine(const Text& text) { Show({text.view(), "\n"}); }

void PrintIndented(const Text& text) { Show({"  ", IndentedPart(text), "\n"}); }

void PrintIndentedLines(std::span<const Text> lines) {
  for (const Text& line : lines) PrintIndented(line);
}
void PrintText(const Text& text) { Show({text.view()}); }

void PrintIndentedText(const Text& text) { Show({"  ", IndentedPart(text)}); }

void PrintBlankLine() { Show({"\n"}); }

void ClearScreen() {
  QueueForScreen(ActiveTerminal().ClearScreenBytes(), kClearSite);
  // LineEditor places its echo after prompt_shown. Once the screen is cleared no prompt is shown,
  // so an edit starts from the first column.
  ActiveConsole().prompt_shown.clear();
}

void WriteConsoleOnly(std::string_view bytes) { QueueShownForScreen({bytes}, kWriteSite); }

}  // namespace shardkeep
