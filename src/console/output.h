// The output operations. Each shows its text on the screen and then, while
// PrinterOn is set, sends the same characters to the printer transcript;
// both wait in the output queue until the game next waits for input.
#pragma once

#include <span>
#include <string_view>

#include "state/text.h"

namespace shardkeep {

void PrintLine(const Text& text);          // the text, a line end
void PrintIndented(const Text& text);      // two blanks, the text (cut to 255 in all), a line end
void PrintText(const Text& text);          // the text, no line end
void PrintIndentedText(const Text& text);  // two blanks and the text, no line end
void PrintBlankLine();                     // a line end only
void ClearScreen();                        // never echoed

// Each line as PrintIndented does it (a passage of the passage file).
void PrintIndentedLines(std::span<const Text> lines);

// Dialog lines that go to the screen only, never to the printer.
void WriteConsoleOnly(std::string_view bytes);

// Sends bytes to the printer only, while it is on (the line end that
// completes a replayed command, the echo of a typed line).
void EchoToPrinter(std::string_view bytes);

}  // namespace shardkeep
