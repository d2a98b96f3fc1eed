// The helium rise by the van der Waals equation: the pressure that the mass of helium of an
// ideal rise exerts, since helium at filling pressures is noticeably stiffer than an ideal gas.
#include "blend/blend.h"

namespace blend {

namespace {

constexpr long double kGasConstant = 2078.0L;     // J/(kg K), helium
constexpr long double kTemperature = 293.0L;      // K
constexpr long double kAttraction = 208.75L;      // Pa m^6/kg^2, per unit mass
constexpr long double kCoVolume = 0.006L;         // m^3/kg, per unit mass
constexpr long double kReferenceVolume = 0.001L;  // m^3; cancels exactly, but not in rounding
constexpr long double kPascalPerBar = 100000.0L;

}  // namespace

long double correctHeliumRise(long double idealRise) {
  const Checked h = idealRise;
  const Checked mass = (((h * kPascalPerBar) * kReferenceVolume) / kGasConstant) / kTemperature;

  const Checked density = mass / kReferenceVolume;
  const Checked attraction = (density * density) * kAttraction;

  const Checked numerator = (mass * kGasConstant) * kTemperature;
  // Zero when the mass fills the reference volume with co-volume: the equation's pole, reached
  // at an ideal rise of about 1014.76 bar, where the division below faults.
  const Checked coVolumeTerm = kReferenceVolume - (kCoVolume * mass);
  const Checked repulsion = numerator / coVolumeTerm;

  const Checked pressure = repulsion - attraction;
  // An empty rise stays empty; the ratio real/ideal would be 0/0 there.
  const Checked factor = h == 0.0L ? Checked(0.0L) : (pressure / h) / kPascalPerBar;
  return (h * factor).value();
}

}  // namespace blend
