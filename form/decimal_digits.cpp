#include "form/decimal_digits.h"

#include <cmath>
#include <cstring>

#include "form/whole_number.h"

namespace form {
namespace {

// The value as significand * 2^exponent. The x87 format stores the 64-bit significand with its
// leading bit explicit, so a normal value's significand is at least 2^63.
struct BinaryValue {
  std::uint64_t significand;
  int exponent;
};

BinaryValue decompose(long double value) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &value, sizeof value);
  std::uint64_t significand = 0;
  std::memcpy(&significand, bytes, sizeof significand);
  std::uint16_t signAndExponent = 0;
  std::memcpy(&signAndExponent, bytes + sizeof significand, sizeof signAndExponent);
  constexpr int bias = 16383;
  constexpr int fractionBits = 63;
  return {significand, (signAndExponent & 0x7FFF) - bias - fractionBits};
}

// floor(e * log10(2)) for |e| < 16500, exact (log10(2) to 2^-40 is precise enough there).
int floorLog10OfPowerOfTwo(int e) {
  constexpr std::int64_t log10Of2Times2To40 = 330985980542;
  return static_cast<int>((static_cast<std::int64_t>(e) * log10Of2Times2To40) >> 40);
}

constexpr std::uint64_t powerOfFive(int k) {
  std::uint64_t result = 1;
  for (int i = 0; i < k; ++i) result *= 5;
  return result;
}
constexpr int largestPowerOfFiveIn64Bits = 27;

// floor(2 * significand * 2^binaryExponent * 10^k), and whether that floor cut something off.
struct DoubledScaled {
  UInt128 floorOfDouble;
  bool inexact;
};

// The usual case, values from about 10^-10 to 10^18: 10^k = 5^k * 2^k with 5^k in 64 bits, so
// the product fits in 128 bits and the power of two is a right shift.
bool fitsIn128Bits(int k, int shift) {
  return k >= 0 && k <= largestPowerOfFiveIn64Bits && shift <= 0 && shift > -128;
}

DoubledScaled scaleIn128Bits(std::uint64_t significand, int k, int shift) {
  const UInt128 product = UInt128{significand} * powerOfFive(k);
  const int bits = -shift;
  if (bits == 0) return {product, false};
  const UInt128 cut = product & ((UInt128{1} << bits) - 1);
  return {product >> bits, cut != 0};
}

// Small values: the product with 5^k is exact, the power of two a shift.
DoubledScaled multiplyExactly(std::uint64_t significand, int k, int shift) {
  WholeNumber number{significand};
  number.multiplyByPowerOfFive(k);
  if (shift >= 0) {
    number.shiftLeft(shift);
    return {number.toUInt128(), false};
  }
  const bool inexact = number.shiftRight(-shift);
  return {number.toUInt128(), inexact};
}

// Large values: x = significand * 2^(shift - 1) / 5^-k is a long division with a quotient
// below 10^19. The floating-point quotient is within a few units of it; whole-number
// arithmetic corrects it and gives the exact remainder.
DoubledScaled divideExactly(long double magnitude, std::uint64_t significand, int k, int shift) {
  WholeNumber dividend{significand};
  WholeNumber divisor{1};
  divisor.multiplyByPowerOfFive(-k);
  const int twos = shift - 1;
  if (twos >= 0)
    dividend.shiftLeft(twos);
  else
    divisor.shiftLeft(-twos);

  auto quotient =
      static_cast<std::uint64_t>(magnitude / std::pow(10.0L, static_cast<long double>(-k)));
  WholeNumber product = divisor;
  product.multiply(quotient);
  while (product > dividend) {
    --quotient;
    product.subtract(divisor);
  }
  WholeNumber remainder = dividend;
  remainder.subtract(product);
  while (remainder >= divisor) {
    ++quotient;
    remainder.subtract(divisor);
  }
  // 2x = 2 * quotient + 2 * remainder / divisor.
  const bool hadRemainder = !remainder.isZero();
  remainder.shiftLeft(1);
  const auto twiceRemainder = remainder <=> divisor;
  const UInt128 floorOfDouble = 2 * UInt128{quotient} + (twiceRemainder >= 0 ? 1U : 0U);
  return {floorOfDouble, hadRemainder && twiceRemainder != 0};
}

DoubledScaled scale(long double magnitude, std::uint64_t significand, int k, int shift) {
  if (fitsIn128Bits(k, shift)) return scaleIn128Bits(significand, k, shift);
  if (k >= 0) return multiplyExactly(significand, k, shift);
  return divideExactly(magnitude, significand, k, shift);
}

constexpr std::uint64_t tenToThe17 = 100'000'000'000'000'000;
constexpr std::uint64_t tenToThe18 = 1'000'000'000'000'000'000;

}  // namespace

LeadingDigits leadingDigits18(long double magnitude) {
  const BinaryValue binary = decompose(magnitude);
  // The magnitude lies in [2^top, 2^(top+1)), so its decimal exponent is this estimate or the
  // next one; the estimate keeps the scaled value in [10^17, 10^19).
  const int top = binary.exponent + 63;
  int exponent = floorLog10OfPowerOfTwo(top) + 1;
  const int k = leadingDigitCount - exponent;
  // 2x = 2 * significand * 2^binaryExponent * 5^k * 2^k: the doubled value keeps the half.
  const int shift = binary.exponent + k + 1;
  DoubledScaled scaled = scale(magnitude, binary.significand, k, shift);
  if (scaled.floorOfDouble >= 2 * UInt128{tenToThe18}) {
    scaled.inexact |= scaled.floorOfDouble % 10 != 0;
    scaled.floorOfDouble /= 10;
    ++exponent;
  }
  auto digits = static_cast<std::uint64_t>(scaled.floorOfDouble >> 1);
  const bool half = (scaled.floorOfDouble & 1) != 0;
  if (half && (scaled.inexact || digits % 2 != 0)) ++digits;
  if (digits == tenToThe18) {
    digits = tenToThe17;
    ++exponent;
  }
  return {digits, exponent};
}

}  // namespace form
