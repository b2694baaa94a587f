// Named passages of PASSAGES.DAT, read from the top of the file at every
// display and shown as indented lines.
#pragma once

#include <string_view>

namespace shardkeep {

void ShowPassage(std::string_view name);

}  // namespace shardkeep
