#include "console/output_queue.h"

#include <string>
#include <vector>

#include "console/printer.h"
#include "console/shown_characters.h"
#include "console/active_terminal.h"

namespace shardkeep {

namespace {

// Where the bytes of each failure site begin in the screen's queue.
struct SiteStart {
  std::size_t offset;
  FailSite site;
};

// The end of a piece of transcript text, and how much screen text came
// before it.
struct PrinterCut {
  std::size_t screen_bytes;
  std::size_t printer_bytes;
};

// Kept between flushes with their capacity, so a turn allocates nothing.
std::string screen;
std::vector<SiteStart> screen_sites;
std::string printer;
std::vector<PrinterCut> printer_cuts;
std::string shown_as_they_are;

void MarkSite(FailSite site) {
  if (screen_sites.empty() || screen_sites.back().site.segment != site.segment ||
      screen_sites.back().site.offset != site.offset) {
    screen_sites.push_back({screen.size(), site});
  }
}

// Turns each CR or CR LF from `start` on into one LF, in place.
void ShowLineEnds(std::size_t start) {
  std::size_t to = screen.find('\r', start);
  if (to == std::string::npos) return;
  for (std::size_t from = to; from < screen.size(); ++from) {
    if (screen[from] == '\r') {
      screen[to++] = '\n';
      if (from + 1 < screen.size() && screen[from + 1] == '\n') ++from;
    } else {
      screen[to++] = screen[from];
    }
  }
  screen.resize(to);
}

FailSite SiteOfByte(std::size_t offset) {
  FailSite site = screen_sites.front().site;
  for (const SiteStart& start : screen_sites) {
    if (start.offset <= offset) site = start.site;
  }
  return site;
}

// The transcript text that followed only screen bytes written.
std::string_view PrinterTextAfter(std::size_t screen_written) {
  std::size_t end = 0;
  for (const PrinterCut& cut : printer_cuts) {
    if (cut.screen_bytes <= screen_written) end = cut.printer_bytes;
  }
  return std::string_view(printer).substr(0, end);
}

}  // namespace

void QueueForScreen(std::string_view bytes, FailSite site) {
  if (bytes.empty()) return;
  MarkSite(site);
  screen += bytes;
}

std::string_view QueueShownForScreen(std::initializer_list<std::string_view> pieces, FailSite site) {
  const std::size_t start = screen.size();
  MarkSite(site);
  for (std::string_view piece : pieces) screen += piece;
  ShowLineEnds(start);
  if (!ActiveTerminal().ScreenIsATerminal()) return std::string_view(screen).substr(start);
  // A terminal is sent the control bytes visibly; the caller gets the bytes
  // as they are.
  shown_as_they_are.assign(screen, start);
  screen.resize(start);
  screen += ShownOnTerminal(shown_as_they_are);
  return shown_as_they_are;
}

void QueueForPrinter(std::string_view bytes) {
  printer += bytes;
  printer_cuts.push_back({screen.size(), printer.size()});
}

void FlushOutput() {
  if (screen.empty() && printer.empty()) return;
  const std::size_t written = screen.empty() ? 0 : ActiveTerminal().Write(screen);
  const bool screen_failed = written < screen.size();
  const FailSite failed_site = screen_failed ? SiteOfByte(written) : FailSite{};
  const std::string_view transcript = PrinterTextAfter(written);
  // Forgotten first: whatever fails below ends the run.
  std::string text(transcript);
  DiscardOutput();
  if (!text.empty()) WriteToPrinterFile(text);
  if (screen_failed) RaiseRunError(kWriteFailure, failed_site);
}

void DiscardOutput() {
  screen.clear();
  screen_sites.clear();
  printer.clear();
  printer_cuts.clear();
}

}  // namespace shardkeep
