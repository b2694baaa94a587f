/*
 * Helpers for the bookcase: the shield counts as hidden while it is nowhere, and finding it places
 * the shield in the given room.
 */
#include "verbs/bookcase.h"

#include <cstdint>

#include "console/output.h"
#include "state/game_state.h"

namespace shardkeep {

bool ShieldStillHidden() { return Game.IsNowhere(kShield); }

void FindShield(int room) {
  PrintIndented("You found a shield behind the bookcase!");
  Game.Objects[kShield].Location = static_cast<std::int16_t>(room);
}

void NothingMoreBehindBookcase() { PrintIndented("What more do you want?"); }

}  // namespace shardkeep
