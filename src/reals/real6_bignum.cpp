/*
 * Unsigned big integer held as 32-bit limbs, least significant first. Every mutating operation
 * leaves the top limb nonzero, so an empty vector is zero and Compare can order by limb count
 * first. Multiplication and division take single-limb operands, while shifts and Subtract work
 * across limbs. ToDecimal takes nine digits at a time off the low end with DivideSmall.
 */
#include "reals/real6_bignum.h"

#include <algorithm>
#include <bit>

namespace shardkeep {

BigNatural::BigNatural(std::uint64_t value) {
  limbs_ = {static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
  Trim();
}

void BigNatural::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

std::int64_t BigNatural::BitLength() const {
  if (limbs_.empty()) return 0;
  return static_cast<std::int64_t>(limbs_.size()) * 32 - std::countl_zero(limbs_.back());
}

void BigNatural::MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
  // The addend enters as the first carry, so a zero (empty) number becomes the addend itself.
  std::uint64_t carry = addend;
  for (std::uint32_t& limb : limbs_) {
    // At most (2^32-1)^2 + 2^32-1, which is below 2^64, so no overflow.
    const std::uint64_t wide = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(wide);
    carry = wide >> 32;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  Trim();
}

void BigNatural::MultiplyByPower(std::uint32_t base, std::int64_t count) {
  // Multiply by the largest power of base that fits a limb, as often as it goes.
  std::uint32_t chunk = base;
  std::int64_t chunk_count = 1;
  // For base 10 the chunk becomes 10^9 with chunk_count 9.
  while (std::uint64_t{chunk} * base <= UINT32_MAX) {
    chunk *= base;
    ++chunk_count;
  }
  for (; count >= chunk_count; count -= chunk_count) MultiplyAdd(chunk, 0);
  std::uint32_t rest = 1;
  for (; count > 0; --count) rest *= base;
  // rest is 1 when count was a multiple of chunk_count, and multiplying by 1 changes nothing.
  MultiplyAdd(rest, 0);
}

void BigNatural::ShiftLeft(std::int64_t bits) {
  if (limbs_.empty() || bits == 0) return;
  const auto whole = static_cast<std::size_t>(bits / 32);
  const int part = static_cast<int>(bits % 32);
  // part is checked to be nonzero because shifting a 32-bit limb by 32 is undefined in C++.
  if (part != 0) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint32_t next = limb >> (32 - part);
      limb = (limb << part) | carry;
      carry = next;
    }
    if (carry != 0) limbs_.push_back(carry);
  }
  limbs_.insert(limbs_.begin(), whole, 0);
}

void BigNatural::ShiftRightOne() {
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    // Bit 0 of the next higher limb becomes bit 31 of this one.
    const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << 31 : 0;
    limbs_[i] = (limbs_[i] >> 1) | high;
  }
  Trim();
}

void BigNatural::Subtract(const BigNatural& other) {
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    std::int64_t wide = std::int64_t{limbs_[i]} - borrow - (i < other.limbs_.size() ? other.limbs_[i] : 0);
    borrow = wide < 0 ? 1 : 0;
    if (wide < 0) wide += std::int64_t{1} << 32;
    limbs_[i] = static_cast<std::uint32_t>(wide);
  }
  Trim();
}

std::uint32_t BigNatural::DivideSmall(std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (std::size_t i = limbs_.size(); i-- > 0;) {
    // Going down from the top limb, remainder stays below divisor, so the shifted value fits 64
    // bits.
    const std::uint64_t wide = (remainder << 32) | limbs_[i];
    limbs_[i] = static_cast<std::uint32_t>(wide / divisor);
    remainder = wide % divisor;
  }
  Trim();
  return static_cast<std::uint32_t>(remainder);
}

std::string BigNatural::ToDecimal() const {
  if (limbs_.empty()) return "0";
  BigNatural rest = *this;
  std::string digits;  // least significant first
  while (!rest.IsZero()) {
    // Every group yields nine digits, zeros included; the surplus zeros of the top group are
    // removed after the loop.
    std::uint32_t group = rest.DivideSmall(1000000000);
    for (int i = 0; i < 9; ++i) {
      digits.push_back(static_cast<char>('0' + group % 10));
      group /= 10;
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::reverse(digits.begin(), digits.end());
  return digits;
}

int Compare(const BigNatural& a, const BigNatural& b) {
  // With no high zero limbs, a longer vector is the larger number.
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
  for (std::size_t i = a.limbs_.size(); i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  }
  return 0;
}

}  // namespace shardkeep
