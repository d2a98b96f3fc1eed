// Writing numbers: the one-decimal, whole-number and litres texts.
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <xmmintrin.h>

#include "numbers/number_text.h"
#include "tests/support/long_double_texts.h"
#include "tests/support/x87_unit.h"

namespace {

using numbers::viaLongDouble::formatLitres;
using numbers::viaLongDouble::formatNoDecimals;
using numbers::viaLongDouble::formatOneDecimal;

struct Row {
  long double value;
  std::string oneDecimal;
  std::string noDecimals;
  std::string litres;
};

// The texts with a comma as the separator.
const Row table[] = {
    {0.0L, "0,0", "0", "0"},
    {0.05L, "0,1", "0", "0"},
    {0.25L, "0,3", "0", "0"},
    {-0.04L, "0,0", "0", "0"},
    {-0.05L, "-0,1", "0", "0"},
    {0.5L, "0,5", "1", "1"},
    {2.5L, "2,5", "3", "3"},
    {-2.5L, "-2,5", "-3", "-3"},
    {20.8L, "20,8", "21", "21"},
    {99.95L, "100,0", "100", "100"},
    {1234.5L, "1234,5", "1235", "1235"},
    {99999.4L, "99999,4", "99999", "99999"},
    {99999.5L, "99999,5", "100000", "1E5"},
    {120000.0L, "120000,0", "120000", "1,2E5"},
    {123456.0L, "123456,0", "123456", "1,2346E5"},
    {-123456.0L, "-123456,0", "-123456", "-1,2346E5"},
    {1e18L, "1E18", "1E18", "1E18"},
    // Nines carrying into one more place, and the last place before the scientific form.
    {9.95L, "10,0", "10", "10"},
    {0.96L, "1,0", "1", "1"},
    {-0.96L, "-1,0", "-1", "-1"},
    {999.5L, "999,5", "1000", "1000"},
    {99999.49L, "99999,5", "99999", "99999"},
    {-99999.5L, "-99999,5", "-100000", "-1E5"},
    {999'999'999'999'999'999.0L, "999999999999999999,0", "999999999999999999", "1E18"},
    {-1.5e18L, "-1,5E18", "-1,5E18", "-1,5E18"},
    {123456789012345678901.0L, "1,23456789012345679E20", "1,23456789012345679E20", "1,2346E20"},
    {1e100L, "1E100", "1E100", "1E100"},
    {LDBL_MAX, "1,18973149535723177E4932", "1,18973149535723177E4932", "1,1897E4932"},
    // Small values: zeros before the first digit, and what rounds away entirely.
    {0.0049L, "0,0", "0", "0"},
    {0.051L, "0,1", "0", "0"},
    {0.149L, "0,1", "0", "0"},
    {1e-300L, "0,0", "0", "0"},
    {-1e-300L, "0,0", "0", "0"},
    {LDBL_MIN, "0,0", "0", "0"},
    {LDBL_MIN / 4.0L, "0,0", "0", "0"},  // denormal
    {-LDBL_TRUE_MIN, "0,0", "0", "0"},
    {-0.0L, "0,0", "0", "0"},
};

std::string withSeparator(std::string text, const std::string& separator) {
  const auto comma = text.find(',');
  if (comma != std::string::npos) text.replace(comma, 1, separator);
  return text;
}

TEST(FormatNumber, TableOfTexts) {
  for (const std::string separator : {",", ".", "\u066B"}) {
    for (const Row& row : table) {
      SCOPED_TRACE("value " + row.oneDecimal + ", separator " + separator);
      EXPECT_EQ(formatOneDecimal(row.value, separator), withSeparator(row.oneDecimal, separator));
      EXPECT_EQ(formatNoDecimals(row.value, separator), withSeparator(row.noDecimals, separator));
      EXPECT_EQ(formatLitres(row.value, separator), withSeparator(row.litres, separator));
    }
  }
}

// A text that starts with a minus sign must show a number other than zero.
TEST(FormatNumber, NeverMinusZero) {
  std::mt19937_64 random{2718U};
  std::uniform_real_distribution<double> decades{-30.0, 1.0};
  for (int i = 0; i < 50000; ++i) {
    const long double value = -std::pow(10.0L, static_cast<long double>(decades(random)));
    for (const std::string& text :
         {formatOneDecimal(value, ","), formatNoDecimals(value, ","), formatLitres(value, ",")}) {
      if (text.front() != '-') continue;
      ASSERT_NE(text.find_first_of("123456789"), std::string::npos)
          << text << " for " << static_cast<double>(value);
      ASSERT_NE(numbers::viaLongDouble::parseNumber(text, ","), 0.0L) << text;
    }
  }
}

// Whole numbers are written as their digits, halves rounded away from zero, against the
// integer arithmetic of the standard library.
TEST(FormatNumber, WholeNumbersAndHalvesAgainstIntegers) {
  std::mt19937_64 random{31U};
  for (int i = 0; i < 50000; ++i) {
    const int digits = static_cast<int>(random() % 17) + 1;
    const std::int64_t limit = static_cast<std::int64_t>(std::pow(10.0, digits)) - 1;
    const std::int64_t n = static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(limit));
    const long double whole = static_cast<long double>(n);
    ASSERT_EQ(formatNoDecimals(whole, ","), std::to_string(n));
    ASSERT_EQ(formatNoDecimals(-whole - 1.0L, ","), std::to_string(-(n + 1)));
    ASSERT_EQ(formatOneDecimal(whole, ","), std::to_string(n) + ",0");
    ASSERT_EQ(formatNoDecimals(whole + 0.5L, ","), std::to_string(n + 1));
    ASSERT_EQ(formatNoDecimals(-whole - 0.5L, ","), std::to_string(-(n + 1)));
    ASSERT_EQ(formatOneDecimal(whole + 0.5L, ","), std::to_string(n) + ",5");
    if (n < 99999) {
      ASSERT_EQ(formatLitres(whole, ","), std::to_string(n));
      ASSERT_EQ(formatLitres(whole + 0.5L, ","), std::to_string(n + 1));
    }
  }
}

// No calculation hands over a value that is not finite; should it happen, a text shows it.
TEST(FormatNumber, ValuesThatAreNotFiniteGiveAText) {
  const long double infinity = HUGE_VALL;
  const long double notANumber = std::nanl("");
  EXPECT_EQ(formatOneDecimal(infinity, ","), "INF");
  EXPECT_EQ(formatNoDecimals(-infinity, ","), "-INF");
  EXPECT_EQ(formatLitres(notANumber, ","), "NAN");
}

// What formatOneDecimal writes reads back as a number that it writes the same way: results can
// be typed back in.
TEST(FormatNumber, OneDecimalTextReadsBack) {
  std::mt19937_64 random{8U};
  std::uniform_real_distribution<double> decades{-3.0, 25.0};
  for (const std::string separator : {",", "."}) {
    for (int i = 0; i < 20000; ++i) {
      const long double magnitude = std::pow(10.0L, static_cast<long double>(decades(random)));
      const long double value = random() % 2 == 0 ? magnitude : -magnitude;
      const std::string text = formatOneDecimal(value, separator);
      ASSERT_EQ(formatOneDecimal(numbers::viaLongDouble::parseNumber(text, separator), separator),
                text)
          << static_cast<double>(value);
    }
  }
}

// Writing a number leaves both floating-point units as it found them: no flag raised, the
// control words unchanged, whatever the value (ordinary, a tie, huge, tiny, denormal) and
// whichever C library the formats rest on.
TEST(FormatNumber, LeavesTheFloatingPointStateAsItWas) {
  const long double values[] = {20.8L,    2.5L,     0.05L,       123456.0L,    1e4000L,
                                LDBL_MAX, LDBL_MIN, 0x1p-16400L, -0x1p-16445L, 0.0L};
  std::fenv_t saved;
  std::fegetenv(&saved);
  for (const long double value : values) {
    std::feclearexcept(FE_ALL_EXCEPT);
    const unsigned short controlBefore = x87unit::controlWord();
    const unsigned int sseBefore = _mm_getcsr();
    formatOneDecimal(value, ",");
    formatNoDecimals(value, ",");
    formatLitres(value, ",");
    // Read before anything else runs: the test's own messages compute with doubles.
    const unsigned short flags = x87unit::pendingFlags();
    const unsigned short controlAfter = x87unit::controlWord();
    const unsigned int sseAfter = _mm_getcsr();
    SCOPED_TRACE(static_cast<double>(value));
    EXPECT_EQ(flags, 0) << "x87 flags";
    EXPECT_EQ(controlAfter, controlBefore);
    EXPECT_EQ(sseAfter, sseBefore) << "SSE flags and settings";
  }
  std::fesetenv(&saved);
}

}  // namespace
