#pragma once
// Operands for holding the extended type against a reference: the edge values of the format,
// and random operand pairs drawn so that the hard cases come often (exponents over the whole
// range and close to each other, denormals, results at the ends of the range, short
// significands whose sums and products land exactly on a tie).
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "arithmetic/extended.h"
#include "tests/support/x87_format.h"

namespace blend::test {

using x87unit::Operation;

// The exception flags of the x87 status word that the type reports: all but the denormal
// operand.
inline constexpr std::uint16_t comparedFlags = 0x3D;

inline constexpr Operation allOperations[] = {Operation::add, Operation::subtract,
                                              Operation::multiply, Operation::divide};

inline const char* symbol(Operation operation) {
  switch (operation) {
    case Operation::add:
      return "+";
    case Operation::subtract:
      return "-";
    case Operation::multiply:
      return "*";
    case Operation::divide:
      return "/";
  }
  return "?";
}

inline Extended run(Operation operation, Extended a, Extended b, FloatFlags& flags) {
  switch (operation) {
    case Operation::add:
      return Extended::add(a, b, flags);
    case Operation::subtract:
      return Extended::subtract(a, b, flags);
    case Operation::multiply:
      return Extended::multiply(a, b, flags);
    case Operation::divide:
      return Extended::divide(a, b, flags);
  }
  return {};
}

inline x87unit::Bits toUnit(Extended x) {
  return {x.significand(), x.signExponent()};
}

inline Extended fromUnit(x87unit::Bits b) {
  return Extended::fromBits(b.signExponent, b.significand);
}

inline std::string show(Extended x) {
  char text[32];
  std::snprintf(text, sizeof text, "%04X:%016llX", static_cast<unsigned>(x.signExponent()),
                static_cast<unsigned long long>(x.significand()));
  return text;
}

constexpr Extended bits(std::uint16_t signExponent, std::uint64_t significand) {
  return Extended::fromBits(signExponent, significand);
}

// Each of these and its negation.
inline std::vector<Extended> edgeValues() {
  constexpr std::uint64_t one = Extended::integerBit;
  const std::vector<Extended> positive = {
      bits(0, 0),                                // zero
      bits(0, 1),                                // smallest denormal
      bits(0, 3),                                // three of them: a tie when halved
      bits(0, 0x7FFF'FFFF'FFFF'FFFFU),           // largest denormal
      bits(0, 0x4000'0000'0000'0001U),           // a denormal half way down
      bits(1, one),                              // smallest normal
      bits(1, 0xC000'0000'0000'0000U),           // 1.5 of it
      bits(1, 0xFFFF'FFFF'FFFF'FFFFU),           // just below twice the smallest normal
      bits(1, 0xFFFF'FFFF'FFFF'FFFEU),           // times 1 + ulp rounds up to twice it
      bits(16383 - 64, one),                     // 2^-64: half an ulp of 1
      bits(16383 - 63, one),                     // 2^-63: an ulp of 1
      bits(16383 - 1, one),                      // 0.5
      bits(16383, one),                          // 1
      bits(16383, one | 1U),                     // 1 + ulp
      bits(16383, 0xFFFF'FFFF'FFFF'FFFFU),       // 2 − ulp
      bits(16383, 0xC000'0000'0000'0000U),       // 1.5
      bits(16384, one),                          // 2
      bits(16384, 0xC000'0000'0000'0000U),       // 3
      bits(16383 + 62, 0xFFFF'FFFF'FFFF'FFFFU),  // 2^63 − 1/2
      bits(16383 + 63, one),                     // 2^63
      bits(0x7FFE, one),                         // 2^16383
      bits(0x7FFE, 0xFFFF'FFFF'FFFF'FFFFU),      // largest finite
      bits(0x7FFD, 0xFFFF'FFFF'FFFF'FFFFU),      // half of it
      bits(0x7FFF, one),                         // infinity
      bits(0x7FFF, 0xC000'0000'0000'0000U),      // quiet NaN
      bits(0x7FFF, 0xC000'0000'0000'0001U),      // quiet NaN, larger significand
      bits(0x7FFF, 0x8000'0000'0000'0001U),      // signalling NaN
      bits(0x7FFF, 0xBFFF'FFFF'FFFF'FFFFU),      // signalling NaN, larger significand
      bits(0, 0x8000'0000'0000'0001U),           // pseudo-denormal
      bits(16383, 0x4000'0000'0000'0000U),       // unnormal
      bits(0x7FFF, 0),                           // pseudo-infinity
      bits(0x7FFF, 0x4000'0000'0000'0001U),      // pseudo-NaN
  };
  std::vector<Extended> values = positive;
  for (const Extended x : positive) values.push_back(-x);
  return values;
}

// Random operands. Each call to pair() gives two operands of one of several kinds of pair,
// the kind and every field drawn from the generator.
class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : random_(seed) {}

  struct Pair {
    Extended a;
    Extended b;
  };

  Pair pair(Operation operation) {
    const Extended a = operand();
    switch (below(4)) {
      case 0:
        return {a, operand()};
      case 1:
        return {a, withExponent(fieldOf(a) + between(-70, 70))};  // alignment, cancellation
      case 2: {  // the result's exponent at the ends of the range, or anywhere
        const int target = pickResultField();
        const int field = operation == Operation::multiply ? target - fieldOf(a) + 16383
                          : operation == Operation::divide ? fieldOf(a) - target + 16383
                                                           : target;
        return {a, withExponent(field)};
      }
      default:
        return {a, withExponent(fieldOf(a))};
    }
  }

  Extended operand() {
    const int kind = below(100);
    if (kind < 35) return withExponent(between(1, 0x7FFE));
    if (kind < 55) return withExponent(16383 + between(-70, 70));
    if (kind < 70) return withExponent(0);
    if (kind < 85) return withExponent(pickResultField());
    return special();
  }

 private:
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  std::uint64_t word() { return random_(); }

  static int fieldOf(Extended x) { return x.signExponent() & Extended::exponentMask; }

  // Near either end of the exponent range, where results underflow and overflow.
  int pickResultField() { return below(2) == 0 ? between(-70, 70) : 0x7FFE + between(-70, 70); }

  // A significand with a random number of trailing zeros: short ones make exact results and
  // exact ties common.
  // Or one just above or below a power of two, whose products and quotients land next to a
  // power of two.
  std::uint64_t significand() {
    const auto small = static_cast<std::uint64_t>(below(4));
    std::uint64_t s = word();
    if (below(8) == 0) s = below(2) == 0 ? ~std::uint64_t{0} - small : Extended::integerBit + small;
    const int zeros = below(3) == 0 ? below(64) : 0;
    s = zeros >= 64 ? 0 : (s >> zeros) << zeros;
    return s;
  }

  // A finite value with the given biased exponent; at or below 0 a denormal, whose significand
  // is then shorter the further below the normal range it was meant to be.
  Extended withExponent(int field) {
    const auto sign = static_cast<std::uint16_t>(below(2) == 0 ? 0 : Extended::signBit);
    if (field > 0x7FFE)
      return bits(static_cast<std::uint16_t>(sign | 0x7FFF), Extended::integerBit);
    std::uint64_t s = significand();
    if (field >= 1) return bits(static_cast<std::uint16_t>(sign | field), s | Extended::integerBit);
    const int shift = 1 - field + (field == 0 ? below(64) : 0);
    s = shift >= 64 ? 1U : (s | Extended::integerBit) >> shift;
    return bits(sign, s);
  }

  Extended special() {
    const auto sign = static_cast<std::uint16_t>(below(2) == 0 ? 0 : Extended::signBit);
    const auto top = static_cast<std::uint16_t>(sign | 0x7FFF);
    switch (below(8)) {
      case 0:
        return bits(sign, 0);
      case 1:
        return bits(top, Extended::integerBit);
      case 2:
        return bits(top, Extended::integerBit | Extended::quietBit | (word() >> 2));
      case 3:
        return bits(top, Extended::integerBit | ((word() >> 2) | 1U));  // signalling
      case 4:
        return bits(sign, Extended::integerBit | word());  // pseudo-denormal
      case 5:
        return bits(static_cast<std::uint16_t>(sign | between(1, 0x7FFE)), word() >> 1);
      case 6:
        return bits(top, 0);
      default:
        return bits(top, (word() >> 2) | 1U);  // pseudo-NaN
    }
  }

  std::mt19937_64 random_;
};

}  // namespace blend::test
