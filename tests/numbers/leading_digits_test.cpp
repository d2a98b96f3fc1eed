// The 18 leading digits against glibc's printf, which converts the exact binary value and
// rounds ties to even: over random values of the whole normal range, exact ties and the values
// around powers of ten.
#include <locale.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "form/decimal_digits.h"

namespace {

struct Reference {
  std::uint64_t digits;
  int exponent;
};

// "%.17Le" gives d.ddddddddddddddddde±x: 18 digits and the exponent of the first one. Run in
// the C locale, whatever the process locale says about the decimal point.
Reference printfDigits(long double magnitude) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  const locale_t previous = uselocale(cLocale);
  char text[64];
  std::snprintf(text, sizeof text, "%.17Le", magnitude);
  uselocale(previous);
  std::uint64_t digits = 0;
  const char* c = text;
  for (; *c != 'e'; ++c)
    if (*c >= '0' && *c <= '9') digits = digits * 10 + static_cast<std::uint64_t>(*c - '0');
  return {digits, std::atoi(c + 1) + 1};
}

void expectSameDigits(long double magnitude) {
  const form::LeadingDigits digits = form::leadingDigits18(magnitude);
  const Reference expected = printfDigits(magnitude);
  ASSERT_EQ(digits.digits, expected.digits) << std::hexfloat << static_cast<double>(magnitude);
  ASSERT_EQ(digits.exponent, expected.exponent) << static_cast<double>(magnitude);
}

long double fromBits(std::uint64_t significand, int biasedExponent) {
  long double value = 0.0L;
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &significand, sizeof significand);
  const auto exponent = static_cast<std::uint16_t>(biasedExponent);
  std::memcpy(bytes + sizeof significand, &exponent, sizeof exponent);
  std::memcpy(&value, bytes, sizeof bytes);
  return value;
}

TEST(LeadingDigits, MatchPrintfOverTheWholeRange) {
  std::mt19937_64 random{424242U};
  std::uniform_int_distribution<int> exponents{1, 0x7FFE};
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
    expectSameDigits(fromBits(significand, exponents(random)));
  }
}

// The range the calculator's results live in, where the fast path does the work.
TEST(LeadingDigits, MatchPrintfForEverydayMagnitudes) {
  std::mt19937_64 random{17U};
  std::uniform_real_distribution<double> decades{-12.0, 20.0};
  std::uniform_int_distribution<std::uint64_t> bits;
  for (int i = 0; i < 100000; ++i) {
    long double value = std::pow(10.0L, static_cast<long double>(decades(random)));
    // Random low bits, so that the values are not all pow's neighbours.
    const int exponent = std::ilogb(value);
    value = std::ldexp(static_cast<long double>(bits(random) | (std::uint64_t{1} << 63)),
                       exponent - 63);
    expectSameDigits(value);
  }
}

// Whole numbers of 19 digits ending in 5 lie exactly halfway between two 18-digit strings.
TEST(LeadingDigits, ExactTiesRoundToEven) {
  std::mt19937_64 random{5U};
  std::uniform_int_distribution<std::uint64_t> numbers{100'000'000'000'000'000ULL,
                                                       900'000'000'000'000'000ULL};
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t tie = numbers(random) * 10 + 5;
    const form::LeadingDigits digits = form::leadingDigits18(static_cast<long double>(tie));
    const std::uint64_t down = tie / 10;
    ASSERT_EQ(digits.digits, down % 2 == 0 ? down : down + 1) << tie;
    ASSERT_EQ(digits.exponent, 19);
    expectSameDigits(static_cast<long double>(tie));
  }
}

TEST(LeadingDigits, MatchPrintfAroundPowersOfTenAndTheEnds) {
  for (int p = -4931; p <= 4932; ++p) {
    const long double power = std::pow(10.0L, static_cast<long double>(p));
    if (!(power >= LDBL_MIN) || !std::isfinite(power)) continue;
    expectSameDigits(power);
    expectSameDigits(std::nextafter(power, 0.0L));
    if (p < 4932) expectSameDigits(std::nextafter(power, HUGE_VALL));
  }
  expectSameDigits(LDBL_MIN);
  expectSameDigits(LDBL_MAX);
  expectSameDigits(1.0L);
  expectSameDigits(0x1p63L);
  expectSameDigits(999'999'999'999'999'999.0L);
}

}  // namespace
