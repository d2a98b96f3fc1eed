#pragma once
// Whole powers in one 64-bit word: the powers of ten and five that the number texts and the
// decimal constants take in a single step.
#include <cassert>
#include <cstdint>

namespace blend {

// base^exponent by squaring, for exponent >= 0 and a result below 2^64 (10^19, 5^27 at most).
constexpr std::uint64_t wordPower(std::uint64_t base, int exponent) {
  assert(exponent >= 0);
  std::uint64_t result = 1;
  for (; exponent > 0; exponent >>= 1) {
    if ((exponent & 1) != 0) result *= base;
    if (exponent > 1) base *= base;
  }
  return result;
}

static_assert(wordPower(10, 19) == 10'000'000'000'000'000'000U);
static_assert(wordPower(5, 27) == 7'450'580'596'923'828'125U);
static_assert(wordPower(7, 0) == 1);

}  // namespace blend
