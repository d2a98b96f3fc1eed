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
// - Conversion from int64_t is exact.
// - Everything is constexpr, so that the program's constants are worked out by the compiler,
//   with the same arithmetic as every figure.
#include <bit>
#include <cassert>
#include <compare>
#include <cstdint>
#include <optional>
#include <utility>

#include "arithmetic/integer_power.h"
#include "arithmetic/wide_integer.h"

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
  static constexpr Extended fromInt64(std::int64_t value) {
    if (value == 0) return {};
    const bool negative = value < 0;
    // The magnitude in unsigned arithmetic, where −2^63 has one.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const int shift = std::countl_zero(magnitude);
    return {static_cast<std::uint16_t>((negative ? signBit : 0) | (exponentBias + 63 - shift)),
            magnitude << shift};
  }
  static constexpr Extended indefinite() { return {0xFFFF, integerBit | quietBit}; }
  static constexpr Extended infinity() { return {exponentMask, integerBit}; }
  static constexpr Extended smallestNormal() { return {1, integerBit}; }
  static constexpr Extended largestFinite() { return {exponentMask - 1, ~std::uint64_t{0}}; }

  constexpr std::uint16_t signExponent() const { return signExponent_; }
  constexpr std::uint64_t significand() const { return significand_; }
  // The same bits, which is more than IEEE equality: +0 and −0 differ, a NaN is itself.
  constexpr bool sameBits(Extended other) const {
    return signExponent_ == other.signExponent_ && significand_ == other.significand_;
  }
  constexpr bool isNaN() const;

  static constexpr Extended add(Extended a, Extended b, FloatFlags& flags);
  static constexpr Extended subtract(Extended a, Extended b, FloatFlags& flags);
  static constexpr Extended multiply(Extended a, Extended b, FloatFlags& flags);
  static constexpr Extended divide(Extended a, Extended b, FloatFlags& flags);

  constexpr Extended operator-() const {
    return {static_cast<std::uint16_t>(signExponent_ ^ signBit), significand_};
  }
  friend constexpr Extended operator+(Extended a, Extended b) { return apply(add, a, b); }
  friend constexpr Extended operator-(Extended a, Extended b) { return apply(subtract, a, b); }
  friend constexpr Extended operator*(Extended a, Extended b) { return apply(multiply, a, b); }
  friend constexpr Extended operator/(Extended a, Extended b) { return apply(divide, a, b); }

  friend constexpr bool operator==(Extended a, Extended b) { return compare(a, b) == 0; }
  friend constexpr std::partial_ordering operator<=>(Extended a, Extended b) {
    return compare(a, b);
  }

 private:
  constexpr Extended(std::uint16_t signExponent, std::uint64_t significand)
      : signExponent_(signExponent), significand_(significand) {}

  static constexpr std::partial_ordering compare(Extended a, Extended b);
  static constexpr Extended apply(Extended (*operation)(Extended, Extended, FloatFlags&),
                                  Extended a, Extended b) {
    FloatFlags dropped;
    return operation(a, b, dropped);
  }

  std::uint16_t signExponent_ = 0;
  std::uint64_t significand_ = 0;
};

// The value nearest to the decimal digits × 10^−places, for 0 <= places <= 18: both operands of
// the one division are exact, so its single rounding is the only one.
constexpr Extended decimal(std::int64_t digits, int places);

// ---- Rounding to nearest, ties to even ---------------------------------------------------------
//
// The one rule of every rounding to nearest in the program, the arithmetic's and the number
// texts' alike (only the formats' cut to the places they show rounds a half away from zero, by
// the formats' own rule): the kept digits go up by one when what is dropped is more than half a
// unit of the last kept one, or exactly half and that unit is odd. The dropped part is given as
// a fraction of 2^64 of that unit (`rest`); a rounding that knows only the half bit and whether
// anything lies below it gives them as `droppedFraction(half, sticky)`.

inline constexpr std::uint64_t halfUnit = 0x8000'0000'0000'0000U;

constexpr bool roundsUp(std::uint64_t kept, std::uint64_t rest) {
  return rest > halfUnit || (rest == halfUnit && (kept & 1U) != 0);
}

constexpr std::uint64_t droppedFraction(bool half, bool sticky) {
  return (half ? halfUnit : 0) | (sticky ? 1U : 0U);
}

