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

#include "arithmetic/checked.h"

namespace blend {

// The whole of a mixture, as the calculation counts it (a fraction: 1) and as the form and the
// Heliair completion count it (a percentage: 100).
inline constexpr Extended kWholeFraction = Extended::fromInt64(1);
inline constexpr Extended kWholePercent = Extended::fromInt64(100);

// A gas composition as fractions; it need not sum to one (see mixSumValid).
struct GasMix {
  Extended o2{};
  Extended n2{};
  Extended he{};
};

// The mode of the calculator, the selection of its three radio buttons.
enum class BlendMode { NitroxTrimix, Heliair, AirTopping };

struct FillPlanRequest {
  GasMix target;                   // mixture wanted at the end
  GasMix residual;                 // gas already in the cylinder
  Extended fillPressure{};         // bar gauge
  Extended residualPressure{};     // bar gauge
  Extended cylinderVolume{};       // litres of water volume
  Extended nitroxO2{};             // oxygen fraction of the nitrox component
  bool realGasCorrection = false;  // apply correctHeliumRise to the helium rise
};

// Rises are differences of absolute pressures, bar; litres are free gas (bar x water litres).
struct FillPlan {
  Extended o2Add{};
  Extended heAdd{};
  Extended nitroxAdd{};
  Extended o2Litres{};
  Extended heLitres{};
  Extended nitroxLitres{};
};

struct TopUpResult {
  GasMix mixture;  // in the cylinder after topping up
  FillPlan plan;   // from the residual gas to `mixture`; litres left at 0
};

// --- Fill plan -------------------------------------------------------------------------------

// The three rises (ideal gas; helium corrected when asked). Litres are left at 0.
FillPlan computeFillPlan(const FillPlanRequest& request);

// The plan with its litres filled in: each rise times the cylinder volume.
FillPlan computeFillLitres(FillPlan plan, Extended cylinderVolume);

// True when ((o2 + n2) + he) x 100 lies in [99.99, 100.01], both bounds included.
bool mixSumValid(const GasMix& mix);

// --- Heliair target completion ---------------------------------------------------------------

enum class Gas { O2, N2, He };

// Target percentages (21 means 21 %) after completion. When `completed` is set, `written`
// names the two completed gases in the order in which the form writes them into their fields.
struct HeliairCompletion {
  Extended o2{};
  Extended n2{};
  Extended he{};
  bool completed = false;
  std::array<Gas, 2> written{};
};

// The first non-zero percentage of oxygen, nitrogen, helium leads; the other two follow from
// the air ratio 20.8 : 79.2. All three zero: nothing is completed.
HeliairCompletion completeHeliairTarget(Extended o2, Extended n2, Extended he);

// --- Helium real-gas correction --------------------------------------------------------------

// The helium rise (bar) that the mass of helium of an ideal rise `idealRise` exerts by the
// van der Waals equation of helium at 293 K.
Extended correctHeliumRise(Extended idealRise);

// --- Top-up mixture --------------------------------------------------------------------------

// The mixture after topping the residual gas up with the nitrox component (mixed by gauge
// pressures), and the fill plan from the residual gas to it without the helium correction.
TopUpResult computeTopUp(const FillPlanRequest& request);

}  // namespace blend
