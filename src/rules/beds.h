// The three rooms with a bed, where the player may sleep.
#pragma once

#include "state/game_state.h"

namespace shardkeep {

inline bool HasBed(int room) { return room == kFirstBedRoom || room == kKingsBedRoom || room == kLastBedRoom; }

}  // namespace shardkeep
