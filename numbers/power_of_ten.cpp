#include "numbers/power_of_ten.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <optional>

#include "arithmetic/integer_power.h"
#include "arithmetic/wide_integer.h"
#include "numbers/big_unsigned.h"

namespace numbers {
namespace {

namespace wide = blend::wide;

constexpr int significandBits = 64;
constexpr int exponentBias = blend::Extended::exponentBias;

// 10^power = 5^power * 2^power: the 64 leading bits of 5^power rounded to nearest with ties to
// even, and the power of two in the exponent. Exact, at the cost of 5^power in full.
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
    const blend::RoundedSignificand rounded =
        blend::roundSignificand(five.low64(), blend::droppedFraction(half, belowHalf));
    significand = rounded.significand;
    if (rounded.carried) ++length;
  }
  return blend::Extended::fromBits(static_cast<std::uint16_t>(exponentBias + length - 1 + power),
                                   significand);
}

// ---- The leading 128 bits of 5^power, and when they decide the rounding ---------------------

// A number cut to its leading 128 bits: at least significand × 2^exponent and less than one
// more unit of the last bit, the significand's top bit set.
struct LeadingBits {
  wide::U128 significand;
  int exponent = 0;
};

LeadingBits leadingBitsOf(BigUnsigned number) {
  const int length = number.bitLength();
  if (length < 128)
    number.shiftLeft(128 - length);
  else
    number.shiftRight(length - 128);
  const std::uint64_t lo = number.low64();
  number.shiftRight(64);
  return {{number.low64(), lo}, length - 128};
}

// The leading 128 bits of a × b, the bits below them dropped: one more cut.
LeadingBits truncatedProduct(const LeadingBits& a, const LeadingBits& b) {
  const wide::U128 x = a.significand, y = b.significand;
  const wide::U128 highHigh = wide::multiply(x.hi, y.hi);
  const wide::U128 highLow = wide::multiply(x.hi, y.lo);
  const wide::U128 lowHigh = wide::multiply(x.lo, y.hi);
  const wide::U128 lowLow = wide::multiply(x.lo, y.lo);
  // The product's second 64-bit word from the bottom, with its carry into the two above.
  const wide::U128 middle = wide::add(wide::add({0, lowLow.hi}, {0, highLow.lo}), {0, lowHigh.lo});
  const wide::U128 top =
      wide::add(wide::add(wide::add(highHigh, {0, highLow.hi}), {0, lowHigh.hi}), {0, middle.hi});
  // Two factors in [2^127, 2^128) give a product in [2^254, 2^256).
  if ((top.hi >> 63) != 0) return {top, a.exponent + b.exponent + 128};
  return {{(top.hi << 1) | (top.lo >> 63), (top.lo << 1) | (middle.lo >> 63)},
          a.exponent + b.exponent + 127};
}

// 5^(2^k) for 2^k up to 4096, each cut once from the exact power.
constexpr int cutSquaredPowers = 13;
const std::array<LeadingBits, cutSquaredPowers>& cutSquaredPowersOfFive() {
  static const std::array<LeadingBits, cutSquaredPowers> powers = [] {
    std::array<LeadingBits, cutSquaredPowers> table;
    for (int k = 0; k < cutSquaredPowers; ++k) {
      BigUnsigned five{1};
      five.multiplyByPowerOfFive(1 << k);
      table[static_cast<std::size_t>(k)] = leadingBitsOf(five);
    }
    return table;
  }();
  return powers;
}

// The product of the table's powers along the bits of `power`: at most 13 factors, each cut
// once, and 12 products, each cut once. Every cut takes less than 2^-127 of the value, so the
// 25 of them together less than 52 units of the last of the 128 bits.
constexpr std::uint64_t cutErrorBound = 64;
LeadingBits truncatedPowerOfFive(int power) {
  const std::array<LeadingBits, cutSquaredPowers>& squared = cutSquaredPowersOfFive();
  std::optional<LeadingBits> product;
  for (int k = 0; power != 0; power >>= 1, ++k) {
    if ((power & 1) == 0) continue;
    const LeadingBits& factor = squared[static_cast<std::size_t>(k)];
    product = product ? truncatedProduct(*product, factor) : factor;
  }
  return *product;
}

// 10^power rounded from the leading bits of 5^power, or nullopt when the exact value may lie on
// the other side of the halfway point than its cut. With 64 bits beyond the significand that is
// a chance of about 2^-58 per power, and none of the powers up to 10^4932 comes that close.
std::optional<blend::Extended> roundedFromLeadingBits(int power) {
  const LeadingBits five = truncatedPowerOfFive(power);
  const std::uint64_t rest = five.significand.lo;
  // The cut is below the exact value by less than the bound: a rest up to halfway, and so a
  // tie, may stand for an exact value above it.
  if (rest <= blend::halfUnit && blend::halfUnit - rest <= cutErrorBound) return std::nullopt;
  const blend::RoundedSignificand rounded = blend::roundSignificand(five.significand.hi, rest);
  const int exponent = five.exponent + 127 + (rounded.carried ? 1 : 0);
  return blend::Extended::fromBits(static_cast<std::uint16_t>(exponentBias + exponent + power),
                                   rounded.significand);
}

// 10^power = 5^power * 2^power exactly, for 5^power in one word (power <= 27): no rounding.
constexpr blend::Extended exactPowerOfTen(int power) {
  const std::uint64_t five = blend::wordPower(5, power);
  const int length = significandBits - std::countl_zero(five);
  return blend::Extended::fromBits(static_cast<std::uint16_t>(exponentBias + length - 1 + power),
                                   five << (significandBits - length));
}

// The powers every ordinary text needs, worked out by the compiler.
constexpr int tabledPowers = 28;
constexpr std::array<blend::Extended, tabledPowers> smallPowers = [] {
  std::array<blend::Extended, tabledPowers> powers;
  for (int power = 0; power < tabledPowers; ++power)
    powers[static_cast<std::size_t>(power)] = exactPowerOfTen(power);
  return powers;
}();
static_assert(smallPowers[0].sameBits(blend::Extended::fromInt64(1)));
static_assert(smallPowers[18].sameBits(blend::Extended::fromInt64(1'000'000'000'000'000'000)));
static_assert(tabledPowers - 1 == 27, "the table ends with the last power of five in one word");

}  // namespace

// Exact from a table up to 10^27; beyond, the leading 128 bits of 5^power settle the rounding
// unless they lie too close to halfway, and then 5^power in full does.
blend::Extended nearestPowerOfTen(int power) {
  assert(power >= 0 && power <= largestFinitePowerOfTen);
  if (power < tabledPowers) return smallPowers[static_cast<std::size_t>(power)];
  if (const std::optional<blend::Extended> rounded = roundedFromLeadingBits(power)) return *rounded;
  return roundedPowerOfTen(power);
}

}  // namespace numbers
