/*
 * Reports light from the spell, a burning candle carried or here, or any castle room.
 */
#include "rules/light.h"

#include "state/game_state.h"

namespace shardkeep {

bool IsLit() {
  if (Game.Flag(kLightSpellCast)) return true;
  if (Game.CandleLife > 0 && Game.IsAtHand(kCandle)) return true;
  return Game.CurrentRoom >= kFirstCastleRoom;
}

}  // namespace shardkeep
