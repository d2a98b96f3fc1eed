// The arithmetic of one Compute click.
#include <benchmark/benchmark.h>

#include "blend/blend.h"

namespace {

using blend::decimal;
using blend::Extended;

blend::GasMix percentages(int o2, int n2, int he) {
  return {decimal(o2, 2), decimal(n2, 2), decimal(he, 2)};
}

// A trimix fill as the form hands it over: percentages divided by 100. Target 21/35/44 from
// residual air at 0 bar, 200 bar, nitrox component 21 %, 10 litres.
blend::FillPlanRequest trimixRequest(bool realGasCorrection) {
  blend::FillPlanRequest request;
  request.target = percentages(21, 35, 44);
  request.residual = percentages(21, 79, 0);
  request.fillPressure = Extended::fromInt64(200);
  request.residualPressure = Extended{};
  request.cylinderVolume = Extended::fromInt64(10);
  request.nitroxO2 = decimal(21, 2);
  request.realGasCorrection = realGasCorrection;
  return request;
}

// Residual trimix 10/40/50 at 60 bar topped up with nitrox 20.8 % to 200 bar.
blend::FillPlanRequest topUpRequest() {
  blend::FillPlanRequest request;
  request.residual = percentages(10, 40, 50);
  request.fillPressure = Extended::fromInt64(200);
  request.residualPressure = Extended::fromInt64(60);
  request.cylinderVolume = Extended::fromInt64(12);
  request.nitroxO2 = decimal(208, 1) / Extended::fromInt64(100);
  return request;
}

void computeFillPlan(benchmark::State& state) {
  blend::FillPlanRequest request = trimixRequest(state.range(0) != 0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(request);
    benchmark::DoNotOptimize(blend::computeFillPlan(request));
  }
}
BENCHMARK(computeFillPlan)->ArgName("correction")->Arg(0)->Arg(1);

void computeTopUp(benchmark::State& state) {
  blend::FillPlanRequest request = topUpRequest();
  for (auto _ : state) {
    benchmark::DoNotOptimize(request);
    benchmark::DoNotOptimize(blend::computeTopUp(request));
  }
}
BENCHMARK(computeTopUp);

// What a click does after the plan: both sum tests and the litres.
void checksAndLitres(benchmark::State& state) {
  blend::FillPlanRequest request = trimixRequest(false);
  const blend::FillPlan plan = blend::computeFillPlan(request);
  for (auto _ : state) {
    benchmark::DoNotOptimize(request);
    const bool valid = blend::mixSumValid(request.target) && blend::mixSumValid(request.residual);
    benchmark::DoNotOptimize(valid);
    benchmark::DoNotOptimize(blend::computeFillLitres(plan, request.cylinderVolume));
  }
}
BENCHMARK(checksAndLitres);

}  // namespace
