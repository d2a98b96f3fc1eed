#pragma once
// The fill-plan formulas in the extended type without any fault test: the baseline that shows
// what the fault detection of the real calculation costs. Same operations, same order and
// grouping, so for inputs that do not fault the results are bit for bit those of
// blend::computeFillPlan.
#include "blend/blend.h"

namespace bench {

blend::Extended uncheckedHeliumRise(blend::Extended idealRise);
blend::FillPlan uncheckedFillPlan(const blend::FillPlanRequest& request);

}  // namespace bench
