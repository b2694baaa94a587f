/*
 * Checks the six-byte real type and the 64-bit-significand extended arithmetic behind it. It
 * covers exact integer conversion, round-to-nearest-even in Add, Subtract, Multiply and
 * ExtendedNearest, ordering, truncation, narrowing to six bytes with its overflow report, exact
 * widening, the 23-character scientific writer and the decimal reader. Where the host's long
 * double has 64 significand digits, random operands are checked against hardware arithmetic and
 * strtold; elsewhere those tests skip. Narrow, FormatScientific and ParseDecimalReal are also
 * chained: each written value must equal an independent reference writer's text and read back to
 * the same six bytes.
 */
#include "reals/real6.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "platform/run_error.h"
#include "reals/real6_bignum.h"

namespace shardkeep {
namespace {

using Bytes = std::array<std::uint8_t, 6>;

// Shows every bit of an Extended in the reading used throughout, value = significand * 2^(exponent
// - 63), so a failure message pins down a one-bit difference.
std::string Describe(const Extended& v) {
  char text[80];
  std::snprintf(text, sizeof text, "%c0x%016" PRIX64 " * 2^(%" PRId32 "-63)", v.negative ? '-' : '+',
                v.significand, v.exponent);
  return text;
}

// Values match when all three fields agree, or when both significands are zero, so a zero's sign
// and exponent never matter: {true, 5, 0} matches Extended{}.
testing::AssertionResult SameExtended(const Extended& actual, const Extended& expected) {
  const bool both_zero = actual.significand == 0 && expected.significand == 0;
  if (both_zero || (actual.negative == expected.negative && actual.exponent == expected.exponent &&
                    actual.significand == expected.significand)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "got " << Describe(actual) << ", want " << Describe(expected);
}

Extended Make(bool negative, std::int32_t exponent, std::uint64_t significand) {
  return Extended{negative, exponent, significand};
}

// For tokens the test expects to be valid; a rejected token is recorded as a failure and yields a
// zero Extended so the calling test can go on.
Extended Parsed(const char* token) {
  const std::optional<Extended> value = ParseDecimalReal(token);
  EXPECT_TRUE(value.has_value()) << token;
  return value.value_or(Extended{});
}

// Reads a decimal token and rounds it to the stored six-byte form.
Real6 Stored(const char* token) { return Real6::Narrow(Parsed(token)); }

// Returns the code of the RunError that action throws, or 0 when it returns normally; any other
// exception type passes through. Each caught error must also name the reals segment as its site.
int RunErrorCode(void (*action)()) {
  try {
    action();
  } catch (const RunError& error) {
    EXPECT_EQ(error.site.segment, kRealsSegment);
    return error.code;
  }
  return 0;
}

// --- The extended arithmetic -------------------------------------------------

TEST(Real6Extended, ConstantsOfTheTurnAreTheNearestExtendedValues) {
  // 1/60 = 2^-6 * 1.000100010001...b: the bit after the 64 kept is 1 and more
  // follow, so the last kept bit rounds up. 2/5 = 2^-2 * 1.10011001...b alike.
  EXPECT_TRUE(SameExtended(ExtendedNearest(1, 60), Make(false, -6, 0x8888888888888889)));
  // 1/30 has the same bits as 1/60 one power higher, so only the exponent differs.
  EXPECT_TRUE(SameExtended(ExtendedNearest(1, 30), Make(false, -5, 0x8888888888888889)));
  EXPECT_TRUE(SameExtended(ExtendedNearest(2, 5), Make(false, -2, 0xCCCCCCCCCCCCCCCD)));
  EXPECT_TRUE(SameExtended(ExtendedNearest(-2, 5), Make(true, -2, 0xCCCCCCCCCCCCCCCD)));
  // A negative denominator makes the quotient negative just as a negative numerator does.
  EXPECT_TRUE(SameExtended(ExtendedNearest(2, -5), Make(true, -2, 0xCCCCCCCCCCCCCCCD)));
  EXPECT_TRUE(SameExtended(ExtendedNearest(1, 2), Make(false, -1, std::uint64_t{1} << 63)));
  // A zero numerator gives the canonical zero, whatever the denominator.
  EXPECT_TRUE(SameExtended(ExtendedNearest(0, 7), Extended{}));
  // 2^64 + 1 halves: ties to even, and the largest quotient exactly.
  EXPECT_TRUE(SameExtended(ExtendedNearest(INT64_MIN, -1), Make(false, 63, std::uint64_t{1} << 63)));
  // 2^63 - 1 has 63 bits, so it fits exactly: normalised with the top bit set, it is shifted up
  // one place and its last bit is 0.
  EXPECT_TRUE(SameExtended(ExtendedNearest(INT64_MAX, 1), Make(false, 62, 0xFFFFFFFFFFFFFFFE)));
}

// Every int64 fits in 64 significand bits, so conversion must be exact and truncation must give
// the integer back; INT64_MIN's magnitude 2^63 needs exponent 63.
TEST(Real6Extended, IntegersAreExact) {
  const struct {
    std::int64_t value;
    Extended expected;
  } cases[] = {
      {0, Extended{}},
      {1, Make(false, 0, std::uint64_t{1} << 63)},
      {-1, Make(true, 0, std::uint64_t{1} << 63)},
      {100, Make(false, 6, 0xC800000000000000)},
      {INT64_MAX, Make(false, 62, 0xFFFFFFFFFFFFFFFE)},
      {INT64_MIN, Make(true, 63, std::uint64_t{1} << 63)},
  };
  // Both directions are checked per case: the bits produced and the round trip through
  // TruncateToInteger.
  for (const auto& c : cases) {
    EXPECT_TRUE(SameExtended(ExtendedFromInteger(c.value), c.expected)) << c.value;
    EXPECT_EQ(TruncateToInteger(ExtendedFromInteger(c.value)), c.value);
  }
}

// The last bit of 1's significand is worth 2^-63, so 2^-64 is exactly half a unit there and 2^-65
// a quarter; each sum below lands exactly on, above or below that halfway point.
TEST(Real6Extended, RoundsToNearestEvenAtTheSixtyFourthBit) {
  const Extended one = ExtendedFromInteger(1);
  const Extended half_unit = Make(false, -64, std::uint64_t{1} << 63);       // 2^-64: half of 1's last bit
  const Extended quarter_unit = Make(false, -65, std::uint64_t{1} << 63);    // 2^-65
  const Extended tiny = Make(false, -1000, std::uint64_t{1} << 63);
  const Extended one_up = Make(false, 0, (std::uint64_t{1} << 63) | 1);      // 1 + 2^-63
  EXPECT_TRUE(SameExtended(Add(one, half_unit), one));                        // tie, even stays
  EXPECT_TRUE(SameExtended(Add(one_up, half_unit), Make(false, 0, (std::uint64_t{1} << 63) | 2)));  // tie, odd up
  EXPECT_TRUE(SameExtended(Add(Add(one, half_unit), tiny), one));  // each step rounds on its own
  // The inner Add keeps 2^-64 + 2^-65 exactly, so the outer sum lies three quarters of a unit
  // above 1 and rounds up.
  EXPECT_TRUE(SameExtended(Add(one, Add(half_unit, quarter_unit)), one_up));
  // Bits far below the rounding bit still break a tie, in either direction.
  const Extended half_unit_and_more = Make(false, -64, 0x8000000000000001);     // 2^-64 + 2^-127
  const Extended quarter_unit_and_more = Make(false, -65, 0x8000000000000001);  // 2^-65 + 2^-128
  EXPECT_TRUE(SameExtended(Add(one, half_unit_and_more), one_up));
  EXPECT_TRUE(SameExtended(Subtract(one, quarter_unit), one));  // tie below 1, even stays
  // Below 1 the exponent is -1 and a unit is 2^-64, so 2^-65 is exactly half a unit; the extra
  // 2^-128 tips the result down to the largest value below 1, all significand bits set.
  EXPECT_TRUE(SameExtended(Subtract(one, quarter_unit_and_more), Make(false, -1, ~std::uint64_t{0})));
  // 2^-1000 is far less than half a unit, so 1 comes back unchanged from either side and in either
  // operand order.
  EXPECT_TRUE(SameExtended(Subtract(one, tiny), one));
  EXPECT_TRUE(SameExtended(Add(tiny, one), one));
  // Exact cancellation must give a zero significand.
  EXPECT_TRUE(SameExtended(Subtract(one, one), Extended{}));
  // Carry out of the significand raises the exponent.
  EXPECT_TRUE(SameExtended(Add(Make(false, 0, ~std::uint64_t{0}), half_unit), ExtendedFromInteger(2)));
  // The nearest extended to 1/3, multiplied by 3, must round to exactly 1.
  EXPECT_TRUE(SameExtended(Multiply(ExtendedNearest(1, 3), ExtendedFromInteger(3)), one));
  EXPECT_TRUE(SameExtended(Multiply(ExtendedFromInteger(-4), ExtendedNearest(1, 4)), ExtendedFromInteger(-1)));
  EXPECT_TRUE(SameExtended(Multiply(ExtendedFromInteger(0), ExtendedFromInteger(-5)), Extended{}));
}

// The host's long double is the very 80-bit format on x86: an independent
// reference for the rounding of every operation.
constexpr bool kHostHasExtended = std::numeric_limits<long double>::digits == 64;

// With a 64-digit long double this is exact: the significand converts without loss and ldexp only
// moves the exponent, and the exponents these tests use stay well inside its range.
long double ToLongDouble(const Extended& v) {
  const long double magnitude = std::ldexp(static_cast<long double>(v.significand), v.exponent - 63);
  return v.negative ? -magnitude : magnitude;
}

// frexp gives a fraction in [0.5, 1) with value = fraction * 2^exponent; scaling by 2^64 yields a
// significand with its top bit set, and exponent - 1 moves to the 2^(e-63) scale. For 1.0:
// fraction 0.5, exponent 1, so significand 2^63 and exponent 0.
Extended FromLongDouble(long double value) {
  if (value == 0) return Extended{};
  int exponent = 0;
  const long double fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
  return Extended{value < 0, exponent - 1, static_cast<std::uint64_t>(std::ldexp(fraction, 64))};
}

// Each random pair is computed both ways, and every result must equal the single rounding the
// hardware performs; ASSERT stops at the first disagreement and prints the operands.
TEST(Real6Extended, AgreesWithHardwareExtendedArithmetic) {
  if (!kHostHasExtended) GTEST_SKIP() << "no 80-bit long double on this host";
  std::mt19937_64 random(20240601);
  // Exponent gaps near 0, near the 64-bit significand width and near twice it, where aligning the
  // smaller operand drops it partly or wholly below the kept bits.
  const int shifts[] = {0, 1, 2, 31, 62, 63, 64, 65, 66, 125, 126, 127, 128, 200};
  const auto random_value = [&](std::int32_t exponent) {
    std::uint64_t significand = random() | (std::uint64_t{1} << 63);
    // A quarter of the values have a random number of low bits cleared, which makes exact results
    // and exact halfway cases far more frequent than full random bits would.
    if (random() % 4 == 0) significand &= ~((std::uint64_t{1} << (random() % 63)) - 1);  // short ones
    return Extended{random() % 2 == 0, exponent, significand};
  };
  for (int i = 0; i < 200000; ++i) {
    const auto base = static_cast<std::int32_t>(random() % 400) - 200;
    const Extended a = random_value(base);
    // Every third pair takes one of the listed gaps; the rest take a gap in [0, 70).
    const int shift = i % 3 == 0 ? shifts[random() % std::size(shifts)] : static_cast<int>(random() % 70);
    Extended b = random_value(base - shift);
    // Every seventh b takes a's exponent and a's significand with only the low 8 bits changed, so
    // whenever the effective operation is a subtraction nearly all bits cancel.
    if (i % 7 == 0) b = Extended{b.negative, a.exponent, a.significand ^ (random() & 0xFF)};  // deep cancellation
    const long double x = ToLongDouble(a);
    const long double y = ToLongDouble(b);
    ASSERT_TRUE(SameExtended(Add(a, b), FromLongDouble(x + y))) << Describe(a) << " + " << Describe(b);
    ASSERT_TRUE(SameExtended(Subtract(a, b), FromLongDouble(x - y))) << Describe(a) << " - " << Describe(b);
    ASSERT_TRUE(SameExtended(Multiply(a, b), FromLongDouble(x * y))) << Describe(a) << " * " << Describe(b);
    // Compare must return the sign of a - b as -1, 0 or 1.
    ASSERT_EQ(Compare(a, b), (x > y) - (x < y)) << Describe(a) << " <> " << Describe(b);
    const auto numerator = static_cast<std::int64_t>(random());
    // Shifting right by a random amount gives denominators of every size; OR 1 keeps them odd and
    // so never zero.
    const auto denominator = static_cast<std::int64_t>(random() >> (random() % 63)) | 1;
    // Both int64 operands convert to long double exactly, so the host division rounds once, as
    // ExtendedNearest must.
    ASSERT_TRUE(SameExtended(ExtendedNearest(numerator, denominator),
                             FromLongDouble(static_cast<long double>(numerator) / denominator)))
        << numerator << " / " << denominator;
  }
}

TEST(Real6Extended, CompareOrdersSignsZerosAndMagnitudes) {
  // Ascending order, so Compare of entries i and j must be the sign of i - j for every pair,
  // including each entry with itself.
  const Extended ordered[] = {ExtendedFromInteger(-100), ExtendedFromInteger(-1), ExtendedNearest(-1, 60),
                              Extended{}, ExtendedNearest(1, 60), ExtendedNearest(1, 30),
                              ExtendedNearest(2, 5), ExtendedFromInteger(1), ExtendedFromInteger(100)};
  for (std::size_t i = 0; i < std::size(ordered); ++i) {
    for (std::size_t j = 0; j < std::size(ordered); ++j) {
      EXPECT_EQ(Compare(ordered[i], ordered[j]), (i > j) - (i < j)) << i << " " << j;
    }
  }
  EXPECT_EQ(Compare(Extended{true, 5, 0}, Extended{}), 0);  // a negative zero is zero
}

// Truncation drops the fraction toward zero; a result outside int64 raises kFloatOverflow. 2^63 is
// one past INT64_MAX and overflows, while -2^63 is INT64_MIN and fits.
TEST(Real6Extended, TruncatesTowardZero) {
  const struct {
    const char* value;
    std::int64_t expected;
  } cases[] = {
      {"2.9", 2}, {"-2.9", -2}, {"0.5", 0}, {"-0.999", 0}, {"1499.9999", 1499},
      {"4611686018427387904", std::int64_t{1} << 62}, {"-9223372036854775808", INT64_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(TruncateToInteger(Parsed(c.value)), c.expected) << c.value;
  EXPECT_EQ(RunErrorCode([] { TruncateToInteger(Parsed("9223372036854775808")); }), kFloatOverflow);
  EXPECT_EQ(RunErrorCode([] { TruncateToInteger(Parsed("-1e30")); }), kFloatOverflow);
}

// --- The stored form -----------------------------------------------------------

TEST(Real6Narrow, KeepsFortyBitsAndRoundsOnTheFortyFirst) {
  const struct {
    const char* what;
    Extended value;
    Bytes expected;
  } cases[] = {
      {"one", Make(false, 0, 0x8000000000000000), {129, 0, 0, 0, 0, 0}},
      {"41st bit alone: up, not to even", Make(false, 0, 0x8000000000800000), {129, 1, 0, 0, 0, 0}},
      {"bits after the 41st ignored", Make(false, 0, 0x80000000007FFFFF), {129, 0, 0, 0, 0, 0}},
      {"41st bit with the rest", Make(false, 0, 0x8000000001FFFFFF), {129, 2, 0, 0, 0, 0}},
      {"carry into the exponent", Make(false, 0, 0xFFFFFFFFFF800000), {130, 0, 0, 0, 0, 0}},
      {"all fraction bits", Make(false, 0, 0xFFFFFFFFFF7FFFFF), {129, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
      {"negative", Make(true, 1, 0xA000000000000000), {130, 0, 0, 0, 0, 0xA0}},
      {"byte order", Make(false, 3, 0x8123456789800000), {132, 0x8A, 0x67, 0x45, 0x23, 0x01}},
      {"smallest", Make(false, -128, 0x8000000000000000), {1, 0, 0, 0, 0, 0}},
      {"rounds up to the smallest", Make(true, -129, 0xFFFFFFFFFF800000), {1, 0, 0, 0, 0, 0x80}},
      {"just below the smallest", Make(false, -129, 0xFFFFFFFFFF7FFFFF), {0, 0, 0, 0, 0, 0}},
      {"half the smallest", Make(false, -129, 0x8000000000000000), {0, 0, 0, 0, 0, 0}},
      {"far below", Make(true, -5000, 0x8000000000000000), {0, 0, 0, 0, 0, 0}},
      {"zero", Extended{}, {0, 0, 0, 0, 0, 0}},
      {"largest", Make(false, 126, 0xFFFFFFFFFF7FFFFF), {255, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
  };
  // Byte 0 is the exponent with 1.0 giving 129, bytes 1 to 4 and the low 7 bits of byte 5 hold the
  // 39 bits below the implicit leading 1, least significant first, and the top bit of byte 5 is
  // the sign. Only the 41st significand bit decides rounding: set rounds up. For "byte order" the
  // top 40 bits 0x8123456789 plus a set 41st bit become 0x812345678A, written low byte first after
  // the exponent 3 + 129 = 132.
  for (const auto& c : cases) EXPECT_EQ(Real6::Narrow(c.value).Bytes(), c.expected) << c.what;
  // 100 = 1.5625 * 2^6: exponent byte 135, and fraction .1001b fills the top of byte 5 as 0x48.
  EXPECT_EQ(Real6::FromInteger(100).Bytes(), (Bytes{135, 0, 0, 0, 0, 0x48}));
  EXPECT_EQ(Real6::FromInteger(-7).Bytes(), (Bytes{131, 0, 0, 0, 0, 0xE0}));
}

// Narrowing overflows when the rounded value reaches 2^127: the all-ones significand at exponent
// 126 carries into exponent 127.
TEST(Real6Narrow, TwoToThe127AfterRoundingIsAFloatingPointOverflow) {
  EXPECT_EQ(RunErrorCode([] { Real6::Narrow(Make(false, 126, 0xFFFFFFFFFF800000)); }), kFloatOverflow);
  EXPECT_EQ(RunErrorCode([] { Real6::Narrow(Make(true, 127, 0x8000000000000000)); }), kFloatOverflow);
  EXPECT_EQ(RunErrorCode([] { Real6::Narrow(Parsed("1e39")); }), 205);
  // The largest storable value narrows without any error, so RunErrorCode sees a normal return.
  EXPECT_EQ(RunErrorCode([] { Real6::Narrow(Make(false, 126, 0xFFFFFFFFFF7FFFFF)); }), 0);
}

TEST(Real6Narrow, ExponentByteZeroIsZeroWhateverTheOtherBytes) {
  const Real6 odd = Real6::FromBytes({0, 0x12, 0x34, 0x56, 0x78, 0xFF});
  EXPECT_TRUE(odd.IsZero());
  EXPECT_TRUE(SameExtended(odd.Widen(), Extended{}));
  EXPECT_EQ(odd, Real6{});
  EXPECT_EQ(odd.Bytes(), (Bytes{0, 0x12, 0x34, 0x56, 0x78, 0xFF}));  // kept as read
  EXPECT_EQ(FormatScientific(odd), " 0.00000000000000E+0000");
  EXPECT_EQ(ToDouble(odd), 0.0);
  // Exponent byte 1 with a zero fraction is the smallest nonzero value, not zero.
  EXPECT_FALSE(Real6::FromBytes({1, 0, 0, 0, 0, 0}) == Real6{});
  // Equality sees the sign bit of nonzero values.
  EXPECT_FALSE(Real6::FromInteger(1) == Real6::FromInteger(-1));
}

TEST(Real6Narrow, WideningIsExact) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 100000; ++i) {
    Bytes bytes;
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
    // An exponent byte of 0 is zero whatever the other bytes hold, and zero narrows back to
    // all-zero bytes, so those patterns cannot round-trip.
    if (bytes[0] == 0) continue;
    const Real6 real = Real6::FromBytes(bytes);
    const Extended wide = real.Widen();
    ASSERT_EQ(wide.significand & 0xFFFFFF, 0u);
    ASSERT_EQ(Real6::Narrow(wide).Bytes(), bytes);
    ASSERT_EQ(std::ldexp(static_cast<double>(wide.significand), wide.exponent - 63),
              std::fabs(ToDouble(real)));
  }
}

// --- The 23-character form ----------------------------------------------------

TEST(Real6Format, WritesFifteenDigitsRoundedHalfUp) {
  const struct {
    Real6 value;
    const char* expected;
  } cases[] = {
      {Stored("0.1"), " 1.00000000000023E-0001"},  // stored as 0.10000000000002274...
      {Real6::Narrow(Add(ExtendedFromInteger(7), ExtendedNearest(1, 60))), " 7.01666666667006E+0000"},
      {Real6{}, " 0.00000000000000E+0000"},
      {Stored("-2.5"), "-2.50000000000000E+0000"},
      {Real6::FromInteger(7), " 7.00000000000000E+0000"},
      {Real6::FromInteger(100), " 1.00000000000000E+0002"},
      {Stored("0.5"), " 5.00000000000000E-0001"},
      {Real6::FromInteger(1), " 1.00000000000000E+0000"},
      // Exact ties at the 16th digit round up, also after an even digit.
      {Stored("2.384185791015625e-7"), " 2.38418579101563E-0007"},   // 2^-22
      {Stored("4.291534423828125e-6"), " 4.29153442382813E-0006"},   // 9 * 2^-21
      {Stored("-3.337860107421875e-6"), "-3.33786010742188E-0006"},  // -7 * 2^-21
      // The ends of the range, and the value just below one.
      {Real6::FromBytes({1, 0, 0, 0, 0, 0}), " 2.93873587705572E-0039"},
      {Real6::FromBytes({1, 0, 0, 0, 0, 0x80}), "-2.93873587705572E-0039"},
      {Real6::FromBytes({255, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), " 1.70141183460314E+0038"},
      {Real6::FromBytes({255, 0, 0, 0, 0, 0}), " 8.50705917302346E+0037"},
      {Real6::FromBytes({128, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), " 9.99999999999091E-0001"},
      {Real6::FromInteger(123456789012), " 1.23456789012000E+0011"},
  };
  // The layout is sign or space, one digit, point, 14 digits, E, exponent sign and four exponent
  // digits. The digits come from the exact stored binary value, rounded half up at the 16th
  // significant digit: 2^-22 = 2.384185791015625e-7 keeps 2.38418579101562, and the dropped 5
  // makes it ...563.
  for (const auto& c : cases) EXPECT_EQ(FormatScientific(c.value), c.expected);
  // Only 40 bits are kept, so the stored 0.1 lies about 2.3e-14 above 0.1, which the written
  // digits show.
  EXPECT_DOUBLE_EQ(ToDouble(Stored("0.1")), 0.10000000000002274);
  EXPECT_EQ(ToDouble(Real6::Narrow(Add(ExtendedFromInteger(7), ExtendedNearest(1, 60)))), 7.0166666666700621);
}

// The reference writer: the C library prints the exact decimal expansion of a
// double (every stored value is one), and the rounding is done on that text.
std::string ReferenceFormat(const Real6& value) {
  const double v = ToDouble(value);
  if (v == 0) return " 0.00000000000000E+0000";
  char text[400];
  // 250 fraction digits hold the whole decimal expansion of any stored value, down to the
  // smallest, so these digits are exact rather than already rounded by the C library.
  std::snprintf(text, sizeof text, "%.250e", std::fabs(v));
  // The leading digit and the 250 digits after the point, skipping the point at text[1].
  std::string digits = std::string(1, text[0]) + std::string(text + 2, 250);
  int exponent = std::atoi(std::strchr(text, 'e') + 1);
  std::string kept = digits.substr(0, 15);
  // Half up on the 16th digit alone; the carry ripples left through 9s, and if all 15 digits were
  // 9 the result becomes 1.00000000000000 with the exponent one higher, e.g. 9.999999999999995
  // gives 1.00000000000000E+0001.
  if (digits[15] >= '5') {
    int at = 14;
    while (at >= 0 && kept[at] == '9') kept[at--] = '0';
    if (at < 0) {
      kept[0] = '1';
      ++exponent;
    } else {
      ++kept[at];
    }
  }
  char result[32];
  std::snprintf(result, sizeof result, "%c%c.%sE%c%04d", v < 0 ? '-' : ' ', kept[0], kept.substr(1).c_str(),
                exponent < 0 ? '-' : '+', std::abs(exponent));
  return result;
}

// Every value written reads back as the very same six bytes.
void ExpectWrittenAndReadBack(const Real6& value) {
  const std::string text = FormatScientific(value);
  ASSERT_EQ(text.size(), 23u);
  ASSERT_EQ(text, ReferenceFormat(value));
  // The leading space of a positive value is dropped because the reader rejects surrounding
  // spaces. Reading back must give the same six bytes, so 15 rounded digits must tell every pair
  // of neighbouring stored values apart.
  const std::optional<Extended> read = ParseDecimalReal(text.substr(text[0] == ' ' ? 1 : 0));
  ASSERT_TRUE(read.has_value()) << text;
  ASSERT_EQ(Real6::Narrow(*read).Bytes(), value.Bytes()) << text;
}

TEST(Real6RoundTrip, EdgeValuesReadBackIdentically) {
  // Zero fraction, all fraction bits set, only the lowest set, and all but the lowest, each tried
  // with every nonzero exponent byte and both signs.
  const std::uint8_t fractions[][5] = {
      {0, 0, 0, 0, 0}, {0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, {1, 0, 0, 0, 0}, {0xFE, 0xFF, 0xFF, 0xFF, 0x7F}};
  for (int exponent = 1; exponent <= 255; ++exponent) {
    for (const auto& fraction : fractions) {
      for (int sign : {0x00, 0x80}) {
        const Real6 value = Real6::FromBytes({static_cast<std::uint8_t>(exponent), fraction[0], fraction[1],
                                              fraction[2], fraction[3],
                                              static_cast<std::uint8_t>(fraction[4] | sign)});
        ExpectWrittenAndReadBack(value);
      }
    }
  }
  // Values whose 16th digit is an exact 5 followed by nothing, where rounding half up must still
  // read back to the same bytes.
  for (const char* tie : {"2.384185791015625e-7", "4.291534423828125e-6", "3.337860107421875e-6"}) {
    ExpectWrittenAndReadBack(Stored(tie));
  }
  ExpectWrittenAndReadBack(Stored("0.1"));
  ExpectWrittenAndReadBack(Real6::Narrow(Add(ExtendedFromInteger(7), ExtendedNearest(1, 60))));
  ExpectWrittenAndReadBack(Real6{});
}

// Two hundred thousand random stored values, in eight slices of one
// sequence that run side by side.
constexpr int kRandomValues = 200000;
constexpr int kRandomSlices = 8;
class Real6RandomRoundTrip : public testing::TestWithParam<int> {};

TEST_P(Real6RandomRoundTrip, StoredValuesReadBackIdentically) {
  // Slice k starts at value k * 25000 of one sequence; discard skips the six draws each earlier
  // value used, so the eight slices together check the same 200000 values as a single run would.
  const int first = GetParam() * (kRandomValues / kRandomSlices);
  std::mt19937_64 random(1983);
  random.discard(static_cast<unsigned long long>(first) * sizeof(Bytes));  // one draw per byte
  for (int i = first; i < first + kRandomValues / kRandomSlices; ++i) {
    Bytes bytes;
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
    bytes[0] = static_cast<std::uint8_t>(1 + i % 255);  // every exponent alike
    ExpectWrittenAndReadBack(Real6::FromBytes(bytes));
    // ASSERT inside the helper returns only from the helper, so the loop checks for a fatal
    // failure itself and stops at the first bad value.
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Real6RoundTrip, Real6RandomRoundTrip, testing::Range(0, kRandomSlices));

// --- Reading numbers ------------------------------------------------------------

TEST(Real6Parse, AcceptsDecimalNumbersOnly) {
  const struct {
    const char* token;
    Extended expected;
  } valid[] = {
      {"7", ExtendedFromInteger(7)},
      {"+7", ExtendedFromInteger(7)},
      {"-2.5", ExtendedNearest(-5, 2)},
      {"1e2", ExtendedFromInteger(100)},
      {"1E+2", ExtendedFromInteger(100)},
      {"1000e-1", ExtendedFromInteger(100)},
      {"0.5", ExtendedNearest(1, 2)},
      {".5", ExtendedNearest(1, 2)},
      {"5.", ExtendedFromInteger(5)},
      {"-.25E1", ExtendedNearest(-5, 2)},
      {"007.000", ExtendedFromInteger(7)},
      {"0", Extended{}},
      {"-0.0e5", Extended{}},
      {"0.1", ExtendedNearest(1, 10)},
      {"0.4", ExtendedNearest(2, 5)},
      {"22.25", ExtendedNearest(89, 4)},
      {"1E-0000000000000000000000002", ExtendedNearest(1, 100)},
      {"9223372036854775807", ExtendedFromInteger(INT64_MAX)},
  };
  // Accepted tokens, as the cases show: an optional sign, digits with an optional point and digits
  // on at least one side, then optionally e or E, an optional sign and at least one digit. Leading
  // zeros and long exponents are fine.
  for (const auto& c : valid) {
    const std::optional<Extended> value = ParseDecimalReal(c.token);
    ASSERT_TRUE(value.has_value()) << c.token;
    EXPECT_TRUE(SameExtended(*value, c.expected)) << c.token;
  }
  const char* invalid[] = {"",    "+",   "-",    ".",    "abc", "1e",   "1e+",  "1E-",   "0x10",  "inf",
                           "nan", "INF", "1.2.3", " 7",  "7 ",  "1,5",  "$10",  "e5",    ".e1",   "1e5.0",
                           "--1", "+-1", "1d5",  "1e2e", "7\r", "1e 2", "- 1", "1ee2", "0b1", "1_000"};
  // Anything else is rejected: empty or sign-only tokens, a lone point, a bare or incomplete
  // exponent, other bases, inf and nan, spaces anywhere, separators, currency signs, repeated
  // signs or exponents, other exponent letters.
  for (const char* token : invalid) EXPECT_FALSE(ParseDecimalReal(token).has_value()) << '"' << token << '"';
}

TEST(Real6Parse, ExtremeExponentsNeitherHangNorOverflow) {
  // An exponent far too large to hold must be rejected without overflowing the reader's exponent
  // count.
  EXPECT_FALSE(ParseDecimalReal("1e99999999999999999999999999").has_value());
  EXPECT_FALSE(ParseDecimalReal("-1.2e4932").has_value());  // at least 2^16384
  EXPECT_TRUE(ParseDecimalReal("1e4932").has_value());      // just below it
  // Tiny values underflow to zero instead of being rejected.
  EXPECT_TRUE(SameExtended(Parsed("1e-99999999999999999999999999"), Extended{}));
  EXPECT_TRUE(SameExtended(Parsed("1e-4940"), Extended{}));
  // The position of the single 1 and the exponent cancel, so the reader must combine them exactly
  // to give 1.
  EXPECT_TRUE(SameExtended(Parsed("0.000000000000000000000000000000000000001e39"), ExtendedFromInteger(1)));
  EXPECT_TRUE(SameExtended(Parsed("100000000000000000000000000000000000000000e-40"), ExtendedFromInteger(10)));
  // A token far longer than anything a file holds still reads at once.
  const auto start = std::chrono::steady_clock::now();
  const std::string long_ones = "1." + std::string(300000, '0') + "1";
  // 1 + 10^-300001 is far below half a unit of 1, so it must give exactly 1; the clock checks that
  // 300000 digits do not make the reader slow.
  EXPECT_TRUE(SameExtended(Parsed(long_ones.c_str()), ExtendedFromInteger(1)));
  // 300000 leading zeros offset by e300001: the exponent arithmetic must take the digit position
  // into account exactly.
  EXPECT_TRUE(SameExtended(Parsed(("0." + std::string(300000, '0') + "1e300001").c_str()),
                           ExtendedFromInteger(1)));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

// The exact decimal form of (2 * significand + 1) * 2^(exponent - 64), the
// point halfway between two neighbouring extended values.
std::string MidpointDecimal(std::uint64_t significand, int exponent) {
  // (2s + 1) * 2^p is an integer for p >= 0; for p < 0 it equals (2s + 1) * 5^-p * 10^p, written
  // with an e exponent. For s = 2^63 and exponent 0: (2^64 + 1) * 5^64 e-64, which is 1 + 2^-64.
  BigNatural digits(significand);
  digits.MultiplyAdd(2, 1);
  const int power = exponent - 64;
  if (power >= 0) {
    digits.ShiftLeft(power);
    return digits.ToDecimal();
  }
  digits.MultiplyByPower(5, -power);
  return digits.ToDecimal() + "e" + std::to_string(power);
}

// A midpoint between two neighbours must round to the one with the even significand, while a trace
// more, even 13000 zeros down, must round up and a trace less must round down, so the reader has
// to weigh every digit.
TEST(Real6Parse, HalfwayValuesRoundToEvenAndTheSmallestExcessDecides) {
  std::mt19937_64 random(4711);
  for (int i = 0; i < 2000; ++i) {
    const std::uint64_t below = random() | (std::uint64_t{1} << 63);
    const int exponent = static_cast<int>(random() % 300) - 150;
    const std::string half = MidpointDecimal(below, exponent);
    const std::size_t e_at = half.find('e');
    const std::string mantissa = half.substr(0, e_at);
    const std::string power = e_at == std::string::npos ? "" : half.substr(e_at);
    const Extended lower{false, exponent, below};
    // When below is all ones, the next value up carries into the next exponent with only the top
    // bit set.
    const Extended upper = below == ~std::uint64_t{0} ? Extended{false, exponent + 1, std::uint64_t{1} << 63}
                                                      : Extended{false, exponent, below + 1};
    ASSERT_TRUE(SameExtended(Parsed(half.c_str()), below % 2 == 0 ? lower : upper)) << half;
    // A trace more, far below, rounds up; a trace less rounds down.
    const std::string more = mantissa + "." + std::string(i % 50 == 0 ? 13000 : 40, '0') + "1" + power;
    ASSERT_TRUE(SameExtended(Parsed(more.c_str()), upper)) << more.substr(0, 60);
    // Subtracting one from the last digit, borrowing through trailing zeros, then appending
    // .999... gives a value just below the midpoint: 1200 becomes 1199.999...
    std::string less = mantissa;
    std::size_t at = less.size();
    while (less[--at] == '0') less[at] = '9';
    --less[at];
    less += "." + std::string(30, '9') + power;
    ASSERT_TRUE(SameExtended(Parsed(less.c_str()), lower)) << less;
  }
}

// A hundred thousand random numbers, in four slices of one sequence that run
// side by side: each slice makes the whole sequence and reads its own share.
constexpr int kRandomNumbers = 100000;
constexpr int kRandomNumberSlices = 4;
class Real6RandomParse : public testing::TestWithParam<int> {};

// Random signed tokens of 1 to 40 digits, with or without a point, sometimes with an exponent in
// [-60, 60), must read exactly as the host's strtold reads them.
TEST_P(Real6RandomParse, AgreesWithTheHostReader) {
  if (!kHostHasExtended) GTEST_SKIP() << "no 80-bit long double on this host";
  const int first = GetParam() * (kRandomNumbers / kRandomNumberSlices);
  std::mt19937_64 random(99);
  for (int i = 0; i < first + kRandomNumbers / kRandomNumberSlices; ++i) {
    std::string token = random() % 2 == 0 ? "-" : "";
    const int length = 1 + static_cast<int>(random() % 40);
    // point == length places no point, since the loop only reaches digits below length.
    const int point = static_cast<int>(random() % (length + 1));
    for (int d = 0; d < length; ++d) {
      if (d == point) token += '.';
      token += static_cast<char>('0' + random() % 10);
    }
    if (random() % 2 == 0) token += "e" + std::to_string(static_cast<int>(random() % 120) - 60);
    // A token takes a varying number of draws, so a slice cannot skip ahead; it builds every
    // earlier token only to bring the generator to its own share.
    if (i < first) continue;
    const long double reference = std::strtold(token.c_str(), nullptr);
    ASSERT_TRUE(SameExtended(Parsed(token.c_str()), FromLongDouble(reference))) << token;
  }
}

INSTANTIATE_TEST_SUITE_P(Real6Parse, Real6RandomParse, testing::Range(0, kRandomNumberSlices));

}  // namespace
}  // namespace shardkeep
