#include "rules/clock.h"

#include "state/game_state.h"
#include "state/rule_numbers.h"

namespace shardkeep {

namespace {

// The steps of one turn and the strength the player drifts back to, worked
// out once at start: the bit-by-bit division behind a step costs more than
// the rest of a turn.
const Extended kEnergyStep = ExtendedOf(kEnergyPerTurn);
const Extended kTimeStep = ExtendedOf(kHoursPerTurn);
const Extended kStrengthStep = ExtendedOf(kStrengthDrift);
const Extended kFullStrengthExtended = ExtendedFromInteger(kFullStrength);

std::int64_t Mark(const Real6& value) {
  return TruncateToInteger(Multiply(value.Widen(), ExtendedFromInteger(100)));
}

}  // namespace

Extended ExtendedOf(const Ratio& ratio) { return ExtendedNearest(ratio.numerator, ratio.denominator); }

Real6 Increased(const Real6& value, const Extended& amount) { return Real6::Narrow(Add(value.Widen(), amount)); }

Real6 Decreased(const Real6& value, const Extended& amount) {
  return Real6::Narrow(Subtract(value.Widen(), amount));
}

int CompareReal(const Real6& value, const Extended& other) { return Compare(value.Widen(), other); }

void SpendEnergy() { Game.Energy = Decreased(Game.Energy, kEnergyStep); }

void AdvanceTime() { Game.Time = Increased(Game.Time, kTimeStep); }

// Two separate tests on the current value, then the snap to exactly 100 once
// strength is less than 1 away from it.
void DriftStrength() {
  if (CompareReal(Game.Strength, kFullStrengthExtended) > 0) Game.Strength = Decreased(Game.Strength, kStrengthStep);
  if (CompareReal(Game.Strength, kFullStrengthExtended) < 0) Game.Strength = Increased(Game.Strength, kStrengthStep);
  const Extended distance = Subtract(Game.Strength.Widen(), kFullStrengthExtended);
  if (Compare(distance, ExtendedFromInteger(-1)) > 0 && Compare(distance, ExtendedFromInteger(1)) < 0) {
    Game.Strength = Real6::Narrow(kFullStrengthExtended);
  }
}

void AdvanceClock() {
  SpendEnergy();
  AdvanceTime();
  DriftStrength();
}

std::int64_t EnergyMark() { return Mark(Game.Energy); }

std::int64_t ClockMark() { return Mark(Game.Time); }

}  // namespace shardkeep
