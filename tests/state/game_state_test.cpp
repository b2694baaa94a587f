// The small readers of the game state that every rule leans on.
#include <gtest/gtest.h>

#include "state/game_state.h"

namespace shardkeep {
namespace {

TEST(GameState, ALocationOfZeroOrLessIsNowhere) {
  const struct {
    int location;
    bool nowhere;
  } cases[] = {{-32768, true}, {-1, true}, {0, true}, {1, false}, {kRoomCount, false}, {kCarried, false}};
  GameState state;
  for (const auto& c : cases) {
    state.Objects[kShield].Location = static_cast<std::int16_t>(c.location);
    EXPECT_EQ(state.IsNowhere(kShield), c.nowhere) << c.location;
  }
}

TEST(GameState, WhatIsPutDownInTheMazeLandsAtItsWayOut) {
  GameState state;
  state.CurrentRoom = kMazeRoom;
  EXPECT_EQ(state.PutDownRoom(), kMazeExitRoom);
  state.CurrentRoom = kKitchen;
  EXPECT_EQ(state.PutDownRoom(), kKitchen);
}

}  // namespace
}  // namespace shardkeep
