// Whether the player can see: the light spell, the burning candle at hand,
// or a room of the castle, which is always lit.
#pragma once

namespace shardkeep {

bool IsLit();

}  // namespace shardkeep
