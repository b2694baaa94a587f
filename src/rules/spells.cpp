/*
 * Defines the spell handlers; both bodies are empty, so a call changes nothing.
 */
#include "rules/spells.h"

namespace shardkeep {

void Say() {}
void ReviveStatue() {}

}  // namespace shardkeep
