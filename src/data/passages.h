// Named passages of PASSAGES.DAT: a line "*NAME", then the passage's lines
// up to the next line that starts with "*" or the end of the file.
#pragma once

#include <string_view>
#include <vector>

#include "state/text.h"

namespace shardkeep {

// The lines of the passage `name`, read from the top of the file at every
// call (the game shows each as an indented line). The first line after the
// header belongs to the passage even when it starts with "*".
std::vector<Text> ReadPassage(std::string_view name);

}  // namespace shardkeep
