// The numbers the rules play by: the points of every award, the marks and
// thresholds of the clock, food and strength, and fixed loads, each under
// this one name (the maze's geometry is with the room numbers).
#pragma once

namespace shardkeep {

// An exact fraction, worked out in extended precision where it is used.
struct Ratio {
  int numerator;
  int denominator;
};

// Awards. Each is scored once in a game; together they make the maximum.
inline constexpr int kMaxScore = 195;
inline constexpr int kKingFreedPoints = 15;        // the shackles opened with the black key
inline constexpr int kHotShardPoints = 10;         // the hot object opened with gloves on
inline constexpr int kOrbPoints = 15;              // the safe opened with the septacrystal
inline constexpr int kCoffinPoints = 10;           // the coffin opened
inline constexpr int kNutCrackedPoints = 5;
inline constexpr int kGrayKeyPoints = 5;           // found in the ashes
inline constexpr int kSilverKeyPoints = 2;
inline constexpr int kSecretPassagePoints = 10;    // the stone pressed often enough
inline constexpr int kBeastKilledPoints = 10;
inline constexpr int kScrollBurnedPoints = 10;     // the revival scroll shows its spell
inline constexpr int kGreenShardPoints = 10;       // the tune played on the piano
inline constexpr int kShieldPoints = 5;            // found behind the bookcase
inline constexpr int kMetalShardPoints = 10;       // reached with the magnet on its string
inline constexpr int kMuralDoorPoints = 3;
inline constexpr int kStaircasePoints = 5;         // pulled down from the ladder
inline constexpr int kWaterShardPoints = 10;       // the jar broken
inline constexpr int kBlackKeyPoints = 5;          // found among the shreds
inline constexpr int kRopeFallsPoints = 5;         // the rope falls through the hole
inline constexpr int kMedusaPoints = 10;           // the medusa sees herself in the mirror
inline constexpr int kShardsJoinedPoints = 10;
inline constexpr int kStatueRevivedPoints = 15;
inline constexpr int kMazeSolvedPoints = 10;       // the first way out of the maze
inline constexpr int kEscapePoints = 5;            // down the cord from the tower
// A freed king or a found orb left behind at the escape costs this much.
inline constexpr int kLeftBehindPenalty = 15;

// The clock, every turn: the food reserve falls, the hour rises, and
// strength drifts back toward full by a step.
inline constexpr Ratio kEnergyPerTurn{1, 30};
inline constexpr Ratio kHoursPerTurn{1, 60};
inline constexpr Ratio kStrengthDrift{2, 5};
inline constexpr int kFullStrength = 100;

// Marks of the food reserve, trunc(Energy x 100), where hunger speaks; at
// the last the player starves.
inline constexpr int kHungryMark = 100;
inline constexpr int kEatSoonMark = 50;
inline constexpr int kStarvingMark = 10;
inline constexpr int kStarvedMark = 0;

// Marks of the clock, trunc(Time x 100), where fatigue speaks; at the last
// the player collapses.
inline constexpr int kAfternoonMark = 1499;
inline constexpr int kBedtimeMark = 2249;
inline constexpr int kVeryTiredMark = 2274;
inline constexpr int kEyesClosingMark = 2289;
inline constexpr int kCollapseMark = 2301;

// Sleep: allowed from 22.25 hours; the player wakes at 7 with full strength
// and a food reserve of at most one half.
inline constexpr Ratio kBedtime{89, 4};
inline constexpr int kWakingHour = 7;
inline constexpr Ratio kMorningEnergy{1, 2};
// After this hour the sundial casts no shadow.
inline constexpr int kDuskHour = 21;

// Food and drink.
inline constexpr int kLastingFoodEnergy = 5;
inline constexpr int kNotHungryAbove = 3;   // soup is refused above this food reserve
inline constexpr int kSoupEnergy = 10;      // the food reserve after a bowl of soup
inline constexpr int kStrongDrinkStrength = 40;
inline constexpr int kHiccupDrinkWeakness = 30;
// The soup pot's portions at the levels that its look names.
inline constexpr int kFullPot = 15;
inline constexpr int kFullPotFrom = 14;
inline constexpr int kNearlyFullPotFrom = 10;
inline constexpr int kSomeLeftFrom = 5;

// Fixed loads: what an object takes off the load when it leaves the
// player's hands that way, whatever its own weight.
inline constexpr int kLastingFoodLoad = 5;
inline constexpr int kDrinkLoad = 10;       // the strong drink and the hiccup drink
inline constexpr int kRopeLoad = 15;        // the rope tied to the statue or stand
inline constexpr int kCordLoad = 1;         // the cord going back to the tower
inline constexpr int kNutLoad = 1;          // the nut cracked in hand
inline constexpr int kMatchbookLoad = 1;    // the empty matchbook thrown away
inline constexpr int kFreedKingWeight = 85;

// Light and darkness.
inline constexpr int kCandleTurns = 20;     // light from one lit candle
inline constexpr int kCandleDimBelow = 4;   // turns left when it starts to dim
inline constexpr int kDarkTurnsToDie = 2;

// Puzzles.
inline constexpr int kPressesToOpen = 8;    // presses of the stone to the secret passage

}  // namespace shardkeep
