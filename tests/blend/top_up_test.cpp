/*
 * Checks topping up a partly filled cylinder with a single nitrox gas, against known numbers and
 * against the general fill plan. Each table row holds a request with its expected mixture and
 * pressure rises, and one parameterised test runs computeTopUp on the row and compares value by
 * value. A separate test feeds the resulting mixture back through computeFillPlan and expects the
 * same rises to the last bit.
 */
#include <gtest/gtest.h>

#include "blend/blend.h"
#include "test_support.h"

namespace blend::test {
namespace {

// Pressures are in bar and the residual one comes first; both are long double, so swapped
// arguments would still compile. The target stays unset because topping up works out its own.
FillPlanRequest topUp(GasMix residual, long double residualBar, long double fill,
                      long double nitroxPercent) {
  FillPlanRequest r;
  r.residual = residual;
  r.residualPressure = ext(residualBar);
  r.fillPressure = ext(fill);
  r.nitroxO2 = ext(pct(nitroxPercent));
  r.cylinderVolume = ext(12.0L);
  return r;
}

// An expected value and the precision to which it is known (0: to the last bit).
struct Value {
  long double value;
  long double tolerance;
};

// Zero tolerance needs its own branch: a near comparison with tolerance 0 would accept -0 for 0,
// while the exact one also compares the sign.
void expectValue(Extended actual, Value expected) {
  if (expected.tolerance == 0.0L) {
    EXPECT_LD_SAME(actual, expected.value);
  } else {
    EXPECT_LD_NEAR(actual, expected.value, expected.tolerance);
  }
}

struct TopUpCase {
  const char* name;
  FillPlanRequest request;
  Value o2, n2, he;
  Value o2Add, heAdd, nitroxAdd;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failures instead
// of its raw bytes.
void PrintTo(const TopUpCase& c, std::ostream* os) {
  *os << c.name;
}

class TopUpExample : public ::testing::TestWithParam<TopUpCase> {};

TEST_P(TopUpExample, GivesTheKnownMixtureAndRises) {
  const TopUpCase& c = GetParam();
  const TopUpResult r = computeTopUp(c.request);
  expectValue(r.mixture.o2, c.o2);
  expectValue(r.mixture.n2, c.n2);
  expectValue(r.mixture.he, c.he);
  expectValue(r.plan.o2Add, c.o2Add);
  expectValue(r.plan.heAdd, c.heAdd);
  expectValue(r.plan.nitroxAdd, c.nitroxAdd);
  // The request gives a cylinder volume of 12, yet the litres stay at +0: topping up yields
  // pressure rises only.
  EXPECT_LD_SAME(r.plan.o2Litres, 0.0L);
  EXPECT_LD_SAME(r.plan.heLitres, 0.0L);
  EXPECT_LD_SAME(r.plan.nitroxLitres, 0.0L);
}

// Mixture fractions that are exact decimals come out within a few ulps of them.
constexpr long double kUlps = 1e-16L;
constexpr long double k5 = kFiveDecimals;

// Mixtures follow gauge pressures, rises absolute ones (gauge plus 1). TrimixWithAir: helium is 60
// * 0.5 / 200 = 0.15, so its rise is 201 * 0.15 - 61 * 0.5 = -0.35; nitrox must bring the missing
// nitrogen, (201 * 0.6744 - 61 * 0.4) / 0.792 = 140.34646.
INSTANTIATE_TEST_SUITE_P(
    Examples, TopUpExample,
    ::testing::Values(
        // Air topped with air: nothing but the nitrox rise, all exact.
        TopUpCase{"AirWithAir",
                  topUp(mix(21, 79, 0), 50, 200, 21),
                  {pct(21), 0},
                  {0.79L, 0},
                  {0, 0},
                  {0, 0},
                  {0, 0},
                  {150, 0}},
        TopUpCase{"TrimixWithAir",
                  topUp(mix(10, 40, 50), 60, 200, 20.8L),
                  {0.1756L, kUlps},
                  {0.6744L, kUlps},
                  {0.15L, kUlps},
                  {0.0035354L, 5e-8L},
                  {-0.35L, kUlps},
                  {140.34646L, k5}},
        TopUpCase{"TrimixWithNitrox21",
                  topUp(mix(10, 40, 50), 60, 200, 21),
                  {0.177L, kUlps},
                  {0.673L, kUlps},
                  {0.15L, kUlps},
                  {0.0044304L, 5e-8L},
                  {-0.35L, kUlps},
                  {140.34557L, k5}},
        TopUpCase{"RichNitroxWithAir",
                  topUp(mix(36, 64, 0), 40, 200, 21),
                  {0.24L, kUlps},
                  {0.76L, kUlps},
                  {0, 0},
                  {-0.15190L, k5},
                  {0, 0},
                  {160.15190L, k5}},
        // The mixture is the top-up gas itself, but the plan still counts 1 bar of residual gas.
        TopUpCase{"FromEmpty",
                  topUp(mix(10, 40, 50), 0, 200, 20.8L),
                  {pct(20.8L), 0},
                  {0.792L, kUlps},
                  {0, 0},
                  {0.0050505L, 5e-8L},
                  {-0.5L, 0},
                  {200.49495L, k5}},
        TopUpCase{"AlreadyFull",
                  topUp(mix(10, 40, 50), 200, 200, 20.8L),
                  {pct(10), 0},
                  {pct(40), 0},
                  {pct(50), 0},
                  {0, 0},
                  {0, 0},
                  {0, 0}}),
    RowName());

TEST(TopUp, PlanIsTheFillPlanToTheMixtureWithoutCorrection) {
  FillPlanRequest r = topUp(mix(10, 40, 50), 60, 200, 32);
  r.realGasCorrection = true;  // never applied when topping up
  r.target = mix(99, 99, 99);  // replaced by the mixture
  const TopUpResult result = computeTopUp(r);

  // Copying r keeps pressures, residual gas and nitrox identical, so only the target and the
  // correction flag differ and the rises can be compared bit for bit.
  FillPlanRequest plain = r;
  plain.target = result.mixture;
  plain.realGasCorrection = false;
  const FillPlan expected = computeFillPlan(plain);
  EXPECT_LD_SAME(result.plan.o2Add, expected.o2Add);
  EXPECT_LD_SAME(result.plan.heAdd, expected.heAdd);
  EXPECT_LD_SAME(result.plan.nitroxAdd, expected.nitroxAdd);
  EXPECT_LT(ld(result.plan.heAdd), 0.0L);  // residual helium diluted: a negative helium rise
}

}  // namespace
}  // namespace blend::test
