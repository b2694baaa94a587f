// The printer: the transcript file PRINTER.TXT in the current directory,
// opened for appending the first time something is echoed to it and kept
// open to the end of the run. A failed open or write is run-time error 101.
#pragma once

#include <string_view>

namespace shardkeep {

// Echoes bytes to the transcript. The first echo brings the screen up to
// date and then opens the file; the bytes wait with the screen's output
// until it is flushed.
void PrinterWrite(std::string_view bytes);

// Appends bytes to the open transcript file at once (the output flush).
void WriteToPrinterFile(std::string_view bytes);

// Closes the transcript file now; the console closes it at its end too.
void ClosePrinter();

}  // namespace shardkeep
