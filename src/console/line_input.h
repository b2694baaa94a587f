// Reading a typed line with the console's editing keys.
#pragma once

#include "state/text.h"

namespace shardkeep {

// The longest line the console accepts.
inline constexpr std::size_t kMaxTypedLine = 126;

// Reads one line. Backspace (8, 127) and Ctrl+S erase the last character;
// Esc and Ctrl+A the whole line; Ctrl+D (Right, F1) brings back the next
// character and Ctrl+F (Up, F3) the rest of the line typed before; other
// control and extended keys are ignored. On a real terminal every change is
// echoed as typed; otherwise the finished line and a line end are echoed
// when Enter is read. With `to_printer`, the finished line and a line end go
// to the transcript while the printer is on. The end of input ends a line
// already begun as Enter would; with nothing left to read it is run-time
// error 100.
Text ReadInputLine(bool to_printer = true);

// Reads a line and throws it away (nothing reaches the transcript).
void WaitForEnter();

}  // namespace shardkeep
