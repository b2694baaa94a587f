// What a terminal is sent when the line being typed changes: the characters
// shown from the first one that changed are erased where they stand and the
// new ones shown, so that the screen shows the prompt and the line as typed
// whatever their characters' widths and however many rows they take.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace shardkeep {

struct LineOnScreen {
  std::string_view prompt;  // what the row showed before the line, as sent
  std::size_t width;        // the terminal's columns; 0 when not known
  bool to_terminal;         // the screen is a terminal: typed bytes are shown
                            // visibly; otherwise they go out as they are
};

// The bytes that change the shown `before` line into `after`. Erasing stays
// on one row with Backspace, blank, Backspace for each column; erasing back
// over the end of a row moves the cursor to where the change starts (CR, up,
// right) and clears the screen from there. A mark that joins the character
// before it (an accent, a zero-width character) is erased by showing that
// character again without it, also when it is the prompt's last.
std::string EchoOfChange(const LineOnScreen& screen, std::string_view before, std::string_view after);

// The prompt and the line as a terminal is sent them.
std::string ShownLine(std::string_view prompt, std::string_view line);

}  // namespace shardkeep
