#include "console/output.h"

#include <string>

#include "console/printer.h"
#include "console/terminal.h"
#include "state/game_state.h"
#include "state/run_error.h"

namespace shardkeep {

namespace {

constexpr FailSite kWriteSite{kConsoleSegment, 0x0001};
constexpr FailSite kClearSite{kConsoleSegment, 0x0002};

// Texts from the data files carry CR LF inside them (a room title written
// over two lines); the screen and the transcript show those as line ends.
std::string LineEndsShown(std::string_view bytes) {
  std::string shown;
  shown.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r') {
      shown += '\n';
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      shown += bytes[i];
    }
  }
  return shown;
}

void Show(std::string_view bytes) {
  const std::string shown = LineEndsShown(bytes);
  if (!ActiveTerminal().Write(shown)) RaiseRunError(kWriteFailure, kWriteSite);
  EchoToPrinter(shown);
}

}  // namespace

void EchoToPrinter(std::string_view bytes) {
  if (Game.PrinterOn) PrinterWrite(bytes);
}

void PrintLine(const Text& text) { Show(text.str() + "\n"); }

void PrintIndented(const Text& text) { Show((Text("  ") + text).str() + "\n"); }

void PrintText(const Text& text) { Show(text.view()); }

void PrintIndentedText(const Text& text) { Show((Text("  ") + text).view()); }

void PrintBlankLine() { Show("\n"); }

void ClearScreen() {
  if (!ActiveTerminal().ClearScreen()) RaiseRunError(kWriteFailure, kClearSite);
}

void WriteConsoleOnly(std::string_view bytes) {
  if (!ActiveTerminal().Write(LineEndsShown(bytes))) RaiseRunError(kWriteFailure, kWriteSite);
}

}  // namespace shardkeep
