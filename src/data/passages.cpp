#include "data/passages.h"

namespace shardkeep {

void ShowPassage(std::string_view) {}

}  // namespace shardkeep
