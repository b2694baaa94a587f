// What happens every turn: objects put back, the clock, the creatures,
// hunger, fatigue, the candle, darkness and overload.
#pragma once

namespace shardkeep {

void TurnEvents();

}  // namespace shardkeep
