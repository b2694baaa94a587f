#include "rules/clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "rules/rules_fixture.h"
#include "state/game_state.h"

namespace shardkeep::rules_test {
namespace {

class ClockTest : public RulesTest {};

// 60 climbs and 140 falls by 0.4 a step; the 98th step brings either within
// 1 of 100, where it snaps to exactly 100.
TEST_F(ClockTest, StrengthDriftsBackToExactlyOneHundred) {
  for (const int start : {60, 140}) {
    SCOPED_TRACE(start);
    Game.Strength = Stored(start);
    for (int step = 1; step <= 97; ++step) DriftStrength();
    EXPECT_NE(Game.Strength, Stored(100));
    EXPECT_NEAR(ToDouble(Game.Strength), start < 100 ? 98.8 : 101.2, 1e-6);
    DriftStrength();
    EXPECT_EQ(Game.Strength, Stored(100));
    DriftStrength();
    EXPECT_EQ(Game.Strength, Stored(100));
  }
}

// The soup's 10.0 drifts below the exact multiples of 1/30, so the marks
// step past 100, 50 and 10 and the player starves on the 300th step.
TEST_F(ClockTest, EnergyMarksFromTenDriftBelowTheRoundValues) {
  Game.Energy = Stored(10);
  std::vector<std::int64_t> marks;
  for (int step = 1; step <= 300; ++step) {
    SpendEnergy();
    if (step >= 269) marks.push_back(EnergyMark());
  }
  const std::vector<std::int64_t> expected = {103, 99, 96, 93, 89, 86, 83, 79, 76, 73, 69, 66, 63, 59, 56, 53,
                                              49, 46, 43, 39, 36, 33, 29, 26, 23, 19, 16, 13, 9, 6, 3, 0};
  EXPECT_EQ(marks, expected);
}

}  // namespace
}  // namespace shardkeep::rules_test
