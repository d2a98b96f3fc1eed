// Processors with one floating-point unit and no precision mode (aarch64): the C library's
// rounding modes and flags are all there is to set.
#include "tests/support/foreign_settings.h"

#include <cfenv>

namespace foreign {

void leaveUnitsIn(Setting setting) {
  switch (setting) {
    case Setting::doublePrecision:
      std::fesetround(FE_TONEAREST);
      break;
    case Setting::roundingUpward:
      std::fesetround(FE_UPWARD);
      break;
    case Setting::towardZeroInDoublePrecision:
      std::fesetround(FE_TOWARDZERO);
      break;
  }
  std::feraiseexcept(FE_ALL_EXCEPT);
}

}  // namespace foreign
