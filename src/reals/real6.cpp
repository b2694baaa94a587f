/*
 * Extended arithmetic and the 6-byte real, with integer operations only. Add, Multiply,
 * ExtendedFromInteger and ExtendedNearest each build a 128-bit magnitude with a binary scale, plus
 * a sticky flag for lost bits. They pass it to RoundToExtended, the single place that rounds to 64
 * bits, ties to even. Narrow and Widen convert between Extended and the stored bytes, and Narrow
 * and TruncateToInteger raise run-time error 205 on overflow.
 */
#include "reals/real6.h"

#include <bit>
#include <cassert>
#include <cmath>

#include "platform/run_error.h"
#include "reals/real6_rounding.h"

namespace shardkeep {
namespace {

constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
// An Extended with exponent x lies in [2^x, 2^(x+1)), so it is stored with exponent byte x+129;
// 1.0 has exponent 0 and byte 129.
constexpr int kExponentBias = 129;
// The stored significand: the leading 1 and 39 fraction bits.
constexpr int kStoredBits = 40;
constexpr int kDroppedBits = 64 - kStoredBits;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << (kStoredBits - 1)) - 1;

// Sites named in the run-time error report of the arithmetic failures.
constexpr std::uint16_t kNarrowOverflowOffset = 0x0601;
constexpr std::uint16_t kTruncateOverflowOffset = 0x0602;

// Position of the highest set bit; value must not be 0.
int TopBit(UInt128 value) {
  const auto high = static_cast<std::uint64_t>(value >> 64);
  if (high != 0) return 127 - std::countl_zero(high);
  return 63 - std::countl_zero(static_cast<std::uint64_t>(value));
}

// |value|, also for the most negative value.
std::uint64_t Magnitude(std::int64_t value) {
  // Negating in unsigned arithmetic wraps, so INT64_MIN gives 2^63 without signed overflow.
  return value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

Extended Negated(Extended value) {
  value.negative = !value.negative;
  return value;
}

// Orders magnitudes only.
int CompareMagnitude(const Extended& a, const Extended& b) {
  if (a.significand == 0 || b.significand == 0) {
    // A zero is below any nonzero value and equal to another zero, whatever its exponent field
    // holds.
    return (a.significand != 0) - (b.significand != 0);
  }
  if (a.exponent != b.exponent) return a.exponent < b.exponent ? -1 : 1;
  if (a.significand != b.significand) return a.significand < b.significand ? -1 : 1;
  return 0;
}

}  // namespace

// Rounds magnitude * 2^scale to 64 bits; sticky says nonzero bits lie below the magnitude's lowest
// bit. The exponent is the top bit's position plus scale: magnitude 6 at scale -1 has top 2,
// giving significand 0xC000000000000000 and exponent 1, which is 3.
Extended RoundToExtended(bool negative, std::int64_t scale, UInt128 magnitude, bool sticky) {
  if (magnitude == 0) return Extended{};
  int top = TopBit(magnitude);
  std::uint64_t significand = 0;
  // At most 64 bits: shifted up exactly, nothing to round.
  if (top <= 63) {
    significand = static_cast<std::uint64_t>(magnitude) << (63 - top);
  } else {
    const int dropped = top - 63;
    significand = static_cast<std::uint64_t>(magnitude >> dropped);
    const bool half = ((magnitude >> (dropped - 1)) & 1) != 0;
    const UInt128 below_half = magnitude & ((UInt128{1} << (dropped - 1)) - 1);
    // Rounds up above half, or at exactly half when the kept value is odd; below_half or sticky
    // being set means it is above half.
    if (half && (below_half != 0 || sticky || (significand & 1) != 0)) {
      ++significand;
      // Only an all-ones significand wraps to 0; the value is then 2^64, so the top bit moves one
      // place higher.
      if (significand == 0) {  // carried out of 64 bits
        significand = kTopBit;
        ++top;
      }
    }
  }
  return Extended{negative, static_cast<std::int32_t>(top + scale), significand};
}

Extended ExtendedFromInteger(std::int64_t value) {
  return RoundToExtended(value < 0, 0, Magnitude(value), false);
}

Extended ExtendedNearest(std::int64_t numerator, std::int64_t denominator) {
  assert(denominator != 0);
  const std::uint64_t dividend = Magnitude(numerator);
  const std::uint64_t divisor = Magnitude(denominator);
  if (dividend == 0) return Extended{};
  // Long division, one quotient bit at a time, until the quotient holds 66
  // bits: the 64 kept, the rounding bit, and one more so that the remainder
  // only ever acts as the sticky part.
  UInt128 quotient = dividend / divisor;
  std::uint64_t remainder = dividend % divisor;
  std::int64_t scale = 0;
  // The loop keeps numerator/denominator = (quotient + remainder/divisor) * 2^scale. For 2/5 the
  // first two passes give quotient 0 then 1, with remainder 4 then 3 and scale -2: (1 + 3/5) / 4 =
  // 0.4.
  while (quotient == 0 || TopBit(quotient) < 65) {
    const bool one = remainder >= divisor - remainder;  // 2 * remainder >= divisor, without overflow
    // The first branch forms 2*remainder - divisor without 2*remainder; in the other branch
    // remainder is below divisor/2, so doubling cannot overflow.
    remainder = one ? remainder - (divisor - remainder) : remainder * 2;
    quotient = quotient * 2 + (one ? 1 : 0);
    --scale;
  }
  return RoundToExtended((numerator < 0) != (denominator < 0), scale, quotient, remainder != 0);
}

Extended Add(const Extended& a, const Extended& b) {
  if (a.significand == 0) return b;
  if (b.significand == 0) return a;
  // The larger magnitude sets the sign, so the difference below never goes negative.
  const bool a_larger = CompareMagnitude(a, b) >= 0;
  const Extended& large = a_larger ? a : b;
  const Extended& small = a_larger ? b : a;
  // Both significands sit 62 bits up, leaving room for a carry at the top
  // and more than 60 guard bits below the 64 kept whenever the smaller
  // operand loses bits to the alignment.
  const UInt128 large_bits = UInt128{large.significand} << 62;
  const UInt128 small_bits = UInt128{small.significand} << 62;
  const std::int64_t shift = std::int64_t{large.exponent} - small.exponent;
  UInt128 aligned = 0;
  // Stays true when the smaller operand is shifted out whole, since that operand is nonzero.
  bool sticky = true;
  // small_bits has its top bit at 125, so a shift of 126 or more leaves nothing of it but the
  // sticky part.
  if (shift < 126) {
    aligned = small_bits >> shift;
    sticky = (small_bits & ((UInt128{1} << shift) - 1)) != 0;
  }
  UInt128 magnitude = 0;
  if (large.negative == small.negative) {
    magnitude = large_bits + aligned;
  } else {
    // The dropped part t of the smaller operand: large - (aligned + t) is
    // (large - aligned - 1) + (1 - t), and 1 - t is again strictly between 0 and 1.
    magnitude = large_bits - aligned - (sticky ? 1 : 0);
  }
  // Bit 63 of a significand stands for 2^exponent, and the bits were raised by 62, so a unit of
  // magnitude is 2^(exponent-125).
  return RoundToExtended(large.negative, std::int64_t{large.exponent} - 63 - 62, magnitude, sticky);
}

Extended Subtract(const Extended& a, const Extended& b) { return Add(a, Negated(b)); }

Extended Multiply(const Extended& a, const Extended& b) {
  if (a.significand == 0 || b.significand == 0) return Extended{};
  // Two significands in [2^63, 2^64) give an exact product of 127 or 128 bits; one unit is
  // 2^(ea-63) * 2^(eb-63).
  const UInt128 product = UInt128{a.significand} * b.significand;
  return RoundToExtended(a.negative != b.negative, std::int64_t{a.exponent} + b.exponent - 126, product,
                         false);
}

int Compare(const Extended& a, const Extended& b) {
  const int sign_a = a.significand == 0 ? 0 : (a.negative ? -1 : 1);
  const int sign_b = b.significand == 0 ? 0 : (b.negative ? -1 : 1);
  if (sign_a != sign_b) return sign_a < sign_b ? -1 : 1;
  // Same sign: magnitude order, reversed when both are negative.
  return sign_a * CompareMagnitude(a, b);
}

std::int64_t TruncateToInteger(const Extended& value) {
  // An exponent below 0 means a magnitude under 1, which truncates to 0.
  if (value.significand == 0 || value.exponent < 0) return 0;
  // Exponent 63 or more means at least 2^63; only -2^63 exactly fits int64.
  if (value.exponent >= 63) {
    if (value.negative && value.exponent == 63 && value.significand == kTopBit) return INT64_MIN;
    RaiseRunError(kFloatOverflow, {kRealsSegment, kTruncateOverflowOffset});
  }
  // The shift drops the fraction bits: exponent 2 with significand 0xA000000000000000 gives 0b101
  // = 5.
  const auto magnitude = static_cast<std::int64_t>(value.significand >> (63 - value.exponent));
  return value.negative ? -magnitude : magnitude;
}

Real6 Real6::FromBytes(const std::array<std::uint8_t, 6>& bytes) {
  Real6 real;
  real.bytes_ = bytes;
  return real;
}

Real6 Real6::Narrow(const Extended& value) {
  if (value.significand == 0) return Real6{};
  // kept holds 40 bits, with the leading 1 at bit 39.
  std::uint64_t kept = value.significand >> kDroppedBits;
  std::int64_t exponent = value.exponent;
  if (((value.significand >> (kDroppedBits - 1)) & 1) != 0) {
    ++kept;
    // Rounding 0xFFFFFFFFFF up reaches 2^40; halving it gives 2^39, the leading 1 alone, with the
    // exponent one higher.
    if (kept == std::uint64_t{1} << kStoredBits) {
      kept >>= 1;
      ++exponent;
    }
  }
  const std::int64_t biased = exponent + kExponentBias;
  // A biased exponent below 1 cannot be stored, since byte 0 means zero.
  if (biased < 1) return Real6{};
  if (biased > 255) RaiseRunError(kFloatOverflow, {kRealsSegment, kNarrowOverflowOffset});
  // The leading 1 is implicit in the stored form, so only bits 0 to 38 are kept.
  const std::uint64_t fraction = kept & kFractionMask;
  Real6 real;
  real.bytes_[0] = static_cast<std::uint8_t>(biased);
  for (int i = 0; i < 4; ++i) real.bytes_[1 + i] = static_cast<std::uint8_t>(fraction >> (8 * i));
  real.bytes_[5] = static_cast<std::uint8_t>(((fraction >> 32) & 0x7F) | (value.negative ? 0x80 : 0));
  return real;
}

Extended Real6::Widen() const {
  if (IsZero()) return Extended{};
  std::uint64_t fraction = bytes_[5] & 0x7F;
  for (int i = 3; i >= 0; --i) fraction = (fraction << 8) | bytes_[1 + i];
  // Putting the implicit 1 back at bit 39 and shifting by 24 sets bit 63, as Extended requires.
  const std::uint64_t stored = (std::uint64_t{1} << (kStoredBits - 1)) | fraction;
  return Extended{(bytes_[5] & 0x80) != 0, bytes_[0] - kExponentBias, stored << kDroppedBits};
}

bool operator==(const Real6& a, const Real6& b) {
  if (a.IsZero() || b.IsZero()) return a.IsZero() && b.IsZero();
  return a.bytes_ == b.bytes_;
}

double ToDouble(const Real6& value) {
  const Extended wide = value.Widen();
  if (wide.significand == 0) return 0.0;
  // The 40-bit significand is scaled by 2^(exponent-39): 2^39 at exponent 0 gives 1.0.
  const double magnitude =
      std::ldexp(static_cast<double>(wide.significand >> kDroppedBits), wide.exponent - (kStoredBits - 1));
  return wide.negative ? -magnitude : magnitude;
}

}  // namespace shardkeep
