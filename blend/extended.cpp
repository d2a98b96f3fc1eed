#include "blend/extended.h"

#include <bit>
#include <optional>
#include <utility>

#include "blend/wide_integer.h"

namespace blend {
namespace {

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

Operand unpack(Extended x) {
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

Extended zero(bool negative) {
  return Extended::fromBits(signField(negative), 0);
}

Extended infinity(bool negative) {
  return Extended::fromBits(static_cast<std::uint16_t>(signField(negative) | maxExponentField),
                            Extended::integerBit);
}

Extended invalid(FloatFlags& flags) {
  flags.raise(FloatFlags::invalid);
  return Extended::indefinite();
}

bool isSignalling(const Operand& op) {
  return op.kind == Kind::nan && (op.significand & Extended::quietBit) == 0;
}

// At least one operand is a NaN. A signalling one raises invalid; a quiet one beats a
// signalling one; between two of the same kind the larger significand wins, and at equal
// significands the positive one.
Extended propagateNaN(const Operand& a, const Operand& b, FloatFlags& flags) {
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
std::optional<Extended> settledByOperands(const Operand& a, const Operand& b, FloatFlags& flags) {
  if (a.kind == Kind::refused || b.kind == Kind::refused) return invalid(flags);
  if (a.kind == Kind::nan || b.kind == Kind::nan) return propagateNaN(a, b, flags);
  return std::nullopt;
}

constexpr std::uint64_t half = 0x8000'0000'0000'0000U;

// To nearest, ties to even: whether the kept bits go up by one, given the bits below them as
// a fraction of 2^64 of the last kept bit.
constexpr bool roundsUp(std::uint64_t kept, std::uint64_t rest) {
  return rest > half || (rest == half && (kept & 1U) != 0);
}

// Rounds significand × 2^(exponent − 127), the significand's top bit set, to the format: to
// 64 bits in the normal range, to fewer below it, where the value is shifted down to the
// denormals' fixed exponent first so that it is rounded once, at the precision it keeps.
Extended roundToFormat(bool negative, int exponent, U128 significand, FloatFlags& flags) {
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
  std::uint64_t kept = significand.hi;
  const std::uint64_t rest = significand.lo;
  if (roundsUp(kept, rest)) {
    ++kept;
    if (kept == 0) {  // carried out of the top bit: 1.11…1 rounded up to 10.0
      kept = Extended::integerBit;
      ++field;
    }
  }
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
Extended repack(const Operand& op, FloatFlags& flags) {
  return roundToFormat(op.negative, op.exponent, U128{op.significand, 0}, flags);
}

// a + b, where b carries the sign it is added with.
Extended addSigned(Operand a, Operand b, FloatFlags& flags) {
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

}  // namespace

Extended Extended::fromInt64(std::int64_t value) {
  if (value == 0) return {};
  const bool negative = value < 0;
  // The magnitude in unsigned arithmetic, where −2^63 has one.
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  const int shift = std::countl_zero(magnitude);
  return fromBits(static_cast<std::uint16_t>(signField(negative) | (bias + 63 - shift)),
                  magnitude << shift);
}

bool Extended::isNaN() const {
  return unpack(*this).kind == Kind::nan;
}

Extended Extended::add(Extended a, Extended b, FloatFlags& flags) {
  return addSigned(unpack(a), unpack(b), flags);
}

Extended Extended::subtract(Extended a, Extended b, FloatFlags& flags) {
  Operand negated = unpack(b);
  // A NaN keeps its sign: x87 propagates the operand as it was loaded.
  if (negated.kind != Kind::nan) negated.negative = !negated.negative;
  return addSigned(unpack(a), negated, flags);
}

Extended Extended::multiply(Extended x, Extended y, FloatFlags& flags) {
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

Extended Extended::divide(Extended x, Extended y, FloatFlags& flags) {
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

std::int64_t Extended::toInt64(Extended x, FloatFlags& flags) {
  constexpr std::int64_t integerIndefinite = INT64_MIN;
  const Operand a = unpack(x);
  if (a.kind == Kind::zero) return 0;
  if (a.kind != Kind::finite || a.exponent > 63) {
    flags.raise(FloatFlags::invalid);
    return integerIndefinite;
  }
  if (a.exponent < -1) {  // below one half: rounds to zero
    flags.raise(FloatFlags::inexact);
    return 0;
  }
  // Integer part in hi, fraction in lo.
  const U128 split = wide::shiftRightSticky(U128{a.significand, 0}, 63 - a.exponent);
  std::uint64_t magnitude = split.hi;
  if (roundsUp(magnitude, split.lo)) ++magnitude;
  const std::uint64_t limit = a.negative ? 0x8000'0000'0000'0000U : 0x7FFF'FFFF'FFFF'FFFFU;
  if (magnitude > limit) {
    flags.raise(FloatFlags::invalid);
    return integerIndefinite;
  }
  if (split.lo != 0) flags.raise(FloatFlags::inexact);
  // The negative range in unsigned arithmetic, where −2^63 has a magnitude.
  return a.negative ? static_cast<std::int64_t>(0 - magnitude)
                    : static_cast<std::int64_t>(magnitude);
}

std::partial_ordering Extended::compare(Extended x, Extended y) {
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

Extended decimal(std::int64_t digits, int places) {
  std::int64_t divisor = 1;
  for (int i = 0; i < places; ++i) divisor *= 10;
  return Extended::fromInt64(digits) / Extended::fromInt64(divisor);
}

}  // namespace blend
