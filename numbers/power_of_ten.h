#pragma once
// The powers of ten of the number texts, each the 80-bit value nearest to it (exact up to
// 10^27, since 5^27 < 2^64).
#include "arithmetic/extended.h"

namespace numbers {

// 10^4932 is the largest finite power of ten in 80 bits.
constexpr int largestFinitePowerOfTen = 4932;

// 10^power, rounded once to nearest with ties to even; 0 <= power <= largestFinitePowerOfTen.
blend::Extended nearestPowerOfTen(int power);

}  // namespace numbers
