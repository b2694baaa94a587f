// A small unsigned big integer, just enough to turn reals into exact decimal
// digits and decimal numbers into exact binary fractions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace shardkeep {

class BigNatural {
 public:
  BigNatural() = default;  // zero
  explicit BigNatural(std::uint64_t value);

  bool IsZero() const { return limbs_.empty(); }
  // Number of significant bits; 0 for zero.
  std::int64_t BitLength() const;

  void MultiplyAdd(std::uint32_t factor, std::uint32_t addend);
  // Multiplies by base^count.
  void MultiplyByPower(std::uint32_t base, std::int64_t count);
  void ShiftLeft(std::int64_t bits);
  void ShiftRightOne();
  // Requires *this >= other.
  void Subtract(const BigNatural& other);
  // Divides in place and returns the remainder; divisor must not be 0.
  std::uint32_t DivideSmall(std::uint32_t divisor);
  std::string ToDecimal() const;

  friend int Compare(const BigNatural& a, const BigNatural& b);

 private:
  void Trim();

  std::vector<std::uint32_t> limbs_;  // least significant first, no high zero limbs
};

}  // namespace shardkeep
