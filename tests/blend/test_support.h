#pragma once
// What the blend tests share: fractions built the way the form builds them, and comparisons of
// 80-bit values that show every bit when they fail.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "blend/blend.h"
#include "tests/support/long_double_bridge.h"

namespace blend::test {

// Inputs and expected values are written as long double and held against the x87 unit.
inline Extended ext(long double v) {
  return x87unit::toExtended(v);
}
inline Extended ext(Extended v) {
  return v;
}
inline long double ld(Extended v) {
  return x87unit::toLongDouble(v);
}
inline long double ld(long double v) {
  return v;
}

// The form divides each percentage by 100 on the way in; build fractions the same way.
constexpr long double pct(long double percent) {
  return percent / 100.0L;
}

inline GasMix fractions(long double o2, long double n2, long double he) {
  return {ext(o2), ext(n2), ext(he)};
}

inline GasMix mix(long double o2, long double n2, long double he) {
  return fractions(pct(o2), pct(n2), pct(he));
}

// The calculation's entry points with long double at their edges, for the tests that build
// their inputs with long double; a call with Extended arguments reaches the calculation itself.
inline long double correctHeliumRise(long double idealRise) {
  return ld(blend::correctHeliumRise(ext(idealRise)));
}
inline HeliairCompletion completeHeliairTarget(long double o2, long double n2, long double he) {
  return blend::completeHeliairTarget(ext(o2), ext(n2), ext(he));
}
inline FillPlan computeFillLitres(const FillPlan& plan, long double cylinderVolume) {
  return blend::computeFillLitres(plan, ext(cylinderVolume));
}

inline std::string show(long double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.21Lg (%La)", v, v);
  return text;
}
inline std::string show(Extended v) {
  return show(ld(v));
}

template <class Actual, class Expected, class Tolerance>
::testing::AssertionResult nearFormat(const char* actualText, const char* expectedText, const char*,
                                      Actual actualValue, Expected expectedValue,
                                      Tolerance toleranceValue) {
  const long double actual = ld(actualValue), expected = ld(expectedValue),
                    tolerance = ld(toleranceValue);
  if (std::fabs(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << actualText << " = " << show(actual) << " is not within " << show(tolerance) << " of "
         << expectedText << " = " << show(expected);
}

template <class Actual, class Expected>
::testing::AssertionResult sameFormat(const char* actualText, const char* expectedText,
                                      Actual actualValue, Expected expectedValue) {
  const long double actual = ld(actualValue), expected = ld(expectedValue);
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
