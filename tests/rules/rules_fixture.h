// Shared set-up of the world-rule tests: a passage folder (support/
// scratch_world.h) and a small, quiet world: a lit room, a full day ahead,
// plenty of food, normal strength.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "rules/clock.h"
#include "rules/turn_events.h"
#include "state/game_state.h"
#include "support/in_process.h"
#include "support/scratch_world.h"

namespace shardkeep::rules_test {

using testing::Place;

inline Real6 Stored(std::int64_t whole) { return Real6::FromInteger(whole); }
inline Real6 Stored(std::int64_t numerator, std::int64_t denominator) {
  return Real6::Narrow(ExtendedNearest(numerator, denominator));
}

// The stored value after `steps` clock steps of its kind (for instance
// Energy 5.0 after 119 steps, one step before the first hunger mark).
inline Real6 EnergyAfter(const Real6& start, int steps) {
  const Real6 saved = Game.Energy;
  Game.Energy = start;
  for (int step = 0; step < steps; ++step) SpendEnergy();
  const Real6 result = Game.Energy;
  Game.Energy = saved;
  return result;
}
inline Real6 TimeAfter(const Real6& start, int steps) {
  const Real6 saved = Game.Time;
  Game.Time = start;
  for (int step = 0; step < steps; ++step) AdvanceTime();
  const Real6 result = Game.Time;
  Game.Time = saved;
  return result;
}

// What the player reads on falling asleep in a bed, and on waking.
inline constexpr const char* kSleepLines =
    "  The bed is soft and comfortable, and you slip into a deep slumber.\n"
    "\n";
inline constexpr const char* kWakeLine = "  You wake up and stretch, ready to start a new day.\n";

// A game in a quiet world: room 20 (lit, no bed, no creature), Time 7.0,
// Energy 100.0 (no hunger mark for thousands of turns), Strength 100.
class RulesTest : public ::testing::Test {
 protected:
  void StartGame(const std::string& keys = "") {
    game_.emplace(keys);
    Game.CurrentRoom = 20;
    Game.Time = Stored(7);
    Game.Energy = Stored(100);
    Game.Strength = Stored(100);
    for (int room = 1; room <= kRoomCount; ++room) Game.Rooms[room].Title = "ROOM " + std::to_string(room);
  }
  void SetUp() override { StartGame(); }

  const std::string& Screen() const { return game_->Screen(); }
  void ForgetScreen() { game_->ForgetScreen(); }

  // Runs up to `turns` turn events, stopping after a death, and returns what
  // each turn showed, by turn number, for the turns that showed anything.
  std::map<int, std::string> RunTurns(int turns) {
    std::map<int, std::string> shown;
    for (int turn = 1; turn <= turns && !Game.PlayerDead; ++turn) {
      ForgetScreen();
      TurnEvents();
      if (!Screen().empty()) shown[turn] = Screen();
    }
    return shown;
  }

 private:
  testing::PassageFolder folder_{"VAMPKILL", "MEDUSA", "NONOTHING", "ONLYARMOR", "ONLYSHIELD", "BOTHTHINGS",
                                 "NOFOOD", "SLEEPDUNGEON", "GOTCAUGHT", "DARK", "KINGSBED", "FORGOTVAMP",
                                 "OVERFLOW", "DRINKWATER", "SPILLSOUP", "STONEMELTS", "SEESRING", "CRUSHED",
                                 "TAKESRING", "FORMKEY"};
  std::optional<testing::InProcessGame> game_;
};

}  // namespace shardkeep::rules_test
