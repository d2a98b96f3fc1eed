#include <gtest/gtest.h>

#include <cmath>

#include "blend/blend.h"
#include "test_support.h"

namespace blend::test {
namespace {

FillPlanRequest request(GasMix target, GasMix residual, long double fill, long double residualBar,
                        long double nitroxPercent, bool correction = false) {
  FillPlanRequest r;
  r.target = target;
  r.residual = residual;
  r.fillPressure = ext(fill);
  r.residualPressure = ext(residualBar);
  r.cylinderVolume = ext(10.0L);
  r.nitroxO2 = ext(pct(nitroxPercent));
  r.realGasCorrection = correction;
  return r;
}

// Fills 256 bar absolute into an evacuated cylinder (-1 bar gauge) with a nitrox free of oxygen,
// for rises of exactly 1 bar of nitrox and -3 x 2^-56 bar of helium.
FillPlanRequest oxygenRiseGrouping() {
  FillPlanRequest r = request(mix(21, 79, 0), mix(21, 79, 0), 255, -1, 0);
  r.target.n2 = ext(0x1p-8L);
  r.target.he = ext(-0x3p-64L);
  return r;
}

// Worked examples with the precision to which they are known: a tolerance of 0 means the value
// is exact to the last bit, otherwise it is half a unit of the last printed digit.
struct PlanExample {
  const char* name;
  FillPlanRequest request;
  long double o2Add, heAdd, nitroxAdd;
  long double o2Tolerance, heTolerance, nitroxTolerance;
};

void PrintTo(const PlanExample& e, std::ostream* os) {
  *os << e.name;
}

class FillPlanExample : public ::testing::TestWithParam<PlanExample> {};

void expectValue(Extended actual, long double expected, long double tolerance) {
  if (tolerance == 0.0L) {
    EXPECT_LD_SAME(actual, expected);
  } else {
    EXPECT_LD_NEAR(actual, expected, tolerance);
  }
}

TEST_P(FillPlanExample, GivesTheKnownRises) {
  const PlanExample& e = GetParam();
  const FillPlan plan = computeFillPlan(e.request);
  expectValue(plan.o2Add, e.o2Add, e.o2Tolerance);
  expectValue(plan.heAdd, e.heAdd, e.heTolerance);
  expectValue(plan.nitroxAdd, e.nitroxAdd, e.nitroxTolerance);
  EXPECT_LD_SAME(plan.o2Litres, 0.0L);
  EXPECT_LD_SAME(plan.heLitres, 0.0L);
  EXPECT_LD_SAME(plan.nitroxLitres, 0.0L);
}

constexpr long double k5 = kFiveDecimals;

INSTANTIATE_TEST_SUITE_P(
    Examples, FillPlanExample,
    ::testing::Values(
        PlanExample{"Nitrox40FromAirAt50", request(mix(40, 60, 0), mix(21, 79, 0), 200, 50, 20.8L),
                    48.59848L, 0.0L, 101.40152L, k5, 0, k5},
        // 1 bar absolute of residual gas still counts at 0 bar gauge.
        PlanExample{"TrimixFromEmpty", request(mix(21, 35, 44), mix(21, 79, 0), 200, 0, 21),
                    23.50937L, 88.44L, 88.05063L, k5, 0, k5},
        PlanExample{"TrimixFromEmptyCorrected",
                    request(mix(21, 35, 44), mix(21, 79, 0), 200, 0, 21, true), 23.50937L,
                    96.44335L, 88.05063L, k5, k5, k5},
        PlanExample{"NegativeNitroxRise", request(mix(50, 50, 0), mix(21, 79, 0), 200, 150, 20.8L),
                    73.72475L, 0.0L, -23.72475L, k5, 0, k5},
        // Not exactly 200 and 0: 201 x 0.79 and 1 x 0.79 round apart.
        PlanExample{"AirFromEmpty", request(mix(21, 79, 0), mix(21, 79, 0), 200, 0, 21), -0x1p-56L,
                    0.0L, 0x1.9000000000000002p+7L, 0, 0, 0},
        // (256 + 3 x 2^-56) - 1: the sum rounds to even, to 256 + 2^-54, before 1 is taken off.
        // Taking the helium and nitrox rises together first would give 255 + 3 x 2^-56.
        PlanExample{"OxygenRiseGrouping", oxygenRiseGrouping(), 0xf.f00000000000004p+4L, -0x3p-56L,
                    1.0L, 0, 0, 0},
        // Gauge pressures are made absolute before they are subtracted: 2^64 + 1 rounds to 2^64,
        // so the rise is 2^64 - 1, where the difference of the gauge pressures would be 2^64.
        PlanExample{"AbsolutePressuresFirst", request(mix(0, 0, 0), mix(0, 0, 0), 0x1p64L, 0, 21),
                    0xf.fffffffffffffffp+60L, 0.0L, 0.0L, 0, 0, 0},
        PlanExample{"NothingToDoTrimix", request(mix(18, 45, 37), mix(18, 45, 37), 232, 232, 32),
                    0.0L, 0.0L, 0.0L, 0, 0, 0},
        PlanExample{"NothingToDoEmpty", request(mix(21, 79, 0), mix(21, 79, 0), 0, 0, 20.8L), 0.0L,
                    0.0L, 0.0L, 0, 0, 0}),
    RowName());

TEST(FillPlan, CorrectionChangesOnlyTheHeliumRise) {
  const FillPlanRequest ideal = request(mix(21, 35, 44), mix(21, 79, 0), 200, 0, 21, false);
  FillPlanRequest corrected = ideal;
  corrected.realGasCorrection = true;
  const FillPlan a = computeFillPlan(ideal);
  const FillPlan b = computeFillPlan(corrected);
  EXPECT_LD_SAME(b.o2Add, a.o2Add);
  EXPECT_LD_SAME(b.nitroxAdd, a.nitroxAdd);
  EXPECT_LD_SAME(b.heAdd, correctHeliumRise(a.heAdd));
  EXPECT_GT(b.heAdd, a.heAdd);
}

TEST(FillPlan, OxygenFractionsDoNotEnter) {
  FillPlanRequest r = request(mix(32, 48, 20), mix(25, 60, 15), 230, 70, 26);
  const FillPlan plan = computeFillPlan(r);
  r.target.o2 = ext(0.9L);
  r.residual.o2 = ext(-3.0L);
  const FillPlan other = computeFillPlan(r);
  EXPECT_LD_SAME(other.o2Add, plan.o2Add);
  EXPECT_LD_SAME(other.heAdd, plan.heAdd);
  EXPECT_LD_SAME(other.nitroxAdd, plan.nitroxAdd);
}

TEST(FillLitres, AreTheRisesTimesTheCylinderVolume) {
  const FillPlanRequest nitrox = request(mix(40, 60, 0), mix(21, 79, 0), 200, 50, 20.8L);
  const FillPlan plan = computeFillLitres(computeFillPlan(nitrox), ext(10.0L));
  EXPECT_LD_NEAR(plan.o2Litres, 485.98L, 0.005L);
  EXPECT_LD_NEAR(plan.nitroxLitres, 1014.02L, 0.005L);
  EXPECT_LD_SAME(plan.heLitres, 0.0L);

  FillPlan rises;
  rises.o2Add = ext(0x1.8p+3L);
  rises.heAdd = ext(-0.5L);
  rises.nitroxAdd = ext(3.0L);
  const FillPlan litres = computeFillLitres(rises, ext(0x1p-3L));
  EXPECT_LD_SAME(litres.o2Litres, 0x1.8p+0L);
  EXPECT_LD_SAME(litres.heLitres, -0x1p-4L);
  EXPECT_LD_SAME(litres.nitroxLitres, 0x1.8p-2L);
  EXPECT_LD_SAME(litres.o2Add, rises.o2Add);
  EXPECT_LD_SAME(litres.heAdd, rises.heAdd);
  EXPECT_LD_SAME(litres.nitroxAdd, rises.nitroxAdd);
}

struct SumCase {
  GasMix mix;
  bool valid;
};

constexpr long double kBelowLower = 0xf.ff972474538ef33p-4L;
constexpr long double kAboveUpper = 0x8.00346dc5d638867p-3L;

class MixSum : public ::testing::TestWithParam<SumCase> {};

TEST_P(MixSum, AcceptsExactlyTheClosedRange) {
  const GasMix& m = GetParam().mix;
  EXPECT_EQ(mixSumValid(m), GetParam().valid)
      << show(m.o2) << " " << show(m.n2) << " " << show(m.he);
}

// 0.21 + 0.7899 and 0.21 + 0.7901 land exactly on the bounds 99.99 and 100.01, and the two hex
// fractions one ulp below the lower bound and just above the upper one (see below): both bounds
// are included, nothing beyond them is, and the bounds are not the wider double 99.99 and
// 100.01. Helium of 2^-64 vanishes in the sum 0.21 + 0.7901 before the product is taken.
INSTANTIATE_TEST_SUITE_P(
    Bounds, MixSum,
    ::testing::Values(
        SumCase{fractions(0.21L, 0.7899L, 0.0L), true}, SumCase{mix(21, 78.99L, 0), true},
        SumCase{fractions(0.21L, 0.7901L, 0.0L), true}, SumCase{mix(21, 79.01L, 0), true},
        SumCase{fractions(0.21L, 0.7898L, 0.0L), false},
        SumCase{fractions(0.21L, 0.7902L, 0.0L), false},
        SumCase{fractions(kBelowLower, 0, 0), false}, SumCase{fractions(kAboveUpper, 0, 0), false},
        SumCase{fractions(0.21L, 0.7901L, 0x1p-64L), true}, SumCase{mix(21, 35, 44), true},
        SumCase{mix(20.8L, 79.2L, 0), true}, SumCase{mix(50, 60, -10), true},
        SumCase{mix(0, 0, 0), false}, SumCase{mix(100, 100, 0), false}));

TEST(MixSum, BoundaryRowsLieOnTheBounds) {
  EXPECT_LD_SAME(pct(78.99L), 0.7899L);
  EXPECT_LD_SAME(pct(79.01L), 0.7901L);
  EXPECT_LD_SAME(((0.21L + 0.7899L) + 0.0L) * 100.0L, 99.99L);
  EXPECT_LD_SAME(((0.21L + 0.7901L) + 0.0L) * 100.0L, 100.01L);
  EXPECT_LD_SAME(kBelowLower * 100.0L, std::nextafter(99.99L, 0.0L));
  EXPECT_GT(kAboveUpper * 100.0L, 100.01L);
  EXPECT_LT(kAboveUpper * 100.0L, static_cast<long double>(100.01));
  EXPECT_GT(kBelowLower * 100.0L, static_cast<long double>(99.99));
}

}  // namespace
}  // namespace blend::test
