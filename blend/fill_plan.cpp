// The fill plan: ideal-gas partial-pressure blending on absolute pressures, and the checks and
// litres that go with it.
#include "blend/blend.h"

namespace blend {

namespace {

constexpr Extended kAtmosphere = Extended::fromInt64(1);  // bar added to a gauge reading: absolute
constexpr Extended kSumLowerBound = decimal(9999, 2);
constexpr Extended kSumUpperBound = decimal(10001, 2);

}  // namespace

FillPlan computeFillPlan(const FillPlanRequest& request) {
  const Checked fillAbs = Checked(request.fillPressure) + kAtmosphere;
  const Checked n2Target = fillAbs * request.target.n2;
  const Checked heTarget = fillAbs * request.target.he;
  const Checked residualAbs = Checked(request.residualPressure) + kAtmosphere;
  const Checked n2Residual = residualAbs * request.residual.n2;
  const Checked heResidual = residualAbs * request.residual.he;
  const Checked n2Rise = n2Target - n2Residual;
  const Checked heRise = heTarget - heResidual;
  // All the nitrogen comes with the nitrox component; a pure-oxygen component has none to give,
  // and the division by zero that follows is the fault the caller reports.
  const Checked nitroxN2 = Checked(kWholeFraction) - request.nitroxO2;
  const Checked nitroxAdd = n2Rise / nitroxN2;
  // Oxygen is whatever the total rise leaves once helium and nitrox have been taken off, so the
  // oxygen fractions of target and residual never enter; it uses the ideal helium rise.
  const Checked totalRise = fillAbs - residualAbs;
  const Checked o2Add = (totalRise - heRise) - nitroxAdd;

  FillPlan plan;
  plan.o2Add = o2Add.value();
  plan.nitroxAdd = nitroxAdd.value();
  plan.heAdd = request.realGasCorrection ? correctHeliumRise(heRise.value()) : heRise.value();
  return plan;
}

FillPlan computeFillLitres(FillPlan plan, Extended cylinderVolume) {
  plan.o2Litres = (Checked(plan.o2Add) * cylinderVolume).value();
  plan.nitroxLitres = (Checked(plan.nitroxAdd) * cylinderVolume).value();
  plan.heLitres = (Checked(plan.heAdd) * cylinderVolume).value();
  return plan;
}

bool mixSumValid(const GasMix& mix) {
  const Checked sum = ((Checked(mix.o2) + mix.n2) + mix.he) * kWholePercent;
  return kSumLowerBound <= sum && sum <= kSumUpperBound;
}

}  // namespace blend
