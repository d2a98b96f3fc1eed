// x86-64: SSE through the C library, the x87 unit's precision and rounding through its control
// word, which the C library does not reach.
#include "tests/support/foreign_settings.h"

#include <cfenv>
#include <cstdint>

#include "tests/support/x87_unit.h"

namespace foreign {

void leaveUnitsIn(Setting setting) {
  constexpr std::uint16_t masked = 0x007F;  // every exception masked, reserved bit
  constexpr std::uint16_t precision53 = 0x0200, precision64 = 0x0300;
  constexpr std::uint16_t upward = 0x0800, towardZero = 0x0C00;
  switch (setting) {
    case Setting::doublePrecision:
      std::fesetround(FE_TONEAREST);
      x87unit::setControlWord(masked | precision53);
      break;
    case Setting::roundingUpward:
      std::fesetround(FE_UPWARD);
      x87unit::setControlWord(masked | precision64 | upward);
      break;
    case Setting::towardZeroInDoublePrecision:
      std::fesetround(FE_TOWARDZERO);
      x87unit::setControlWord(masked | precision53 | towardZero);
      break;
  }
  std::feraiseexcept(FE_ALL_EXCEPT);
}

}  // namespace foreign
