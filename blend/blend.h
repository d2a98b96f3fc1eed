#pragma once
// The blend calculation: partial-pressure arithmetic of a cylinder fill, free of any window.
//
// All quantities are 80-bit extended values. Every operation rounds once, to nearest with ties
// to even, in the order and grouping written in the implementation; that grouping is part of
// the contract, because callers compare results with fixed bounds (99.99/100.01 for mixture
// sums, 0.208/0.21 for naming the nitrox component air). Pressures are gauge bar, fractions
// are parts of 1, volumes are the cylinder's water litres.
//
// The functions are pure. A floating-point fault (invalid operation, division by zero,
// overflow) ends the calculation at the faulting operation with blend::FloatingPointError
// (blend/errors.h); no divisor is checked beforehand.
#include <array>

#include "blend/checked.h"

namespace blend {

// A gas composition as fractions; it need not sum to one (see mixSumValid).
struct GasMix {
  long double o2 = 0.0L;
  long double n2 = 0.0L;
  long double he = 0.0L;
};

// The mode of the calculator, the selection of its three radio buttons.
enum class BlendMode { NitroxTrimix, Heliair, AirTopping };

struct FillPlanRequest {
  GasMix target;                        // mixture wanted at the end
  GasMix residual;                      // gas already in the cylinder
  long double fillPressure = 0.0L;      // bar gauge
  long double residualPressure = 0.0L;  // bar gauge
  long double cylinderVolume = 0.0L;    // litres of water volume
  long double nitroxO2 = 0.0L;          // oxygen fraction of the nitrox component
  bool realGasCorrection = false;       // apply correctHeliumRise to the helium rise
};

// Rises are differences of absolute pressures, bar; litres are free gas (bar x water litres).
struct FillPlan {
  long double o2Add = 0.0L;
  long double heAdd = 0.0L;
  long double nitroxAdd = 0.0L;
  long double o2Litres = 0.0L;
  long double heLitres = 0.0L;
  long double nitroxLitres = 0.0L;
};

struct TopUpResult {
  GasMix mixture;  // in the cylinder after topping up
  FillPlan plan;   // from the residual gas to `mixture`; litres left at 0
};

// --- Fill plan -------------------------------------------------------------------------------

// The three rises (ideal gas; helium corrected when asked). Litres are left at 0.
FillPlan computeFillPlan(const FillPlanRequest& request);

// The plan with its litres filled in: each rise times the cylinder volume.
FillPlan computeFillLitres(FillPlan plan, long double cylinderVolume);

// True when ((o2 + n2) + he) x 100 lies in [99.99, 100.01], both bounds included.
bool mixSumValid(const GasMix& mix);

// --- Heliair target completion ---------------------------------------------------------------

enum class Gas { O2, N2, He };

// Target percentages (21 means 21 %) after completion. When `completed` is set, `written`
// names the two completed gases in the order in which the form writes them into their fields.
struct HeliairCompletion {
  long double o2 = 0.0L;
  long double n2 = 0.0L;
  long double he = 0.0L;
  bool completed = false;
  std::array<Gas, 2> written{};
};

// The first non-zero percentage of oxygen, nitrogen, helium leads; the other two follow from
// the air ratio 20.8 : 79.2. All three zero: nothing is completed.
HeliairCompletion completeHeliairTarget(long double o2, long double n2, long double he);

// --- Helium real-gas correction --------------------------------------------------------------

// The helium rise (bar) that the mass of helium of an ideal rise `idealRise` exerts by the
// van der Waals equation of helium at 293 K.
long double correctHeliumRise(long double idealRise);

// --- Top-up mixture --------------------------------------------------------------------------

// The mixture after topping the residual gas up with the nitrox component (mixed by gauge
// pressures), and the fill plan from the residual gas to it without the helium correction.
TopUpResult computeTopUp(const FillPlanRequest& request);

}  // namespace blend
