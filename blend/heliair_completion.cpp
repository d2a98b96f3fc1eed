// Heliair is air plus helium, so one target percentage fixes the other two through the air
// ratio of oxygen to nitrogen, taken as 20.8 : 79.2.
#include "blend/blend.h"

namespace blend {

namespace {

constexpr Extended kAirO2Percent = decimal(208, 1);
constexpr Extended kAirN2Percent = decimal(792, 1);
constexpr Extended kAirO2Fraction = decimal(208, 3);
constexpr Extended kAirN2Fraction = decimal(792, 3);

HeliairCompletion ledByOxygen(const Checked o2) {
  const Checked n2 = (o2 / kAirO2Percent) * kAirN2Percent;
  const Checked he = (Checked(kWholePercent) - o2) - n2;
  return {o2.value(), n2.value(), he.value(), true, {Gas::N2, Gas::He}};
}

HeliairCompletion ledByNitrogen(const Checked n2) {
  const Checked o2 = (n2 / kAirN2Percent) * kAirO2Percent;
  const Checked he = (Checked(kWholePercent) - o2) - n2;
  return {o2.value(), n2.value(), he.value(), true, {Gas::O2, Gas::He}};
}

HeliairCompletion ledByHelium(const Checked he) {
  const Checked air = Checked(kWholePercent) - he;
  const Checked n2 = air * kAirN2Fraction;
  const Checked o2 = air * kAirO2Fraction;
  return {o2.value(), n2.value(), he.value(), true, {Gas::N2, Gas::O2}};
}

}  // namespace

HeliairCompletion completeHeliairTarget(Extended o2, Extended n2, Extended he) {
  // Only an exact zero counts as "not given": a negative entry leads like a positive one.
  const Extended zero;
  if (o2 != zero) return ledByOxygen(o2);
  if (n2 != zero) return ledByNitrogen(n2);
  if (he != zero) return ledByHelium(he);
  return {o2, n2, he, false, {}};
}

}  // namespace blend
