// Topping a residual gas up with the nitrox component: the mixture by gauge pressures, then the
// ordinary fill plan from the residual gas to that mixture.
#include "blend/blend.h"

namespace blend {

namespace {

// The mixture is complete before the plan starts, so every fault of the mixing comes first.
GasMix mixByGaugePressure(const FillPlanRequest& request) {
  const Checked fill = request.fillPressure;
  const Checked residual = request.residualPressure;
  const Checked x = request.nitroxO2;

  const Checked residualO2 = residual * request.residual.o2;
  const Checked topUpO2 = (fill - residual) * x;
  const Checked o2 = (residualO2 + topUpO2) / fill;

  const Checked residualN2 = residual * request.residual.n2;
  const Checked topUpPressure = fill - residual;
  const Checked topUpN2Fraction = Checked(kWholeFraction) - x;
  const Checked topUpN2 = topUpPressure * topUpN2Fraction;
  const Checked n2 = (residualN2 + topUpN2) / fill;

  const Checked he = (residual * request.residual.he) / fill;
  return {o2.value(), n2.value(), he.value()};
}

}  // namespace

TopUpResult computeTopUp(const FillPlanRequest& request) {
  TopUpResult result;
  result.mixture = mixByGaugePressure(request);

  FillPlanRequest planRequest = request;
  planRequest.target = result.mixture;
  planRequest.realGasCorrection = false;  // topping up never corrects helium
  result.plan = computeFillPlan(planRequest);
  return result;
}

}  // namespace blend
