#include "bench/unchecked_fill_plan.h"

namespace bench {

long double uncheckedHeliumRise(long double idealRise) {
  const long double h = idealRise;
  const long double mass = (((h * 100000.0L) * 0.001L) / 2078.0L) / 293.0L;
  const long double density = mass / 0.001L;
  const long double attraction = (density * density) * 208.75L;
  const long double numerator = (mass * 2078.0L) * 293.0L;
  const long double coVolumeTerm = 0.001L - (0.006L * mass);
  const long double repulsion = numerator / coVolumeTerm;
  const long double pressure = repulsion - attraction;
  const long double factor = h == 0.0L ? 0.0L : (pressure / h) / 100000.0L;
  return h * factor;
}

blend::FillPlan uncheckedFillPlan(const blend::FillPlanRequest& request) {
  const long double fillAbs = request.fillPressure + 1.0L;
  const long double n2Target = fillAbs * request.target.n2;
  const long double heTarget = fillAbs * request.target.he;
  const long double residualAbs = request.residualPressure + 1.0L;
  const long double n2Residual = residualAbs * request.residual.n2;
  const long double heResidual = residualAbs * request.residual.he;
  const long double n2Rise = n2Target - n2Residual;
  const long double heRise = heTarget - heResidual;
  const long double nitroxAdd = n2Rise / (1.0L - request.nitroxO2);
  const long double o2Add = ((fillAbs - residualAbs) - heRise) - nitroxAdd;

  blend::FillPlan plan;
  plan.o2Add = o2Add;
  plan.nitroxAdd = nitroxAdd;
  plan.heAdd = request.realGasCorrection ? uncheckedHeliumRise(heRise) : heRise;
  return plan;
}

}  // namespace bench
