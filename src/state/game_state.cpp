/*
 * Defines the single global game state and the history reset.
 */
#include "state/game_state.h"

namespace shardkeep {

GameState Game;

void GameState::ClearHistory() {
  for (Text& entry : History) entry = Text();
}

}  // namespace shardkeep
