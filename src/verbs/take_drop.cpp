#include "verbs/take_drop.h"

namespace shardkeep {

void Take() {}
void Drop() {}
void Inventory() {}

}  // namespace shardkeep
