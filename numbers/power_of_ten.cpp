#include "numbers/power_of_ten.h"

#include <array>
#include <cstdint>

#include "numbers/big_unsigned.h"

namespace numbers {
namespace {

constexpr int significandBits = 64;
constexpr int exponentBias = blend::Extended::exponentBias;

// 10^power = 5^power * 2^power: the 64 leading bits of 5^power rounded to nearest with ties to
// even, and the power of two in the exponent.
blend::Extended roundedPowerOfTen(int power) {
  BigUnsigned five{1};
  five.multiplyByPowerOfFive(power);
  int length = five.bitLength();
  std::uint64_t significand = 0;
  if (length <= significandBits) {
    significand = five.low64() << (significandBits - length);
  } else {
    const bool belowHalf = five.shiftRight(length - significandBits - 1);
    const bool half = (five.low64() & 1) != 0;
    five.shiftRight(1);
    significand = five.low64();
    if (half && (belowHalf || (significand & 1) != 0) && ++significand == 0) {
      significand = blend::Extended::integerBit;
      ++length;
    }
  }
  return blend::Extended::fromBits(static_cast<std::uint16_t>(exponentBias + length - 1 + power),
                                   significand);
}

// The powers every ordinary text needs, worked out once.
constexpr int tabledPowers = 28;
const std::array<blend::Extended, tabledPowers> smallPowers = [] {
  std::array<blend::Extended, tabledPowers> powers;
  for (int power = 0; power < tabledPowers; ++power)
    powers[static_cast<std::size_t>(power)] = roundedPowerOfTen(power);
  return powers;
}();

}  // namespace

blend::Extended nearestPowerOfTen(int power) {
  if (power < tabledPowers) return smallPowers[static_cast<std::size_t>(power)];
  return roundedPowerOfTen(power);
}

}  // namespace numbers
