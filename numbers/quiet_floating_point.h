#pragma once
// The floating-point state the number texts work in, whatever the caller's.
#include <cfenv>

#include "platform/system.h"

namespace numbers {

// Reading or writing a number never raises a floating-point error and leaves the caller's
// settings and flags as they were: the shell may run with invalid operation, division by zero
// and overflow unmasked, which an overflowing text must not trip, a caller's other rounding or
// precision must not change what a text reads as, and the C library of one system raises flags
// where another's does not. While it exists, every exception is masked and the x87 unit
// computes with 64-bit precision, rounding to nearest; the destructor restores the saved
// environment, flags included, so whatever the conversion raised is forgotten.
class QuietFloatingPoint {
 public:
  QuietFloatingPoint() {
    platform::holdFloatingPointExceptions(saved_);
    namespace x87 = platform::x87;
    const auto keep = static_cast<unsigned short>(~(x87::precisionField | x87::roundingField));
    platform::setX87ControlWord(
        static_cast<unsigned short>((platform::x87ControlWord() & keep) | x87::precision64Bits |
                                    x87::roundToNearest | x87::allExceptionsMasked));
    // The conversion reads its input only after this point, so no arithmetic on it can be
    // scheduled before the settings above are in force.
    __asm__ __volatile__("" ::: "memory");
  }
  ~QuietFloatingPoint() { platform::restoreFloatingPointEnvironment(saved_); }
  QuietFloatingPoint(const QuietFloatingPoint&) = delete;
  QuietFloatingPoint& operator=(const QuietFloatingPoint&) = delete;

 private:
  std::fenv_t saved_{};
};

}  // namespace numbers
