// Decimal writing and reading of reals, exact both ways: the writer works on
// the exact decimal expansion of the stored value, the reader on the exact
// binary fraction of the decimal number.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "reals/real6.h"
#include "reals/real6_bignum.h"
#include "reals/real6_rounding.h"

namespace shardkeep {
namespace {

constexpr int kWrittenDigits = 15;

// A number read as digits * 10^power, the digits without leading or trailing
// zeros (none at all for zero).
struct DecimalNumber {
  bool negative = false;
  std::string digits;
  std::int64_t power = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Far beyond any exponent that can matter; a longer one saturates here.
constexpr std::int64_t kExponentCap = 1'000'000'000'000;

std::optional<DecimalNumber> ScanDecimal(std::string_view token) {
  DecimalNumber number;
  std::size_t at = 0;
  if (at < token.size() && (token[at] == '+' || token[at] == '-')) {
    number.negative = token[at] == '-';
    ++at;
  }
  std::string all_digits;
  std::int64_t fraction_digits = 0;
  while (at < token.size() && IsDigit(token[at])) all_digits.push_back(token[at++]);
  if (at < token.size() && token[at] == '.') {
    ++at;
    while (at < token.size() && IsDigit(token[at])) {
      all_digits.push_back(token[at++]);
      ++fraction_digits;
    }
  }
  if (all_digits.empty()) return std::nullopt;
  std::int64_t exponent = 0;
  if (at < token.size() && (token[at] == 'E' || token[at] == 'e')) {
    ++at;
    bool exponent_negative = false;
    if (at < token.size() && (token[at] == '+' || token[at] == '-')) {
      exponent_negative = token[at] == '-';
      ++at;
    }
    if (at == token.size()) return std::nullopt;
    for (; at < token.size() && IsDigit(token[at]); ++at) {
      exponent = std::min(exponent * 10 + (token[at] - '0'), kExponentCap);
    }
    if (exponent_negative) exponent = -exponent;
  }
  if (at != token.size()) return std::nullopt;

  const std::size_t first = all_digits.find_first_not_of('0');
  if (first == std::string::npos) return number;  // zero: no digits
  const std::size_t last = all_digits.find_last_not_of('0');
  number.digits = all_digits.substr(first, last + 1 - first);
  number.power = exponent - fraction_digits + static_cast<std::int64_t>(all_digits.size() - 1 - last);
  return number;
}

// The quotient of numerator / denominator while it is below 2^67, and
// whether a remainder is left. Consumes both.
UInt128 DivideShort(BigNatural& numerator, BigNatural& denominator, bool& remainder_left) {
  constexpr int kQuotientBits = 67;
  denominator.ShiftLeft(kQuotientBits - 1);
  UInt128 quotient = 0;
  for (int bit = kQuotientBits - 1; bit >= 0; --bit) {
    quotient <<= 1;
    if (Compare(numerator, denominator) >= 0) {
      numerator.Subtract(denominator);
      quotient |= 1;
    }
    denominator.ShiftRightOne();
  }
  remainder_left = !numerator.IsZero();
  return quotient;
}

// Decimal powers beyond these are out of the extended range on either side:
// 10^4933 exceeds 2^16384, and 10^-4932 lies below 2^-16382.
constexpr std::int64_t kLargestLeadingPower = 4932;
constexpr std::int64_t kSmallestLeadingPower = -4932;
constexpr std::int32_t kLargestExponent = 16383;
constexpr std::int32_t kSmallestExponent = -16382;

// Digits kept of a long number. Every value where the rounding could change
// (an extended value or a midpoint between two, within the range above) is a
// fraction with at most about 11,600 significant digits, so a cut beyond that,
// marked by one non-zero digit at the end, rounds exactly as the full number.
constexpr std::size_t kKeptDigits = 12000;

}  // namespace

std::string FormatScientific(const Real6& value) {
  const Extended wide = value.Widen();
  if (wide.significand == 0) return " 0.00000000000000E+0000";
  // Stored value = significand40 * 2^binary_power, exactly.
  BigNatural exact(wide.significand >> 24);
  const std::int64_t binary_power = std::int64_t{wide.exponent} - 39;
  std::int64_t decimal_power = 0;
  if (binary_power >= 0) {
    exact.ShiftLeft(binary_power);
  } else {
    // m * 2^-k = m * 5^k * 10^-k
    exact.MultiplyByPower(5, -binary_power);
    decimal_power = binary_power;
  }
  const std::string digits = exact.ToDecimal();
  std::int64_t exponent10 = static_cast<std::int64_t>(digits.size()) - 1 + decimal_power;
  std::string kept = digits.substr(0, kWrittenDigits);
  kept.resize(kWrittenDigits, '0');
  if (digits.size() > kWrittenDigits && digits[kWrittenDigits] >= '5') {
    std::size_t at = kWrittenDigits;
    while (at > 0 && kept[at - 1] == '9') kept[--at] = '0';
    if (at == 0) {  // all nines: not met by any stored value, whose grid is far coarser
      kept[0] = '1';
      ++exponent10;
    } else {
      ++kept[at - 1];
    }
  }
  std::string text;
  text += wide.negative ? '-' : ' ';
  text += kept[0];
  text += '.';
  text += kept.substr(1);
  text += 'E';
  text += exponent10 < 0 ? '-' : '+';
  const std::string power_digits = std::to_string(std::abs(exponent10));  // at most 2 digits for 10^-39..10^38
  text += std::string(4 - power_digits.size(), '0') + power_digits;
  return text;
}

std::optional<Extended> ParseDecimalReal(std::string_view token) {
  std::optional<DecimalNumber> number = ScanDecimal(token);
  if (!number) return std::nullopt;
  if (number->digits.empty()) return Extended{};
  const std::int64_t leading_power = number->power + static_cast<std::int64_t>(number->digits.size()) - 1;
  if (leading_power > kLargestLeadingPower) return std::nullopt;
  if (leading_power < kSmallestLeadingPower) return Extended{};
  if (number->digits.size() > kKeptDigits) {
    number->power += static_cast<std::int64_t>(number->digits.size() - kKeptDigits) - 1;
    number->digits.resize(kKeptDigits);
    number->digits.push_back('1');
  }

  BigNatural numerator;
  const std::string& digits = number->digits;
  for (std::size_t at = 0; at < digits.size(); at += 9) {  // nine digits to a limb step
    const std::size_t end = std::min(digits.size(), at + 9);
    std::uint32_t group = 0;
    std::uint32_t scale = 1;
    for (std::size_t i = at; i < end; ++i) {
      group = group * 10 + static_cast<std::uint32_t>(digits[i] - '0');
      scale *= 10;
    }
    numerator.MultiplyAdd(scale, group);
  }
  BigNatural denominator(1);
  if (number->power >= 0) {
    numerator.MultiplyByPower(10, number->power);
  } else {
    denominator.MultiplyByPower(10, -number->power);
  }
  // Scale so that the quotient has 66 or 67 bits: the 64 kept, the rounding
  // bit, and at least one more below it.
  const std::int64_t shift = 66 - (numerator.BitLength() - denominator.BitLength());
  if (shift >= 0) {
    numerator.ShiftLeft(shift);
  } else {
    denominator.ShiftLeft(-shift);
  }
  bool remainder_left = false;
  const UInt128 quotient = DivideShort(numerator, denominator, remainder_left);
  const Extended result = RoundToExtended(number->negative, -shift, quotient, remainder_left);
  if (result.exponent > kLargestExponent) return std::nullopt;
  if (result.exponent < kSmallestExponent) return Extended{};
  return result;
}

}  // namespace shardkeep
