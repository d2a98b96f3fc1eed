#pragma once
// The leading decimal digits of an 80-bit value, taken from its exact binary value. Every
// finite binary value is a finite decimal fraction, so the rounding below is exact: no
// intermediate rounding in floating point can move a half across the boundary.
#include <cstdint>

namespace form {

inline constexpr int leadingDigitCount = 18;

struct LeadingDigits {
  std::uint64_t digits;  // exactly 18 digits: 10^17 <= digits < 10^18
  int exponent;          // the value is 0.(digits) * 10^exponent, rounded
};

// `magnitude` (positive, normal, finite) rounded to 18 significant decimal digits, to nearest
// with ties to even. A value that rounds up to 10^exponent gives 10^17 and the next exponent.
LeadingDigits leadingDigits18(long double magnitude);

}  // namespace form