// A 64-bit significand rounded with its dropped fraction. One that carries out of its top bit
// (1.11…1 rounded up to 10.0) comes back as the integer bit alone with `carried`: its exponent
// is one higher.
struct RoundedSignificand {
  std::uint64_t significand;
  bool carried;
};

constexpr RoundedSignificand roundSignificand(std::uint64_t kept, std::uint64_t rest) {
  if (!roundsUp(kept, rest)) return {kept, false};
  if (++kept == 0) return {Extended::integerBit, true};
  return {kept, false};
}

// The arithmetic, in the header so that the compiler can work out constants with it.
namespace extended_detail {

using wide::U128;

constexpr int bias = Extended::exponentBias;
constexpr int maxExponentField = Extended::exponentMask;  // infinities and NaNs

// An operand taken apart. A finite non-zero value is significand × 2^(exponent − 63) with the
// significand's top bit set, so denormals are normalised here and the arithmetic below never
// asks which kind of finite number it has.
struct Operand {
  enum class Kind { zero, finite, infinity, nan, refused };
  Kind kind = Kind::zero;
  bool negative = false;
  int exponent = 0;
  std::uint64_t significand = 0;
};
using Kind = Operand::Kind;

constexpr Operand unpack(Extended x) {
  Operand op;
  op.negative = (x.signExponent() & Extended::signBit) != 0;
  op.significand = x.significand();
  const int field = x.signExponent() & Extended::exponentMask;
  const bool integerBit = (x.significand() & Extended::integerBit) != 0;
  if (field == maxExponentField) {
    op.kind = !integerBit                   ? Kind::refused
              : (x.significand() << 1) == 0 ? Kind::infinity
                                            : Kind::nan;
  } else if (field == 0) {
    // Denormals and pseudo-denormals alike: significand × 2^(1 − bias − 63).
    if (x.significand() == 0) return op;
    const int shift = std::countl_zero(x.significand());
    op.kind = Kind::finite;
    op.significand <<= shift;
    op.exponent = 1 - bias - shift;
  } else {
    op.kind = integerBit ? Kind::finite : Kind::refused;
    op.exponent = field - bias;
  }
  return op;
}

constexpr std::uint16_t signField(bool negative) {
  return negative ? Extended::signBit : 0;
}

constexpr Extended zero(bool negative) {
  return Extended::fromBits(signField(negative), 0);
}

constexpr Extended infinity(bool negative) {
  return negative ? -Extended::infinity() : Extended::infinity();
}

constexpr Extended invalid(FloatFlags& flags) {
  flags.raise(FloatFlags::invalid);
  return Extended::indefinite();
}

constexpr bool isSignalling(const Operand& op) {
  return op.kind == Kind::nan && (op.significand & Extended::quietBit) == 0;
}

// At least one operand is a NaN. A signalling one raises invalid; a quiet one beats a
// signalling one; between two of the same kind the larger significand wins, and at equal
// significands the positive one.
constexpr Extended propagateNaN(const Operand& a, const Operand& b, FloatFlags& flags) {
  if (isSignalling(a) || isSignalling(b)) flags.raise(FloatFlags::invalid);
  const Operand* chosen = &a;
  if (a.kind != Kind::nan) {
    chosen = &b;
  } else if (b.kind == Kind::nan) {
    if (isSignalling(a) != isSignalling(b))
      chosen = isSignalling(a) ? &b : &a;
    else if (b.significand > a.significand || (b.significand == a.significand && !b.negative))
      chosen = &b;
  }
  return Extended::fromBits(
      static_cast<std::uint16_t>(signField(chosen->negative) | maxExponentField),
      chosen->significand | Extended::quietBit);
}

// The cases every operation settles before its arithmetic: a refused encoding (even beside a
// NaN), then a NaN.
constexpr std::optional<Extended> settledByOperands(const Operand& a, const Operand& b,
                                                    FloatFlags& flags) {
  if (a.kind == Kind::refused || b.kind == Kind::refused) return invalid(flags);
  if (a.kind == Kind::nan || b.kind == Kind::nan) return propagateNaN(a, b, flags);
  return std::nullopt;
}

// Rounds significand × 2^(exponent − 127), the significand's top bit set, to the format: to
// 64 bits in the normal range, to fewer below it, where the value is shifted down to the
// denormals' fixed exponent first so that it is rounded once, at the precision it keeps.
constexpr Extended roundToFormat(bool negative, int exponent, U128 significand, FloatFlags& flags) {
  assert((significand.hi & Extended::integerBit) != 0);
  int field = exponent + bias;
  // Underflow is judged as the x87 unit judges it: after rounding to 64 bits as if the
  // exponent had no lower bound, so a value that rounds up to the smallest normal is not tiny.
  const bool roundsToNextPower =
      significand.hi == ~std::uint64_t{0} && roundsUp(significand.hi, significand.lo);
  const bool tiny = field < 0 || (field == 0 && !roundsToNextPower);
  const bool denormal = field <= 0;
  if (denormal) {
    significand = wide::shiftRightSticky(significand, 1 - field);
    field = 0;
  }
  const std::uint64_t rest = significand.lo;
  const RoundedSignificand rounded = roundSignificand(significand.hi, rest);
  const std::uint64_t kept = rounded.significand;
  if (rounded.carried) ++field;
  if (denormal && (kept & Extended::integerBit) != 0)
    field = 1;  // rounded up to the smallest normal
  if (rest != 0)
    flags.raise(tiny ? FloatFlags::inexact | FloatFlags::underflow : FloatFlags::inexact);
  if (field >= maxExponentField) {
    flags.raise(FloatFlags::overflow | FloatFlags::inexact);
    return infinity(negative);
  }
  return Extended::fromBits(static_cast<std::uint16_t>(signField(negative) | field), kept);
}

// A finite non-zero operand as it is: rounding is exact, and only puts a denormal back in
// its place (and a pseudo-denormal in its canonical form).
constexpr Extended repack(const Operand& op, FloatFlags& flags) {
  return roundToFormat(op.negative, op.exponent, U128{op.significand, 0}, flags);
}

// a + b, where b carries the sign it is added with.
constexpr Extended addSigned(Operand a, Operand b, FloatFlags& flags) {
  if (const auto settled = settledByOperands(a, b, flags)) return *settled;
  if (a.kind == Kind::infinity || b.kind == Kind::infinity) {
    if (a.kind == Kind::infinity && b.kind == Kind::infinity && a.negative != b.negative)
      return invalid(flags);
    return infinity(a.kind == Kind::infinity ? a.negative : b.negative);
  }
  if (a.kind == Kind::zero && b.kind == Kind::zero) return zero(a.negative && b.negative);
  if (a.kind == Kind::zero) return repack(b, flags);
  if (b.kind == Kind::zero) return repack(a, flags);

  // Larger magnitude first; the smaller one is aligned to it with 63 bits to spare below the
  // significand, more than the rounding needs whatever cancels.
  if (b.exponent > a.exponent || (b.exponent == a.exponent && b.significand > a.significand))
    std::swap(a, b);
  const U128 larger{a.significand >> 1, a.significand << 63};
  const U128 smaller = wide::shiftRightSticky(U128{b.significand >> 1, b.significand << 63},
                                              a.exponent - b.exponent);
  const U128 sum =
      a.negative == b.negative ? wide::add(larger, smaller) : wide::subtract(larger, smaller);
  if (sum == U128{}) return zero(false);  // exact cancellation is +0 when rounding to nearest
  const int shift = wide::countLeadingZeros(sum);
  return roundToFormat(a.negative, a.exponent + 1 - shift, wide::shiftLeft(sum, shift), flags);
}

constexpr Extended add(Extended a, Extended b, FloatFlags& flags) {
  return addSigned(unpack(a), unpack(b), flags);
}

constexpr Extended subtract(Extended a, Extended b, FloatFlags& flags) {
  Operand negated = unpack(b);
  // A NaN keeps its sign: x87 propagates the operand as it was loaded.
  if (negated.kind != Kind::nan) negated.negative = !negated.negative;
  return addSigned(unpack(a), negated, flags);
}

constexpr Extended multiply(Extended x, Extended y, FloatFlags& flags) {
  const Operand a = unpack(x), b = unpack(y);
  if (const auto settled = settledByOperands(a, b, flags)) return *settled;
  const bool negative = a.negative != b.negative;
  if (a.kind == Kind::infinity || b.kind == Kind::infinity) {
    if (a.kind == Kind::zero || b.kind == Kind::zero) return invalid(flags);
    return infinity(negative);
  }
  if (a.kind == Kind::zero || b.kind == Kind::zero) return zero(negative);

  // The product of two significands in [2^63, 2^64) lies in [2^126, 2^128).
  const U128 product = wide::multiply(a.significand, b.significand);
  const int shift = wide::countLeadingZeros(product);
  return roundToFormat(negative, a.exponent + b.exponent + 1 - shift,
                       wide::shiftLeft(product, shift), flags);
}

constexpr Extended divide(Extended x, Extended y, FloatFlags& flags) {
  const Operand a = unpack(x), b = unpack(y);
  if (const auto settled = settledByOperands(a, b, flags)) return *settled;
  const bool negative = a.negative != b.negative;
  if (a.kind == Kind::infinity)
    return b.kind == Kind::infinity ? invalid(flags) : infinity(negative);
  if (b.kind == Kind::infinity) return zero(negative);
  if (b.kind == Kind::zero) {
    if (a.kind == Kind::zero) return invalid(flags);
    flags.raise(FloatFlags::divisionByZero);
    return infinity(negative);
  }
  if (a.kind == Kind::zero) return zero(negative);

  // 128 quotient bits, the first of them set: the dividend is placed so that the first
  // 64-bit quotient lies in [2^63, 2^64), and the remainder gives 64 more bits and the sticky
  // bit below them.
  const bool smaller = a.significand < b.significand;
  const U128 dividend =
      smaller ? U128{a.significand, 0} : U128{a.significand >> 1, a.significand << 63};
  const wide::Division high = wide::divide(dividend, b.significand);
  const wide::Division low = wide::divide(U128{high.remainder, 0}, b.significand);
  const U128 quotient{high.quotient, low.quotient | (low.remainder != 0 ? 1U : 0U)};
  return roundToFormat(negative, a.exponent - b.exponent - (smaller ? 1 : 0), quotient, flags);
}

constexpr std::partial_ordering compare(Extended x, Extended y) {
  const Operand a = unpack(x), b = unpack(y);
  const auto ordered = [](Kind kind) { return kind != Kind::nan && kind != Kind::refused; };
  if (!ordered(a.kind) || !ordered(b.kind)) return std::partial_ordering::unordered;
  if (a.kind == Kind::zero && b.kind == Kind::zero) return std::partial_ordering::equivalent;
  if (a.negative != b.negative)
    return a.negative ? std::partial_ordering::less : std::partial_ordering::greater;
  // The magnitudes: zero < finite < infinity, finite ones by exponent, then significand.
  const auto rank = [](const Operand& op) { return static_cast<int>(op.kind); };
  std::partial_ordering magnitude = rank(a) <=> rank(b);
  if (magnitude == 0 && a.kind == Kind::finite) magnitude = a.exponent <=> b.exponent;
  if (magnitude == 0 && a.kind == Kind::finite) magnitude = a.significand <=> b.significand;
  return a.negative ? 0 <=> magnitude : magnitude;
}

}  // namespace extended_detail

constexpr bool Extended::isNaN() const {
  return extended_detail::unpack(*this).kind == extended_detail::Kind::nan;
}

constexpr Extended Extended::add(Extended a, Extended b, FloatFlags& flags) {
  return extended_detail::add(a, b, flags);
}

constexpr Extended Extended::subtract(Extended a, Extended b, FloatFlags& flags) {
  return extended_detail::subtract(a, b, flags);
}

constexpr Extended Extended::multiply(Extended a, Extended b, FloatFlags& flags) {
  return extended_detail::multiply(a, b, flags);
}

constexpr Extended Extended::divide(Extended a, Extended b, FloatFlags& flags) {
  return extended_detail::divide(a, b, flags);
}

constexpr std::partial_ordering Extended::compare(Extended a, Extended b) {
  return extended_detail::compare(a, b);
}

constexpr Extended decimal(std::int64_t digits, int places) {
  assert(places >= 0 && places <= 18);
  const auto divisor = static_cast<std::int64_t>(wordPower(10, places));
  return Extended::fromInt64(digits) / Extended::fromInt64(divisor);
}

}  // namespace blend
