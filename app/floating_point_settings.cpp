/*
 * Loads and reads the x87 control word, after checking at compile time that the constant matches
 * the C library's named bits.
 */
#include "app/floating_point_settings.h"

#include <fpu_control.h>

#include <cfenv>

namespace app {

// Bit 6 is reserved and reads as one.
static_assert(floatingPointControlWord ==
              (_FPU_EXTENDED | _FPU_RC_NEAREST | _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM |
               _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM | 0x40));

void applyFloatingPointSettings() {
  std::feclearexcept(FE_ALL_EXCEPT);
  fpu_control_t controlWord = floatingPointControlWord;
  // Affects the calling thread's x87 unit; SSE keeps its rounding and masks in MXCSR, unchanged
  // here.
  _FPU_SETCW(controlWord);
}

unsigned short currentFloatingPointControlWord() {
  fpu_control_t controlWord = 0;
  _FPU_GETCW(controlWord);
  return static_cast<unsigned short>(controlWord);
}

}  // namespace app
