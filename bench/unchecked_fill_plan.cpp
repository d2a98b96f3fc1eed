/*
 * Works out the oxygen, nitrox and helium pressures to add for a fill, in software extended
 * arithmetic and without testing its inputs or results.
 */
#include "bench/unchecked_fill_plan.h"

namespace bench {

using blend::decimal;
using blend::Extended;

// Turns the ideal rise in bar into a helium mass in the reference volume, then takes that mass's
// van der Waals pressure, repulsion minus attraction. A zero rise gets factor zero, which avoids
// dividing zero by zero.
Extended uncheckedHeliumRise(Extended idealRise) {
  const Extended gasConstant = Extended::fromInt64(2078);
  const Extended temperature = Extended::fromInt64(293);
  const Extended pascalPerBar = Extended::fromInt64(100000);
  const Extended referenceVolume = decimal(1, 3);
  const Extended h = idealRise;
  const Extended mass = (((h * pascalPerBar) * referenceVolume) / gasConstant) / temperature;
  const Extended density = mass / referenceVolume;
  const Extended attraction = (density * density) * decimal(20875, 2);
  const Extended numerator = (mass * gasConstant) * temperature;
  const Extended coVolumeTerm = referenceVolume - (decimal(6, 3) * mass);
  const Extended repulsion = numerator / coVolumeTerm;
  const Extended pressure = repulsion - attraction;
  const Extended factor = h == Extended{} ? Extended{} : (pressure / h) / pascalPerBar;
  return h * factor;
}

// Nitrox supplies all missing nitrogen, so nitroxO2 must not be one. From 50 to 200 bar, 0.6 over
// 0.79 nitrogen, no helium, nitroxO2 0.21: 80.31 / 0.79 = 101.66 nitrox, leaving 48.34 oxygen.
blend::FillPlan uncheckedFillPlan(const blend::FillPlanRequest& request) {
  const Extended one = Extended::fromInt64(1);
  const Extended fillAbs = request.fillPressure + one;
  const Extended n2Target = fillAbs * request.target.n2;
  const Extended heTarget = fillAbs * request.target.he;
  const Extended residualAbs = request.residualPressure + one;
  const Extended n2Residual = residualAbs * request.residual.n2;
  const Extended heResidual = residualAbs * request.residual.he;
  const Extended n2Rise = n2Target - n2Residual;
  const Extended heRise = heTarget - heResidual;
  const Extended nitroxAdd = n2Rise / (one - request.nitroxO2);
  const Extended o2Add = ((fillAbs - residualAbs) - heRise) - nitroxAdd;

  // The correction changes heAdd alone; o2Add was already reckoned from the ideal helium rise.
  blend::FillPlan plan;
  plan.o2Add = o2Add;
  plan.nitroxAdd = nitroxAdd;
  plan.heAdd = request.realGasCorrection ? uncheckedHeliumRise(heRise) : heRise;
  return plan;
}

}  // namespace bench
