// The helium rise by the van der Waals equation: the pressure that the mass of helium of an
// ideal rise exerts, since helium at filling pressures is noticeably stiffer than an ideal gas.
#include "blend/blend.h"

namespace blend {

namespace {

constexpr Extended kGasConstant = Extended::fromInt64(2078);  // J/(kg K), helium
constexpr Extended kTemperature = Extended::fromInt64(293);   // K
constexpr Extended kAttraction = decimal(20875, 2);           // Pa m^6/kg^2, per unit mass
constexpr Extended kCoVolume = decimal(6, 3);                 // m^3/kg, per unit mass
constexpr Extended kReferenceVolume = decimal(1, 3);  // m^3; cancels exactly, but not in rounding
constexpr Extended kPascalPerBar = Extended::fromInt64(100000);

}  // namespace

Extended correctHeliumRise(Extended idealRise) {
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
  const Extended zero;
  const Checked factor = h == zero ? Checked(zero) : (pressure / h) / kPascalPerBar;
  return (h * factor).value();
}

}  // namespace blend
