#include "console/printer.h"

#include <cstdio>

#include "state/file_names.h"
#include "state/run_error.h"

namespace shardkeep {

namespace {

std::FILE* printer = nullptr;

constexpr FailSite kPrinterOpenSite{kConsoleSegment, 0x0101};
constexpr FailSite kPrinterWriteSite{kConsoleSegment, 0x0102};

}  // namespace

void PrinterWrite(std::string_view bytes) {
  if (printer == nullptr) {
    printer = std::fopen(ResolveFileName("PRINTER.TXT").c_str(), "ab");
    if (printer == nullptr) RaiseRunError(kWriteFailure, kPrinterOpenSite);
  }
  if (std::fwrite(bytes.data(), 1, bytes.size(), printer) != bytes.size() || std::fflush(printer) != 0) {
    RaiseRunError(kWriteFailure, kPrinterWriteSite);
  }
}

void ClosePrinter() {
  if (printer != nullptr) std::fclose(printer);
  printer = nullptr;
}

}  // namespace shardkeep
