#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "blend/blend.h"
#include "exact.h"
#include "test_support.h"

namespace blend::test {
namespace {

struct RiseCase {
  long double ideal;
  long double corrected;
};

class HeliumCorrection : public ::testing::TestWithParam<RiseCase> {};

TEST_P(HeliumCorrection, GivesTheVanDerWaalsRise) {
  EXPECT_LD_NEAR(correctHeliumRise(GetParam().ideal), GetParam().corrected, kFiveDecimals);
}

INSTANTIATE_TEST_SUITE_P(Examples, HeliumCorrection,
                         ::testing::Values(RiseCase{1, 1.00093L}, RiseCase{10, 10.09390L},
                                           RiseCase{50, 52.45055L}, RiseCase{100, 110.36875L},
                                           RiseCase{200, 246.84194L}, RiseCase{88.44L, 96.44335L},
                                           RiseCase{-10, -9.90805L}));

TEST(HeliumCorrection, RatioToTheIdealRiseGrowsWithTheRise) {
  EXPECT_LD_NEAR(correctHeliumRise(10) / 10, 1.00939L, kFiveDecimals);
  EXPECT_LD_NEAR(correctHeliumRise(100) / 100, 1.10369L, kFiveDecimals);
  EXPECT_LD_NEAR(correctHeliumRise(200) / 200, 1.23421L, kFiveDecimals);
}

TEST(HeliumCorrection, NoRiseStaysNoRise) {
  // The ratio of real to ideal pressure would be 0/0 here; it must not be formed.
  EXPECT_LD_SAME(correctHeliumRise(0.0L), 0.0L);
  EXPECT_EQ(correctHeliumRise(-0.0L), 0.0L);
}

// The van der Waals pressure of the helium mass of an ideal rise h, in bar, exactly:
// rho = h * 1e5 / (R T), p = R T rho / (1 - b rho) - a rho^2, with the decimal constants.
mpq_class exactRealGasRise(long double idealRise) {
  const mpq_class rt = ratio(2078 * 293, 1);
  const mpq_class density = exact(idealRise) * 100000 / rt;
  const mpq_class pressure =
      rt * density / (1 - ratio(6, 1000) * density) - ratio(20875, 100) * density * density;
  return pressure / 100000;
}

TEST(HeliumCorrection, AgreesWithTheExactEquationOfState) {
  // Rounding errors grow with the closeness to the co-volume pole near 1014.76 bar, roughly as
  // 1 / (1 - b rho); the bound is in units of 2^-64 of the result times that growth.
  double worst = 0.0;
  for (long double h = -1000.0L; h <= 900.0L; h += 0.37L) {
    const mpq_class reference = exactRealGasRise(h);
    const mpq_class density = exact(h) * 100000 / (2078 * 293);
    const mpq_class growth = 1 / abs(1 - ratio(6, 1000) * density);
    const double units = unitsApart(exact(correctHeliumRise(h)), reference, reference * growth);
    worst = std::max(worst, units);
  }
  EXPECT_LE(worst, 32.0);
}

// Whether the correction of h comes out as a finite positive rise (below the pole it does).
bool belowPole(long double h) {
  try {
    const long double r = correctHeliumRise(h);
    return std::isfinite(r) && r > 0.0L;
  } catch (const FloatingPointError&) {
    return false;
  }
}

TEST(HeliumCorrection, CoVolumePole) {
  // Bisect the 80-bit rises for the first one that does not give a positive result.
  long double below = 1000.0L;
  long double above = 1030.0L;
  ASSERT_TRUE(belowPole(below));
  ASSERT_FALSE(belowPole(above));
  for (;;) {
    const long double middle = below + (above - below) / 2.0L;
    if (middle == below || middle == above) break;
    (belowPole(middle) ? below : above) = middle;
  }
  ASSERT_EQ(std::nextafter(below, above), above);

  // Two adjacent rises, about 1014.7567 bar, make the co-volume term exactly zero.
  EXPECT_LD_SAME(above, 0xf.db06d3a06d3a06dp+6L);
  const long double inf = std::numeric_limits<long double>::infinity();
  for (const long double h : {above, std::nextafter(above, inf)}) {
    try {
      correctHeliumRise(h);
      ADD_FAILURE() << "no fault at " << show(h);
    } catch (const FloatingPointError& e) {
      EXPECT_EQ(e.fault(), FloatingPointFault::DivisionByZero) << show(h);
    }
  }
  // Just below, the term is one ulp of 0.001 and the rise is finite but absurd (about 9.6e21
  // bar); just above, it is negative and so is the rise, returned without complaint.
  EXPECT_GT(correctHeliumRise(below), 1e21L);
  EXPECT_TRUE(std::isfinite(correctHeliumRise(below)));
  EXPECT_LT(correctHeliumRise(std::nextafter(std::nextafter(above, inf), inf)), -1e21L);
  EXPECT_LT(correctHeliumRise(1100.0L), 0.0L);
}

}  // namespace
}  // namespace blend::test
