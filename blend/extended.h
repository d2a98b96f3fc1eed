#pragma once
// Extended: the x87 80-bit extended format computed in software, so that every figure comes
// out to the bit the same on any processor and whatever the floating-point unit's settings.
//
// Contract
// - A value is the memory image of an x87 long double: a sign bit and a 15-bit biased exponent
//   (bias 16383) in one 16-bit word, and a 64-bit significand whose top bit is the explicit
//   integer bit.
// - +, −, ×, ÷ give what the x87 unit gives with precision control at 64 bits, rounding to
//   nearest with ties to even and every exception masked: one rounding to the 64-bit
//   significand; results below the normal range are denormals (or zero), rounded once, at
//   their own precision; an overflow gives infinity of the result's sign.
// - Invalid operations (0 ÷ 0, ∞ ÷ ∞, 0 × ∞, ∞ − ∞ and ∞ + (−∞)) give the real indefinite
//   (sign 1, exponent 0x7FFF, significand 0xC000000000000000). A NaN operand gives a quiet NaN:
//   a signalling NaN is quieted (its bit 62 set) and raises invalid; of two NaNs a quiet one
//   wins over a signalling one, and otherwise the larger significand wins (at equal
//   significands, the positive one).
// - Each operation takes a FloatFlags and adds to it the exceptions that the x87 unit would
//   set in its status word: invalid, division by zero, overflow, underflow (a result that is
//   inexact and, rounded to 64 bits with an unbounded exponent, below the smallest normal)
//   and inexact. The denormal-operand flag is not reported. The operators
//   +, −, ×, ÷ do the same arithmetic and drop the flags.
// - Encodings: all canonical ones (zeros, denormals, normals with the integer bit set,
//   infinities and NaNs with the integer bit set) and the pseudo-denormals (exponent 0 with the
//   integer bit set, read as the x87 reads them: as a denormal of the same significand, which
//   has the value of exponent 1). The other encodings that the 80387 and later refuse, the
//   unnormals, pseudo-infinities and pseudo-NaNs (integer bit clear with an exponent other
//   than 0), are invalid operands as there: the result is the real indefinite and invalid is
//   raised, even when the other operand is a NaN.
// - Comparisons are those of IEEE 754: −0 equals +0, a NaN or refused encoding is unordered
//   (==, <, <=, >, >= are false; != is true). Negation flips the sign bit of any encoding.
// - Conversion from int64_t is exact. Conversion to int64_t rounds to nearest with ties to
//   even, as fistp does; a NaN, an infinity or a value out of range gives 0x8000000000000000
//   and raises invalid.
#include <compare>
#include <cstdint>

namespace blend {

// The exceptions an operation raised, at the bit positions of the x87 status word.
class FloatFlags {
 public:
  static constexpr std::uint8_t invalid = 0x01;
  static constexpr std::uint8_t divisionByZero = 0x04;
  static constexpr std::uint8_t overflow = 0x08;
  static constexpr std::uint8_t underflow = 0x10;
  static constexpr std::uint8_t inexact = 0x20;

  constexpr FloatFlags() = default;
  constexpr explicit FloatFlags(std::uint8_t bits) : bits_(bits) {}

  constexpr std::uint8_t bits() const { return bits_; }
  constexpr bool has(std::uint8_t flag) const { return (bits_ & flag) != 0; }
  constexpr void raise(std::uint8_t flags) { bits_ = static_cast<std::uint8_t>(bits_ | flags); }

  friend constexpr bool operator==(FloatFlags, FloatFlags) = default;

 private:
  std::uint8_t bits_ = 0;
};

class Extended {
 public:
  static constexpr std::uint16_t signBit = 0x8000;
  static constexpr std::uint16_t exponentMask = 0x7FFF;
  static constexpr int exponentBias = 16383;
  static constexpr std::uint64_t integerBit = 0x8000'0000'0000'0000U;
  static constexpr std::uint64_t quietBit = 0x4000'0000'0000'0000U;

  constexpr Extended() = default;  // +0
  static constexpr Extended fromBits(std::uint16_t signExponent, std::uint64_t significand) {
    return Extended{signExponent, significand};
  }
  static Extended fromInt64(std::int64_t value);
  static constexpr Extended indefinite() { return {0xFFFF, integerBit | quietBit}; }

  constexpr std::uint16_t signExponent() const { return signExponent_; }
  constexpr std::uint64_t significand() const { return significand_; }
  // The same bits, which is more than IEEE equality: +0 and −0 differ, a NaN is itself.
  constexpr bool sameBits(Extended other) const {
    return signExponent_ == other.signExponent_ && significand_ == other.significand_;
  }
  bool isNaN() const;

  static Extended add(Extended a, Extended b, FloatFlags& flags);
  static Extended subtract(Extended a, Extended b, FloatFlags& flags);
  static Extended multiply(Extended a, Extended b, FloatFlags& flags);
  static Extended divide(Extended a, Extended b, FloatFlags& flags);
  static std::int64_t toInt64(Extended a, FloatFlags& flags);

  constexpr Extended operator-() const {
    return {static_cast<std::uint16_t>(signExponent_ ^ signBit), significand_};
  }
  friend Extended operator+(Extended a, Extended b) { return apply(add, a, b); }
  friend Extended operator-(Extended a, Extended b) { return apply(subtract, a, b); }
  friend Extended operator*(Extended a, Extended b) { return apply(multiply, a, b); }
  friend Extended operator/(Extended a, Extended b) { return apply(divide, a, b); }

  friend bool operator==(Extended a, Extended b) { return compare(a, b) == 0; }
  friend std::partial_ordering operator<=>(Extended a, Extended b) { return compare(a, b); }

 private:
  constexpr Extended(std::uint16_t signExponent, std::uint64_t significand)
      : signExponent_(signExponent), significand_(significand) {}

  static std::partial_ordering compare(Extended a, Extended b);
  static Extended apply(Extended (*operation)(Extended, Extended, FloatFlags&), Extended a,
                        Extended b) {
    FloatFlags dropped;
    return operation(a, b, dropped);
  }

  std::uint16_t signExponent_ = 0;
  std::uint64_t significand_ = 0;
};

// The value nearest to the decimal digits × 10^−places, for 0 <= places <= 18: both operands of
// the one division are exact, so its single rounding is the only one.
Extended decimal(std::int64_t digits, int places);

}  // namespace blend
