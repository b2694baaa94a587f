// What the game shows waits in memory until the game next waits for input
// or changes a file; FlushOutput then writes it to the screen in one call
// and the transcript's share after it. So the screen is up to date whenever
// the game waits, and a failed screen write still ends the run (error 101)
// before any later file change: no transcript text that followed it, no save.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/run_error.h"

namespace shardkeep {

// Holds bytes for the screen. `site` names the operation in the error
// report should the write of these bytes fail.
void QueueForScreen(std::string_view bytes, FailSite site);

// Holds the pieces, joined as one text, for the screen, each CR or CR LF in
// it shown as a line end (texts from the data files carry CR LF inside
// them), and on a terminal its control bytes shown visibly
// (shown_characters.h); a failed write is error 101 at `site`. Returns the
// text with its line ends shown, control bytes as they are (for the
// transcript), valid until the next call here. On a terminal what it shows
// after its last line end is kept as the prompt (Console::prompt_shown).
std::string_view QueueShownForScreen(std::initializer_list<std::string_view> pieces, FailSite site);

// Holds bytes for the open transcript file; they follow the screen bytes
// held so far.
void QueueForPrinter(std::string_view bytes);

// Writes what is held: the screen's bytes in one call, then the
// transcript's. When the screen write fails part-way, the transcript still
// gets the text that followed screen bytes written, as it would have had
// each been written at once; then the run ends with error 101 at the site of
// the first screen byte not written. What is held is forgotten either way.
void FlushOutput();

}  // namespace shardkeep
