// The arithmetic of one Compute click, and the same formulas without fault detection.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/unchecked_fill_plan.h"
#include "blend/blend.h"

namespace {

// A trimix fill as the form hands it over: percentages divided by 100. Target 21/35/44 from
// residual air at 0 bar, 200 bar, nitrox component 21 %, 10 litres.
blend::FillPlanRequest trimixRequest(bool realGasCorrection) {
  blend::FillPlanRequest request;
  request.target = {21.0L / 100.0L, 35.0L / 100.0L, 44.0L / 100.0L};
  request.residual = {21.0L / 100.0L, 79.0L / 100.0L, 0.0L / 100.0L};
  request.fillPressure = 200.0L;
  request.residualPressure = 0.0L;
  request.cylinderVolume = 10.0L;
  request.nitroxO2 = 21.0L / 100.0L;
  request.realGasCorrection = realGasCorrection;
  return request;
}

// Residual trimix 10/40/50 at 60 bar topped up with nitrox 20.8 % to 200 bar.
blend::FillPlanRequest topUpRequest() {
  blend::FillPlanRequest request;
  request.residual = {10.0L / 100.0L, 40.0L / 100.0L, 50.0L / 100.0L};
  request.fillPressure = 200.0L;
  request.residualPressure = 60.0L;
  request.cylinderVolume = 12.0L;
  request.nitroxO2 = 20.8L / 100.0L;
  return request;
}

bool samePlan(const blend::FillPlan& a, const blend::FillPlan& b) {
  return a.o2Add == b.o2Add && a.heAdd == b.heAdd && a.nitroxAdd == b.nitroxAdd;
}

void computeFillPlan(benchmark::State& state) {
  blend::FillPlanRequest request = trimixRequest(state.range(0) != 0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(request);
    benchmark::DoNotOptimize(blend::computeFillPlan(request));
  }
}
BENCHMARK(computeFillPlan)->ArgName("correction")->Arg(0)->Arg(1);

// The baseline for the ratio checked/unchecked; it must compute the very same plan.
void uncheckedFillPlan(benchmark::State& state) {
  blend::FillPlanRequest request = trimixRequest(state.range(0) != 0);
  if (!samePlan(bench::uncheckedFillPlan(request), blend::computeFillPlan(request))) {
    state.SkipWithError("the unchecked formulas give another plan than computeFillPlan");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(request);
    benchmark::DoNotOptimize(bench::uncheckedFillPlan(request));
  }
}
BENCHMARK(uncheckedFillPlan)->ArgName("correction")->Arg(0)->Arg(1);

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
