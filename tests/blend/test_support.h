#pragma once
// What the blend tests share: fractions built the way the form builds them, and comparisons of
// 80-bit values that show every bit when they fail.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "blend/blend.h"

namespace blend::test {

// The form divides each percentage by 100 on the way in; build fractions the same way.
constexpr long double pct(long double percent) {
  return percent / 100.0L;
}

constexpr GasMix mix(long double o2, long double n2, long double he) {
  return {pct(o2), pct(n2), pct(he)};
}

inline std::string show(long double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.21Lg (%La)", v, v);
  return text;
}

inline ::testing::AssertionResult nearFormat(const char* actualText, const char* expectedText,
                                             const char*, long double actual, long double expected,
                                             long double tolerance) {
  if (std::fabs(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << actualText << " = " << show(actual) << " is not within " << show(tolerance) << " of "
         << expectedText << " = " << show(expected);
}

inline ::testing::AssertionResult sameFormat(const char* actualText, const char* expectedText,
                                             long double actual, long double expected) {
  // Bit for bit: +0 and -0 differ, and a NaN would fail.
  if (actual == expected && std::signbit(actual) == std::signbit(expected))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actualText << " = " << show(actual) << ", expected "
                                       << expectedText << " = " << show(expected);
}

// Names a parameterised case after the `name` of its row.
struct RowName {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
    return row.param.name;
  }
};

// Half a unit of the last digit of a value printed with five decimals.
constexpr long double kFiveDecimals = 5e-6L;

}  // namespace blend::test

#define EXPECT_LD_NEAR(actual, expected, tolerance) \
  EXPECT_PRED_FORMAT3(::blend::test::nearFormat, actual, expected, tolerance)
#define EXPECT_LD_SAME(actual, expected) \
  EXPECT_PRED_FORMAT2(::blend::test::sameFormat, actual, expected)
