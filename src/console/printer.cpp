#include "console/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "console/console.h"
#include "console/output_queue.h"
#include "platform/file_names.h"
#include "platform/run_error.h"

namespace shardkeep {

namespace {


constexpr FailSite kPrinterOpenSite{kConsoleSegment, 0x0101};
constexpr FailSite kPrinterWriteSite{kConsoleSegment, 0x0102};

// Opened without waiting: a FIFO of that name that nobody reads would
// otherwise hold the game for ever; it is a failed open instead. Writes then
// wait as usual.
std::FILE* OpenTranscript() {
  const int file = open(ResolveFileName("PRINTER.TXT").c_str(),
                        O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (file < 0) RaiseRunError(kWriteFailure, kPrinterOpenSite);
  const int flags = fcntl(file, F_GETFL);
  std::FILE* stream = nullptr;
  if (flags != -1 && fcntl(file, F_SETFL, flags & ~O_NONBLOCK) != -1) stream = fdopen(file, "ab");
  if (stream == nullptr) {
    close(file);
    RaiseRunError(kWriteFailure, kPrinterOpenSite);
  }
  return stream;
}

}  // namespace

void PrinterWrite(std::string_view bytes) {
  if (ActiveConsole().transcript == nullptr) {
    FlushOutput();  // opening creates the file: the screen comes first
    ActiveConsole().transcript = OpenTranscript();
  }
  QueueForPrinter(bytes);
}

void WriteToPrinterFile(std::string_view bytes) {
  std::FILE* printer = ActiveConsole().transcript;
  if (std::fwrite(bytes.data(), 1, bytes.size(), printer) != bytes.size() || std::fflush(printer) != 0) {
    RaiseRunError(kWriteFailure, kPrinterWriteSite);
  }
}

void ClosePrinter() {
  std::FILE*& transcript = ActiveConsole().transcript;
  if (transcript != nullptr) std::fclose(transcript);
  transcript = nullptr;
}

}  // namespace shardkeep
