/*
 * Checks how the blend calculations behave at the edges of long double arithmetic. Each table row
 * starts a calculation that must end in a FloatingPointError with a given fault and message. The
 * test compares the results of a valid request from before and after the throw bit for bit, and
 * reads the floating-point flags, because these are thread-wide state that a fault could leave
 * raised for the next calculation. A separate test sends values below the normal range through the
 * same functions and expects neither exception nor fault flag.
 */
#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "blend/blend.h"
#include "test_support.h"

namespace blend::test {
namespace {

// Underflow and inexact are left out on purpose: ordinary rounding raises inexact, and results too
// small to represent are meant to pass silently.
constexpr int kFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
// Finite, but within a factor of about 120 of the largest long double, so it can be stored in a
// request without a fault and overflows in a later product.
constexpr long double kHuge = 1e4930L;
const long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// The rows change single fields of this request, so it must itself stay free of faults. Its helium
// rise is 201 x 0.44 - 31 x 0.32 = 78.52 bar, far below the correction's pole near 1014.76, and
// the nitrox keeps a nitrogen fraction of 0.68 to divide by.
FillPlanRequest sound() {
  FillPlanRequest r;
  r.target = mix(21, 35, 44);
  r.residual = mix(18, 50, 32);
  r.fillPressure = ext(200.0L);
  r.residualPressure = ext(30.0L);
  r.cylinderVolume = ext(12.0L);
  r.nitroxO2 = ext(pct(32));
  r.realGasCorrection = true;
  return r;
}

FillPlanRequest pureOxygenNitrox() {
  FillPlanRequest r = sound();
  // Leaves 1 - 1 = 0 nitrogen in the nitrox, the divisor of the nitrox rise. The dividend stays
  // 201 x 0.35 - 31 x 0.50 = 54.85, hence division by zero and not 0/0.
  r.nitroxO2 = ext(1.0L);
  return r;
}

// The results of the sound request, every bit of them, so two runs can be compared.
struct Outcome {
  FillPlan plan;
  TopUpResult topUp;
  HeliairCompletion completion;
  bool valid;
};

Outcome soundOutcome() {
  const FillPlanRequest r = sound();
  // In the completion helium leads, giving 62.5 x 0.208 = 13 oxygen and 49.5 nitrogen.
  return {computeFillLitres(computeFillPlan(r), r.cylinderVolume), computeTopUp(r),
          completeHeliairTarget(0, 0, 37.5L), mixSumValid(r.target)};
}

// The order is fixed because a mismatch is reported by index: 8, for example, is the helium of the
// top-up mixture.
std::array<Extended, 15> figures(const Outcome& o) {
  return {o.plan.o2Add,       o.plan.heAdd,        o.plan.nitroxAdd,   o.plan.o2Litres,
          o.plan.heLitres,    o.plan.nitroxLitres, o.topUp.mixture.o2, o.topUp.mixture.n2,
          o.topUp.mixture.he, o.topUp.plan.o2Add,  o.topUp.plan.heAdd, o.topUp.plan.nitroxAdd,
          o.completion.o2,    o.completion.n2,     o.completion.he};
}

void expectSame(const Outcome& a, const Outcome& b) {
  const auto left = figures(a);
  const auto right = figures(b);
  for (std::size_t i = 0; i < left.size(); ++i) EXPECT_LD_SAME(left[i], right[i]) << i;
  EXPECT_EQ(a.valid, b.valid);
}

struct FaultCase {
  const char* name;
  std::function<void()> calculation;
  FloatingPointFault fault;
  const char* message;
};

// Compared byte for byte with what(), so the umlauts must be encoded here as they are in the
// library.
const char* const kInvalid = "Ungültige Gleitkommaoperation";
const char* const kDivision = "Gleitkommadivision durch Null";
const char* const kOverflow = "Gleitkommaüberlauf";

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FaultCase.
void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.name;
}

class Fault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(Fault, EndsTheCalculationAndLeavesNoTrace) {
  // Taken before the fault, as the reference for the run after it.
  const Outcome fresh = soundOutcome();
  std::feclearexcept(FE_ALL_EXCEPT);
  try {
    GetParam().calculation();
    ADD_FAILURE() << "no fault";
  } catch (const FloatingPointError& e) {
    EXPECT_EQ(e.fault(), GetParam().fault);
    EXPECT_STREQ(e.what(), GetParam().message);
    const Error& asError = e;  // the shell catches the base
    EXPECT_STREQ(asError.what(), GetParam().message);
  }
  // Read before the next calculation runs, so that flags left by the throw are not mixed up with
  // anything that run does to them.
  EXPECT_EQ(std::fetestexcept(kFaultFlags), 0);
  expectSame(soundOutcome(), fresh);
  EXPECT_EQ(std::fetestexcept(kFaultFlags), 0);
}

// Each calculation is written so that the fault named is the first one it meets; where a
// later step would fault differently, that is the point of the row.
INSTANTIATE_TEST_SUITE_P(
    Table, Fault,
    ::testing::Values(
        FaultCase{"PureOxygenNitrox", [] { computeFillPlan(pureOxygenNitrox()); },
                  FloatingPointFault::DivisionByZero, kDivision},
        FaultCase{"PureOxygenNitroxNoNitrogenRise",
                  [] {
                    FillPlanRequest r = pureOxygenNitrox();
                    // Equal mixtures at equal pressures make the nitrogen rise zero as well, which
                    // turns the division into 0/0.
                    r.target = r.residual;
                    r.fillPressure = ext(r.residualPressure);
                    computeFillPlan(r);
                  },
                  FloatingPointFault::InvalidOperation, kInvalid},
        FaultCase{"PureOxygenNitroxBeforeCorrection",
                  [] {
                    FillPlanRequest r = pureOxygenNitrox();
                    // 201 x 1e4926 is still finite, so forming the helium rise does not fault.
                    r.target.he = ext(1e4926L);  // the helium correction would overflow
                    computeFillPlan(r);
                  },
                  FloatingPointFault::DivisionByZero, kDivision},
        FaultCase{"NitrogenOverflowBeforeDivision",
                  [] {
                    FillPlanRequest r = pureOxygenNitrox();
                    r.fillPressure = ext(kHuge);
                    // The nitrogen partial pressure is now about 1e4930 squared, which overflows
                    // before the zero divisor is used.
                    r.target.n2 = ext(kHuge);
                    computeFillPlan(r);
                  },
                  FloatingPointFault::Overflow, kOverflow},
        FaultCase{"FillPlanHugePressures",
                  [] {
                    FillPlanRequest r = sound();
                    r.fillPressure = ext(std::numeric_limits<long double>::max());
                    r.residualPressure = ext(-std::numeric_limits<long double>::max());
                    // Without the correction, the overflow has to come from the plan's own steps:
                    // the two pressures lie twice the largest value apart.
                    r.realGasCorrection = false;
                    computeFillPlan(r);
                  },
                  FloatingPointFault::Overflow, kOverflow},
        FaultCase{"HeliumCorrectionOverflow",
                  [] {
                    FillPlanRequest r = sound();
                    // The rises stay finite, helium at about 4.4e4929; the conversion to a
                    // density, with its factor of 1e5, is what exceeds the range.
                    r.fillPressure = ext(kHuge);
                    computeFillPlan(r);
                  },
                  FloatingPointFault::Overflow, kOverflow},
        FaultCase{"HeliumCorrectionPole", [] { correctHeliumRise(0xf.db06d3a06d3a06dp+6L); },
                  FloatingPointFault::DivisionByZero, kDivision},
        FaultCase{"HeliumCorrectionNaN", [] { correctHeliumRise(kNaN); },
                  FloatingPointFault::InvalidOperation, kInvalid},
        FaultCase{"LitresOverflow", [] { computeFillLitres(computeFillPlan(sound()), 1e4932L); },
                  FloatingPointFault::Overflow, kOverflow},
        FaultCase{"MixSumOverflow", [] { mixSumValid(fractions(1e4932L, 0, 0)); },
                  FloatingPointFault::Overflow, kOverflow},
        FaultCase{"MixSumInfinitiesCancel",
                  [] {
                    const long double inf = std::numeric_limits<long double>::infinity();
                    mixSumValid(fractions(inf, -inf, 0));
                  },
                  FloatingPointFault::InvalidOperation, kInvalid},
        FaultCase{"HeliairOverflow", [] { completeHeliairTarget(1e4932L, 0, 0); },
                  FloatingPointFault::Overflow, kOverflow},
        FaultCase{"HeliairNitrogenLedOverflow",
                  [] { completeHeliairTarget(0, -std::numeric_limits<long double>::max(), 0); },
                  FloatingPointFault::Overflow, kOverflow},
        FaultCase{"TopUpEmptyIntoEmpty",
                  [] {
                    FillPlanRequest r = sound();
                    r.fillPressure = ext(0.0L);
                    r.residualPressure = ext(0.0L);
                    computeTopUp(r);
                  },
                  FloatingPointFault::InvalidOperation, kInvalid},
        FaultCase{"TopUpFillPressureZero",
                  [] {
                    FillPlanRequest r = sound();
                    // The residual 30 bar still gives a nonzero dividend, unlike the empty case
                    // above.
                    r.fillPressure = ext(0.0L);
                    computeTopUp(r);
                  },
                  FloatingPointFault::DivisionByZero, kDivision},
        FaultCase{"TopUpPureOxygen", [] { computeTopUp(pureOxygenNitrox()); },
                  FloatingPointFault::DivisionByZero, kDivision},
        // The mixture is complete before the plan: its helium overflows before the plan's
        // division by zero is reached.
        FaultCase{"TopUpMixtureBeforePlan",
                  [] {
                    FillPlanRequest r = pureOxygenNitrox();
                    r.residualPressure = ext(kHuge);
                    r.residual.he = ext(kHuge);
                    // Zero oxygen and nitrogen keep the residual's other products from overflowing
                    // ahead of helium.
                    r.residual.o2 = ext(0.0L);
                    r.residual.n2 = ext(0.0L);
                    computeTopUp(r);
                  },
                  FloatingPointFault::Overflow, kOverflow},
        // The residual share is formed before the top-up share.
        FaultCase{"TopUpResidualShareFirst",
                  [] {
                    FillPlanRequest r = sound();
                    r.residualPressure = ext(kHuge);
                    r.residual.o2 = ext(kHuge);
                    // If the top-up share came first, the NaN would enter before the overflow.
                    r.nitroxO2 = ext(kNaN);
                    computeTopUp(r);
                  },
                  FloatingPointFault::Overflow, kOverflow}),
    RowName());

TEST(Underflow, IsSilent) {
  // Still above the smallest subnormal, about 3.6e-4951, so it is nonzero but has reduced
  // precision.
  constexpr long double tiny = 1e-4940L;  // below the normal range
  std::feclearexcept(FE_ALL_EXCEPT);

  FillPlanRequest r = sound();
  r.target = fractions(tiny, tiny, tiny);
  r.residual = fractions(tiny, tiny, tiny);
  r.residualPressure = ext(tiny);
  const FillPlan plan = computeFillLitres(computeFillPlan(r), tiny);
  EXPECT_TRUE(std::isfinite(ld(plan.o2Add)));
  // The oxygen rise is close to 200 bar, so the litres are about 200 x 1e-4940, again subnormal.
  EXPECT_GE(ld(plan.o2Litres), 0.0L);
  EXPECT_LT(ld(plan.o2Litres), 1e-4900L);

  const long double rise = correctHeliumRise(tiny);
  // Fails if subnormal results are flushed to zero.
  EXPECT_GT(rise, 0.0L);
  EXPECT_LT(rise, 1e-4900L);

  const TopUpResult topUp = computeTopUp(r);
  EXPECT_LD_SAME(topUp.mixture.he, 0.0L);  // tiny x tiny / 200 underflows to zero

  EXPECT_FALSE(mixSumValid(fractions(tiny, tiny, tiny)));
  EXPECT_EQ(std::fetestexcept(kFaultFlags), 0);
}

}  // namespace
}  // namespace blend::test
