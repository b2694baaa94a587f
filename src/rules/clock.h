// The player's clock, food reserve and strength: the three stored reals and
// the arithmetic every rule uses on them. A change is worked out in extended
// precision and narrowed back to the stored form, so the hunger and fatigue
// marks fall on exactly the same turns every time.
#pragma once

#include <cstdint>

#include "reals/real6.h"
#include "state/rule_numbers.h"

namespace shardkeep {

// The extended value nearest to the fraction.
Extended ExtendedOf(const Ratio& ratio);

// The stored value moved by an extended amount and narrowed back.
Real6 Increased(const Real6& value, const Extended& amount);
Real6 Decreased(const Real6& value, const Extended& amount);

// The stored value compared with an extended value: -1, 0 or 1.
int CompareReal(const Real6& value, const Extended& other);

// The clock step of every turn: Energy falls by 1/30, Time rises by 1/60,
// then Strength drifts back toward 100.
void AdvanceClock();
void SpendEnergy();
void AdvanceTime();
void DriftStrength();

// trunc(Energy x 100) and trunc(Time x 100): the hunger and fatigue rules
// act on these.
std::int64_t EnergyMark();
std::int64_t ClockMark();

}  // namespace shardkeep
