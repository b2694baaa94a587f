/*
 * Screen bytes and transcript bytes wait in the active Console until FlushOutput writes both.
 * screen_sites records the screen offset where each operation's bytes begin. printer_cuts records,
 * for each transcript append, how many screen bytes came before it. After a partial screen write,
 * the flush can then name the site of the first unwritten byte and pass on only the transcript
 * text queued before it. Discard empties all four together so the offsets stay in step.
 */
#include "console/output_queue.h"

#include <string>
#include <vector>

#include "console/console.h"
#include "console/printer.h"
#include "console/shown_characters.h"

namespace shardkeep {

namespace {

using SiteStart = Console::SiteStart;
using PrinterCut = Console::PrinterCut;

void MarkSite(Console& console, FailSite site) {
  std::vector<SiteStart>& screen_sites = console.screen_sites;
  // An entry is added only when the site changes, so consecutive writes from one operation share
  // it and offsets keep rising.
  if (screen_sites.empty() || screen_sites.back().site.segment != site.segment ||
      screen_sites.back().site.offset != site.offset) {
    screen_sites.push_back({console.screen.size(), site});
  }
}

// Turns each CR or CR LF from `start` on into one LF, in place.
void ShowLineEnds(std::string& screen, std::size_t start) {
  std::size_t to = screen.find('\r', start);
  if (to == std::string::npos) return;
  // Example: "a\r\nb\rc" becomes "a\nb\nc". `to` never passes `from`, so writing in place never
  // overwrites an unread byte.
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

FailSite SiteOfByte(const Console& console, std::size_t offset) {
  // The last start at or below the offset wins. A screen byte exists only after MarkSite has run,
  // so the list is not empty here.
  FailSite site = console.screen_sites.front().site;
  for (const SiteStart& start : console.screen_sites) {
    if (start.offset <= offset) site = start.site;
  }
  return site;
}

// The transcript text that followed only screen bytes written.
std::string_view PrinterTextAfter(const Console& console, std::size_t screen_written) {
  std::size_t end = 0;
  for (const PrinterCut& cut : console.printer_cuts) {
    // Example: with cuts {3,5} and {10,9} and 7 screen bytes written, end is 5. The transcript
    // text queued after screen byte 7 is dropped.
    if (cut.screen_bytes <= screen_written) end = cut.printer_bytes;
  }
  return std::string_view(console.printer).substr(0, end);
}

// Forgets what is held.
void Discard(Console& console) {
  console.screen.clear();
  console.screen_sites.clear();
  console.printer.clear();
  console.printer_cuts.clear();
}

}  // namespace

void QueueForScreen(std::string_view bytes, FailSite site) {
  if (bytes.empty()) return;
  Console& console = ActiveConsole();
  MarkSite(console, site);
  console.screen += bytes;
}

std::string_view QueueShownForScreen(std::initializer_list<std::string_view> pieces, FailSite site) {
  Console& console = ActiveConsole();
  std::string& screen = console.screen;
  const std::size_t start = screen.size();
  MarkSite(console, site);
  for (std::string_view piece : pieces) screen += piece;
  ShowLineEnds(screen, start);
  // On a pipe the screen keeps the joined bytes, and the caller gets a view of those same bytes.
  if (!console.terminal->ScreenIsATerminal()) return std::string_view(screen).substr(start);
  // A terminal is sent the control bytes visibly; the caller gets the bytes
  // as they are.
  std::string& shown_as_they_are = console.shown_as_they_are;
  shown_as_they_are.assign(screen, start);
  screen.resize(start);
  screen += ShownOnTerminal(shown_as_they_are);
  const std::string_view shown = std::string_view(screen).substr(start);
  const std::size_t line_end = shown.rfind('\n');
  if (line_end == std::string_view::npos) {
    console.prompt_shown += shown;
  } else {
    // Only the text after the last LF shares the prompt's line. Without an LF, the text continues
    // the prompt already shown.
    console.prompt_shown.assign(shown.substr(line_end + 1));
  }
  return shown_as_they_are;
}

void QueueForPrinter(std::string_view bytes) {
  Console& console = ActiveConsole();
  console.printer += bytes;
  console.printer_cuts.push_back({console.screen.size(), console.printer.size()});
}

void FlushOutput() {
  Console& console = ActiveConsole();
  const std::string& screen = console.screen;
  if (screen.empty() && console.printer.empty()) return;
  const std::size_t written = screen.empty() ? 0 : console.terminal->Write(screen);
  const bool screen_failed = written < screen.size();
  const FailSite failed_site = screen_failed ? SiteOfByte(console, written) : FailSite{};
  const std::string_view transcript = PrinterTextAfter(console, written);
  // Forgotten first: whatever fails below ends the run.
  std::string text(transcript);
  Discard(console);
  if (!text.empty()) WriteToPrinterFile(text);
  if (screen_failed) RaiseRunError(kWriteFailure, failed_site);
}

}  // namespace shardkeep
