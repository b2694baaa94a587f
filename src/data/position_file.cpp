#include "data/position_file.h"

namespace shardkeep {

void LoadPosition() {}
void WritePosition(char, const Text&) {}

}  // namespace shardkeep
