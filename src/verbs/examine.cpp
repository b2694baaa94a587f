#include "verbs/examine.h"

namespace shardkeep {

void Examine() {}
void Smell() {}

}  // namespace shardkeep
