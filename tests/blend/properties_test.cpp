// Properties of random requests, checked in exact rational arithmetic so that the check itself
// adds no rounding: all that is measured is the calculation's own rounding.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "blend/blend.h"
#include "exact.h"
#include "test_support.h"

namespace blend::test {
namespace {

constexpr int kRequests = 4000;

// Requests as a user could type them: percentages and pressures with one decimal.
class RandomRequests {
 public:
  explicit RandomRequests(std::uint64_t seed) : engine_(seed) {}

  // A mixture whose percentages add up to exactly 100 as typed.
  GasMix mixture() {
    const int n2 = tenths(0, 1000);
    const int he = tenths(0, 1000 - n2);
    const int o2 = 1000 - n2 - he;
    return mix(o2 / 10.0L, n2 / 10.0L, he / 10.0L);
  }

  FillPlanRequest request() {
    FillPlanRequest r;
    r.target = mixture();
    r.residual = mixture();
    r.fillPressure = ext(tenths(1, 3000) / 10.0L);
    r.residualPressure = ext(tenths(0, 3000) / 10.0L);  // sometimes above the fill pressure
    r.cylinderVolume = ext(tenths(1, 500) / 10.0L);
    r.nitroxO2 = ext(pct(tenths(0, 999) / 10.0L));
    return r;
  }

 private:
  int tenths(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
  std::mt19937_64 engine_;
};

// The request that broke a bound, so that the case can be replayed.
std::string describe(const FillPlanRequest& r) {
  std::ostringstream s;
  s << "fill " << show(r.fillPressure) << ", residual " << show(r.residualPressure)
    << ", nitrox O2 " << show(r.nitroxO2) << ", target " << show(r.target.o2) << " / "
    << show(r.target.n2) << " / " << show(r.target.he) << ", residual gas " << show(r.residual.o2)
    << " / " << show(r.residual.n2) << " / " << show(r.residual.he);
  return s.str();
}

TEST(FillPlanProperty, RisesAddUpToTheFillPressure) {
  RandomRequests random(1);
  for (int i = 0; i < kRequests; ++i) {
    const FillPlanRequest r = random.request();
    const FillPlan p = computeFillPlan(r);
    const mpq_class reached =
        exact(r.residualPressure) + exact(p.o2Add) + exact(p.heAdd) + exact(p.nitroxAdd);
    const mpq_class scale = exact(r.fillPressure) + exact(r.residualPressure) + 2 +
                            abs(exact(p.heAdd)) + abs(exact(p.nitroxAdd));
    ASSERT_LE(unitsApart(reached, exact(r.fillPressure), scale), 8.0) << describe(r);
  }
}

// Filling the plan's rises onto the residual gas (oxygen pure, helium pure, nitrox at its
// oxygen fraction), all at absolute pressures, gives the target's partial pressures.
TEST(FillPlanProperty, RisesMakeTheTargetPartialPressures) {
  RandomRequests random(2);
  for (int i = 0; i < kRequests; ++i) {
    const FillPlanRequest r = random.request();
    const FillPlan p = computeFillPlan(r);
    const mpq_class fillAbs = exact(r.fillPressure) + 1;
    const mpq_class residualAbs = exact(r.residualPressure) + 1;
    const mpq_class x = exact(r.nitroxO2);
    const mpq_class nitrox = exact(p.nitroxAdd);

    const mpq_class o2 = residualAbs * exact(r.residual.o2) + exact(p.o2Add) + x * nitrox;
    const mpq_class n2 = residualAbs * exact(r.residual.n2) + (1 - x) * nitrox;
    const mpq_class he = residualAbs * exact(r.residual.he) + exact(p.heAdd);
    const mpq_class scale =
        fillAbs + residualAbs + abs(nitrox) + abs(exact(p.heAdd)) + abs(exact(p.o2Add));
    ASSERT_LE(unitsApart(o2, fillAbs * exact(r.target.o2), scale), 8.0) << describe(r);
    ASSERT_LE(unitsApart(n2, fillAbs * exact(r.target.n2), scale), 8.0) << describe(r);
    ASSERT_LE(unitsApart(he, fillAbs * exact(r.target.he), scale), 8.0) << describe(r);
  }
}

// Topping up mixes by gauge pressures: each gas's partial pressure before, plus what the top-up
// gas brings, is its partial pressure in the full cylinder.
TEST(TopUpProperty, ConservesEachGasByGaugePressure) {
  RandomRequests random(3);
  for (int i = 0; i < kRequests; ++i) {
    const FillPlanRequest r = random.request();
    const GasMix m = computeTopUp(r).mixture;
    const mpq_class fill = exact(r.fillPressure);
    const mpq_class residual = exact(r.residualPressure);
    const mpq_class x = exact(r.nitroxO2);
    const mpq_class scale = abs(residual) + abs(fill - residual) + fill;

    const mpq_class o2 = residual * exact(r.residual.o2) + (fill - residual) * x;
    const mpq_class n2 = residual * exact(r.residual.n2) + (fill - residual) * (1 - x);
    const mpq_class he = residual * exact(r.residual.he);
    ASSERT_LE(unitsApart(fill * exact(m.o2), o2, scale), 8.0) << describe(r);
    ASSERT_LE(unitsApart(fill * exact(m.n2), n2, scale), 8.0) << describe(r);
    ASSERT_LE(unitsApart(fill * exact(m.he), he, scale), 8.0) << describe(r);
  }
}

// The plan after topping up follows closed forms in the pressures and the residual gas alone.
TEST(TopUpProperty, PlanFollowsTheClosedForms) {
  RandomRequests random(4);
  for (int i = 0; i < kRequests; ++i) {
    const FillPlanRequest r = random.request();
    const FillPlan p = computeTopUp(r).plan;
    const mpq_class fill = exact(r.fillPressure);
    const mpq_class share = (fill - exact(r.residualPressure)) / fill;  // (F - R) / F
    const mpq_class nitroxN2 = 1 - exact(r.nitroxO2);
    const mpq_class residualN2 = exact(r.residual.n2);

    const mpq_class he = -exact(r.residual.he) * share;
    const mpq_class nitrox = share * ((fill + 1) - residualN2 / nitroxN2);
    const mpq_class o2 = share * (residualN2 * exact(r.nitroxO2) / nitroxN2 - exact(r.residual.o2));
    // The plan forms differences of partial pressures up to the absolute pressures and divides
    // by the nitrogen fraction of the nitrox, and the mixture divides by the fill pressure.
    const mpq_class scale =
        (fill + exact(r.residualPressure) + 2) * (1 + 1 / nitroxN2) * (1 + 1 / fill);
    ASSERT_LE(unitsApart(exact(p.heAdd), he, scale), 8.0) << describe(r);
    ASSERT_LE(unitsApart(exact(p.nitroxAdd), nitrox, scale), 8.0) << describe(r);
    ASSERT_LE(unitsApart(exact(p.o2Add), o2, scale), 8.0) << describe(r);
  }
}

}  // namespace
}  // namespace blend::test
