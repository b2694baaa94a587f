#include "rules/turn_events.h"

namespace shardkeep {

void TurnEvents() {}

}  // namespace shardkeep
