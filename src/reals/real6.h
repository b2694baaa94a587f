// The game's reals (Time, Strength, Energy): stored in a 6-byte form with a
// 40-bit significand, computed in 80-bit extended precision. Both are done
// here with integers only, so every rounding step is the same on any host and
// the hunger and fatigue marks fall on exactly the same turns.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shardkeep {

// An extended-precision value:
// (-1)^negative * significand * 2^(exponent - 63). A zero significand means
// zero; otherwise bit 63 of the significand is set.
struct Extended {
  bool negative = false;
  std::int32_t exponent = 0;
  std::uint64_t significand = 0;
};

Extended ExtendedFromInteger(std::int64_t value);
// The extended value nearest to numerator / denominator (ties to even), as
// for the steps 1/30, 1/60 and 0.4 = 2/5. The denominator must not be 0.
Extended ExtendedNearest(std::int64_t numerator, std::int64_t denominator);

// Exact result rounded to 64 significant bits, to nearest, ties to even.
Extended Add(const Extended& a, const Extended& b);
Extended Subtract(const Extended& a, const Extended& b);
Extended Multiply(const Extended& a, const Extended& b);

// -1, 0 or 1 as a is below, equal to or above b.
int Compare(const Extended& a, const Extended& b);

// Truncates toward zero. A value beyond the 64-bit integer range is a
// floating-point overflow (run-time error 205).
std::int64_t TruncateToInteger(const Extended& value);

// The stored form. Byte 0: exponent biased by 129 (0 means zero, whatever the
// other bytes hold); bytes 1 to 4: fraction bits 0 to 31, low byte first;
// byte 5: fraction bits 32 to 38 in bits 0 to 6, the sign in bit 7.
// Value: (-1)^sign * (1 + fraction / 2^39) * 2^(exponent - 129).
class Real6 {
 public:
  Real6() = default;  // zero

  static Real6 FromBytes(const std::array<std::uint8_t, 6>& bytes);
  // Keeps the upper 40 bits of the significand and adds one unit in the last
  // kept bit when the 41st bit is 1 (a carry raises the exponent). A rounded
  // magnitude below 2^-128 is stored as 0; one of 2^127 or more is a
  // floating-point overflow (run-time error 205).
  static Real6 Narrow(const Extended& value);
  static Real6 FromInteger(std::int64_t value) { return Narrow(ExtendedFromInteger(value)); }

  // Exact: every stored value is an extended value.
  Extended Widen() const;
  const std::array<std::uint8_t, 6>& Bytes() const { return bytes_; }
  bool IsZero() const { return bytes_[0] == 0; }

  // Equal bytes, except that every value with exponent byte 0 is zero.
  friend bool operator==(const Real6& a, const Real6& b);

 private:
  std::array<std::uint8_t, 6> bytes_{};
};

// The nearest double; every stored value has one exactly. For tests and
// debugging only: the game's results never go through host floating point.
double ToDouble(const Real6& value);

// The 23-character form of a real in a position file: a sign (blank or "-"),
// d.dddddddddddddd, "E", the exponent's sign and four exponent digits. The
// digits are the exact value rounded to 15 significant digits, a 16th digit
// of 5 or more rounding up. Zero is " 0.00000000000000E+0000".
std::string FormatScientific(const Real6& value);

// Reads a real number token: an optional sign, digits with an optional "."
// and fraction (at least one digit in all; ".5" and "5." are both accepted),
// then an optional exponent: "E" or "e", an optional sign and at least one
// digit. Nothing else is allowed. Returns the extended value nearest to the
// exact decimal value (ties to even); magnitudes too small for the extended
// range give zero. Returns nothing for a malformed token or a magnitude of
// 2^16384 or more.
std::optional<Extended> ParseDecimalReal(std::string_view token);

}  // namespace shardkeep
