// How many columns a terminal gives a character.
#pragma once

namespace shardkeep {

// The columns of a Unicode character on a terminal, as the C library's
// character tables (wcwidth, in a UTF-8 locale) give them: 0 for a mark that
// joins the character before it (an accent, a zero-width space, a direction
// mark), 2 for a wide one (CJK, most emoji), 1 for others; -1 for one that
// has no width: a control, an unassigned code, a noncharacter, a line or
// paragraph separator. Where no UTF-8 locale exists, every character counts
// as one column.
int CharacterColumns(char32_t character);

}  // namespace shardkeep
