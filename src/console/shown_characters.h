// How bytes from the data files and from typed input look on a terminal.
// Control bytes would act there (clear the screen, set the window title,
// write the clipboard) instead of being seen, so each one is shown visibly in
// caret form: ESC as "^[", BEL as "^G", DEL as "^?", and a C1 control (0x80
// to 0x9F alone, or the same character in UTF-8) as "M-" and the caret form
// of its low seven bits ("M-^[" for CSI). A byte that belongs to no UTF-8
// character (a stray byte, or one of a sequence that only looks like one: a
// surrogate, an overlong form, a code beyond U+10FFFF), and each byte of a
// character the terminal has no width for, is shown the same way: "M-" and
// the form of its low seven bits ("M-m" for 0xED). Each terminal would
// otherwise show such bytes in its own number of columns. Line ends and tabs
// stay as they are, and so does every printable character of UTF-8 text. On
// a pipe none of this applies: the game's output stays byte for byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace shardkeep {

struct ShownCharacter {
  std::size_t size;    // the bytes of the text it stands for
  std::string shown;   // what the terminal is sent for it
  std::size_t columns; // the columns it takes on the screen: 0 for a mark
                       // that joins the character before it, 2 for a wide one
};

// The text as characters: one for each UTF-8 character, each control byte
// and each byte that belongs to no character. With `more_may_follow` (a line
// still being typed), an unfinished UTF-8 character at the end is one
// character that shows nothing yet; otherwise its bytes stand alone.
std::vector<ShownCharacter> ShownCharacters(std::string_view text, bool more_may_follow = false);

// The text as a terminal is sent it.
std::string ShownOnTerminal(std::string_view text);

}  // namespace shardkeep
