#pragma once
// The software extended type and the x87 unit's long double hold the same 80-bit image, so the
// tests can build inputs and expected values with long double literals and arithmetic, and hold
// the program's results against the hardware bit for bit.
#include <cstdint>
#include <cstring>
#include <limits>

#include "arithmetic/extended.h"

static_assert(std::numeric_limits<long double>::digits == 64,
              "the tests compare with the x87 unit's 80-bit long double");

namespace x87unit {

inline blend::Extended toExtended(long double value) {
  std::uint64_t significand = 0;
  std::uint16_t signExponent = 0;
  std::memcpy(&significand, &value, sizeof significand);
  std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&value) + 8,
              sizeof signExponent);
  return blend::Extended::fromBits(signExponent, significand);
}

inline long double toLongDouble(blend::Extended value) {
  long double result = 0.0L;
  const std::uint64_t significand = value.significand();
  const std::uint16_t signExponent = value.signExponent();
  std::memcpy(&result, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<unsigned char*>(&result) + 8, &signExponent, sizeof signExponent);
  return result;
}

}  // namespace x87unit
