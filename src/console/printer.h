// The printer: the transcript file PRINTER.TXT in the current directory,
// opened for appending the first time something is echoed to it and kept
// open to the end of the run. A failed open or write is run-time error 101.
#pragma once

#include <string_view>

namespace shardkeep {

void PrinterWrite(std::string_view bytes);

// Closes the transcript file (at program end, and between in-process tests).
void ClosePrinter();

}  // namespace shardkeep
