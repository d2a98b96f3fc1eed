// Heliair is air plus helium, so one target percentage fixes the other two through the air
// ratio of oxygen to nitrogen, taken as 20.8 : 79.2.
#include "blend/blend.h"

namespace blend {

namespace {

constexpr long double kAirO2Percent = 20.8L;
constexpr long double kAirN2Percent = 79.2L;
constexpr long double kAirO2Fraction = 0.208L;
constexpr long double kAirN2Fraction = 0.792L;
constexpr long double kWhole = 100.0L;

HeliairCompletion ledByOxygen(const Checked o2) {
  const Checked n2 = (o2 / kAirO2Percent) * kAirN2Percent;
  const Checked he = (Checked(kWhole) - o2) - n2;
  return {o2.value(), n2.value(), he.value(), true, {Gas::N2, Gas::He}};
}

HeliairCompletion ledByNitrogen(const Checked n2) {
  const Checked o2 = (n2 / kAirN2Percent) * kAirO2Percent;
  const Checked he = (Checked(kWhole) - o2) - n2;
  return {o2.value(), n2.value(), he.value(), true, {Gas::O2, Gas::He}};
}

HeliairCompletion ledByHelium(const Checked he) {
  const Checked air = Checked(kWhole) - he;
  const Checked n2 = air * kAirN2Fraction;
  const Checked o2 = air * kAirO2Fraction;
  return {o2.value(), n2.value(), he.value(), true, {Gas::N2, Gas::O2}};
}

}  // namespace

HeliairCompletion completeHeliairTarget(long double o2, long double n2, long double he) {
  // Only an exact zero counts as "not given": a negative entry leads like a positive one.
  if (o2 != 0.0L) return ledByOxygen(o2);
  if (n2 != 0.0L) return ledByNitrogen(n2);
  if (he != 0.0L) return ledByHelium(he);
  return {o2, n2, he, false, {}};
}

}  // namespace blend
