// Every award of the game taken once makes the maximum score; the awards
// that two ways can earn (the shield, the rope's fall, the jar) count once.
#include <gtest/gtest.h>

#include <numeric>

#include "state/rule_numbers.h"

namespace shardkeep {
namespace {

TEST(Awards, EveryAwardTakenOnceMakesTheMaximumScore) {
  const int awards[] = {
      kKingFreedPoints,     kHotShardPoints,   kOrbPoints,          kCoffinPoints,       kNutCrackedPoints,
      kGrayKeyPoints,       kSilverKeyPoints,  kSecretPassagePoints, kBeastKilledPoints,  kScrollBurnedPoints,
      kGreenShardPoints,    kShieldPoints,     kMetalShardPoints,   kMuralDoorPoints,    kStaircasePoints,
      kWaterShardPoints,    kBlackKeyPoints,   kRopeFallsPoints,    kMedusaPoints,       kShardsJoinedPoints,
      kStatueRevivedPoints, kMazeSolvedPoints, kEscapePoints,
  };
  EXPECT_EQ(std::accumulate(std::begin(awards), std::end(awards), 0), kMaxScore);
}

}  // namespace
}  // namespace shardkeep
