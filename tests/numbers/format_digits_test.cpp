// The 18 significant digits behind every number text, seen through the formats: exact ties of
// the 18 digits against integer arithmetic, the whole exponent range against the C library's printf
// (which converts the exact binary value), and the values around every power of ten.
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "numbers/number_text.h"
#include "tests/support/c_notation.h"
#include "tests/support/long_double_texts.h"

namespace {

using numbers::viaLongDouble::formatLitres;
using numbers::viaLongDouble::formatNoDecimals;
using numbers::viaLongDouble::formatOneDecimal;

// The scientific form of a digit string: first digit, the others (trailing zeros dropped)
// behind the comma, then "E" and the exponent of the first digit.
std::string scientific(std::string digits, int exponentOfFirstDigit) {
  digits.erase(digits.find_last_not_of('0') + 1);
  std::string text(1, digits.front());
  if (digits.size() > 1) {
    text += ',';
    text.append(digits, 1);
  }
  text += 'E';
  text += std::to_string(exponentOfFirstDigit);
  return text;
}

// printf's "%.4Le" of the magnitude as the litres text writes a value of 10^5 and more: five
// significant digits in the scientific form. printf rounds the exact value once, the litres
// text rounds its 18-digit string half away from zero; the two differ only when the digits
// after the fifth are 4999999999999 and up, or an exact tie, which random 64-bit significands
// do not hit. Written in C notation, whatever the process locale says about the decimal point.
std::string printfLitres(long double value) {
  const std::string text = testsupport::printfInCNotation("%.4Le", std::fabs(value));
  std::string digits;
  const char* c = text.c_str();
  for (; *c != 'e'; ++c)
    if (*c != '.') digits += *c;
  std::string litres = value < 0.0L ? "-" : "";
  litres += scientific(digits, std::atoi(c + 1));
  return litres;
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

TEST(FormatDigits, LitresMatchPrintfOverTheWholeRange) {
  std::mt19937_64 random{424242U};
  constexpr int biasOf1e5 = 16383 + 17;  // 2^17 = 131072, beyond the fixed form of litres
  std::uniform_int_distribution<int> exponents{biasOf1e5, 0x7FFE};
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
    long double value = fromBits(significand, exponents(random));
    if (i % 2 == 1) value = -value;
    ASSERT_EQ(formatLitres(value, ","), printfLitres(value)) << static_cast<double>(value);
  }
}

// The one-decimal text where the results of the calculator live, against printf's "%.1Lf"
// (the same caveat about near-ties as above).
TEST(FormatDigits, OneDecimalMatchesPrintfForEverydayMagnitudes) {
  std::mt19937_64 random{17U};
  // Below 10^9 the 18 digits reach at least eight places past the one shown.
  std::uniform_real_distribution<double> decades{-3.0, 9.0};
  std::uniform_int_distribution<std::uint64_t> bits;
  for (int i = 0; i < 100000; ++i) {
    const long double rough = std::pow(10.0L, static_cast<long double>(decades(random)));
    // Random low bits, so that the values are not all pow's neighbours.
    const long double value = std::ldexp(
        static_cast<long double>(bits(random) | (std::uint64_t{1} << 63)), std::ilogb(rough) - 63);
    std::string expected = testsupport::printfInCNotation("%.1Lf", value);
    expected[expected.find('.')] = ',';
    ASSERT_EQ(formatOneDecimal(value, ","), expected) << static_cast<double>(value);
  }
}

// Whole numbers of 19 digits ending in 5 lie exactly halfway between two 18-digit strings:
// the 18 digits round to even, and nothing is rounded again when all 18 are shown.
TEST(FormatDigits, ExactTiesOfTheEighteenDigitsRoundToEven) {
  std::mt19937_64 random{5U};
  std::uniform_int_distribution<std::uint64_t> numbers{100'000'000'000'000'000ULL,
                                                       900'000'000'000'000'000ULL};
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t tie = numbers(random) * 10 + 5;
    const std::uint64_t down = tie / 10;
    const std::string expected = scientific(std::to_string(down % 2 == 0 ? down : down + 1), 18);
    ASSERT_EQ(formatNoDecimals(static_cast<long double>(tie), ","), expected) << tie;
    ASSERT_EQ(formatOneDecimal(static_cast<long double>(tie), ","), expected) << tie;
  }
}

// A negative value's text: its magnitude's with a minus sign, unless that shows zero.
std::string negated(const std::string& text) {
  return text.find_first_not_of("0,") == std::string::npos ? text : "-" + text;
}

// Where the text shows all 18 digits below 10^18 (a whole number of 18 digits, or 17 and one
// decimal), it is printf's "%.0Lf" and "%.1Lf", which round the exact value once, ties to even:
// the 18 digits' own rounding is all there is. Exact ties (m + 1/2, m + 1/4, m + 3/4) of even
// and odd digits, and their neighbours one unit in the last place up and down, in every binade
// of that stretch: the bits below the tie decide.
TEST(FormatDigits, EighteenShownDigitsRoundTiesToEvenAsPrintf) {
  std::mt19937_64 random{1717U};
  for (int i = 0; i < 4000; ++i) {
    const bool oneDecimal = i % 2 == 1;
    // The whole part: 17 digits for the one-decimal text, 18 for the whole-number one.
    const std::uint64_t low = oneDecimal ? 10'000'000'000'000'000ULL : 100'000'000'000'000'000ULL;
    const std::uint64_t whole = low + random() % (9 * low);
    const long double fractions[] = {0.5L, 0.25L, 0.75L};
    const long double tie = static_cast<long double>(whole) + fractions[random() % 3];
    for (const long double value :
         {tie, std::nextafter(tie, 0.0L), std::nextafter(tie, HUGE_VALL)}) {
      std::string expected = testsupport::printfInCNotation(oneDecimal ? "%.1Lf" : "%.0Lf", value);
      if (oneDecimal) expected[expected.find('.')] = ',';
      const std::string text =
          oneDecimal ? formatOneDecimal(value, ",") : formatNoDecimals(value, ",");
      ASSERT_EQ(text, expected) << whole << " + " << static_cast<double>(value - whole);
      ASSERT_EQ(oneDecimal ? formatOneDecimal(-value, ",") : formatNoDecimals(-value, ","),
                "-" + expected);
    }
  }
}

// Every power of ten of the range and its two neighbours read as that power: the neighbours'
// 18 digits round to it, nines carrying into the next exponent, and so do their negations. The
// powers are the nearest 80-bit values, from strtold (powl is a few units off on some systems).
TEST(FormatDigits, AroundPowersOfTen) {
  for (int p = -4931; p <= 4932; ++p) {
    const long double power = testsupport::strtoldInCNotation("1e" + std::to_string(p));
    ASSERT_TRUE(power >= LDBL_MIN && std::isfinite(power)) << p;
    const std::string zeros(static_cast<std::size_t>(std::max(p, 0)), '0');
    const std::string big = "1E" + std::to_string(p);
    const std::string oneDecimal = p >= 18   ? big
                                   : p >= 0  ? "1" + zeros + ",0"
                                   : p == -1 ? "0,1"
                                             : "0,0";
    const std::string noDecimals = p >= 18 ? big : p >= 0 ? "1" + zeros : "0";
    const std::string litres = p >= 5 ? big : p >= 0 ? "1" + zeros : "0";
    std::vector<long double> values{power, std::nextafter(power, 0.0L)};
    if (p < 4932) values.push_back(std::nextafter(power, HUGE_VALL));
    for (const long double value : values) {
      ASSERT_EQ(formatOneDecimal(value, ","), oneDecimal) << p;
      ASSERT_EQ(formatNoDecimals(value, ","), noDecimals) << p;
      ASSERT_EQ(formatLitres(value, ","), litres) << p;
      ASSERT_EQ(formatOneDecimal(-value, ","), negated(oneDecimal)) << "-(10^" << p << ")";
      ASSERT_EQ(formatNoDecimals(-value, ","), negated(noDecimals)) << "-(10^" << p << ")";
      ASSERT_EQ(formatLitres(-value, ","), negated(litres)) << "-(10^" << p << ")";
    }
  }
  EXPECT_EQ(formatLitres(LDBL_MAX, ","), "1,1897E4932");
  EXPECT_EQ(formatNoDecimals(0x1p63L, ","), "9,22337203685477581E18");
}

// The digits are those of the exact value whatever rounding the caller has set: a directed
// rounding would move the 18th digit of values such as 0.1 or 20.8.
TEST(FormatDigits, TheCallersRoundingDoesNotMatter) {
  std::mt19937_64 random{99U};
  std::uniform_int_distribution<int> exponents{16383 - 40, 16383 + 80};
  std::vector<long double> values{0.1L, 20.8L, 48.598484848484848L, 1e300L, LDBL_MAX};
  for (int i = 0; i < 2000; ++i)
    values.push_back(fromBits(random() | (std::uint64_t{1} << 63), exponents(random)));
  for (const long double value : values) {
    const long double large = value * 1e12L;
    const std::string oneDecimal = formatOneDecimal(value, ",");
    const std::string noDecimals = formatNoDecimals(large, ",");
    const std::string litres = formatLitres(value, ",");
    for (const int rounding : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
      std::fesetround(rounding);
      const std::string texts[] = {formatOneDecimal(value, ","), formatNoDecimals(large, ","),
                                   formatLitres(value, ",")};
      std::fesetround(FE_TONEAREST);
      ASSERT_EQ(texts[0], oneDecimal) << static_cast<double>(value);
      ASSERT_EQ(texts[1], noDecimals) << static_cast<double>(value);
      ASSERT_EQ(texts[2], litres) << static_cast<double>(value);
    }
  }
}

}  // namespace
