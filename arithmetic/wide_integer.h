#pragma once
// 128-bit unsigned integers for the significand arithmetic of the extended type: a product of
// two 64-bit significands, a quotient with its remainder, and a sum aligned with 63 bits to
// spare. The compiler's unsigned __int128 does the multiplication and the division where it
// has one as fast as the machine's own instructions; two 64-bit halves do them everywhere else
// (and are tested against it).
#include <bit>
#include <cassert>
#include <cstdint>

namespace blend::wide {

struct U128 {
  std::uint64_t hi = 0;
  std::uint64_t lo = 0;

  friend constexpr bool operator==(U128, U128) = default;
};

// QUOZMAR_PORTABLE_INT128 chooses the halves where the compiler has its own type too: where that
// type is calls into a runtime library (WebAssembly), and in the tests, which hold that path to
// the same references.
#if defined(__SIZEOF_INT128__) && !defined(QUOZMAR_PORTABLE_INT128)
#define QUOZMAR_NATIVE_INT128 1
inline constexpr bool hasNativeInt128 = true;
__extension__ using Native = unsigned __int128;
constexpr Native toNative(U128 v) {
  return (Native{v.hi} << 64) | v.lo;
}
constexpr U128 fromNative(Native v) {
  return {static_cast<std::uint64_t>(v >> 64), static_cast<std::uint64_t>(v)};
}
#else
inline constexpr bool hasNativeInt128 = false;
#endif

constexpr U128 add(U128 a, U128 b) {
  const std::uint64_t lo = a.lo + b.lo;
  return {a.hi + b.hi + (lo < a.lo ? 1U : 0U), lo};
}

constexpr U128 subtract(U128 a, U128 b) {
  return {a.hi - b.hi - (a.lo < b.lo ? 1U : 0U), a.lo - b.lo};
}

constexpr int countLeadingZeros(U128 v) {
  return v.hi != 0 ? std::countl_zero(v.hi) : 64 + std::countl_zero(v.lo);
}

constexpr U128 shiftLeft(U128 v, int n) {
  assert(n >= 0 && n < 128);
  if (n == 0) return v;
  if (n >= 64) return {v.lo << (n - 64), 0};
  return {(v.hi << n) | (v.lo >> (64 - n)), v.lo << n};
}

// Any n >= 0. The bits shifted out are not lost to rounding: if any of them was set, the
// lowest bit of the result is set ("sticky"), so the result still tells a value just above a
// rounding boundary from one exactly on it.
constexpr U128 shiftRightSticky(U128 v, int n) {
  assert(n >= 0);
  if (n == 0) return v;
  if (n >= 128) return {0, (v.hi | v.lo) != 0 ? 1U : 0U};
  U128 shifted;
  std::uint64_t lost = 0;
  if (n >= 64) {
    shifted = {0, n == 64 ? v.hi : v.hi >> (n - 64)};
    lost = v.lo | (n == 64 ? 0 : v.hi << (128 - n));
  } else {
    shifted = {v.hi >> n, (v.lo >> n) | (v.hi << (64 - n))};
    lost = v.lo << (64 - n);
  }
  shifted.lo |= lost != 0 ? 1U : 0U;
  return shifted;
}

// a × b by 32-bit halves.
constexpr U128 multiplyPortable(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t aLo = a & 0xFFFF'FFFFU, aHi = a >> 32;
  const std::uint64_t bLo = b & 0xFFFF'FFFFU, bHi = b >> 32;
  const std::uint64_t lowLow = aLo * bLo;
  const std::uint64_t highLow = aHi * bLo;
  const std::uint64_t lowHigh = aLo * bHi;
  const std::uint64_t middle = (lowLow >> 32) + (highLow & 0xFFFF'FFFFU) + (lowHigh & 0xFFFF'FFFFU);
  return {aHi * bHi + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
          (middle << 32) | (lowLow & 0xFFFF'FFFFU)};
}

constexpr U128 multiply(std::uint64_t a, std::uint64_t b) {
#ifdef QUOZMAR_NATIVE_INT128
  return fromNative(Native{a} * b);
#else
  return multiplyPortable(a, b);
#endif
}

struct Division {
  std::uint64_t quotient = 0;
  std::uint64_t remainder = 0;

  friend constexpr bool operator==(Division, Division) = default;
};

// n ÷ d for n.hi < d, so that the quotient fits in 64 bits: long division in base 2^32 with a
// 64-bit machine division per quotient digit (Knuth's algorithm D for a two-digit divisor). The
// divisor is shifted until its top bit is set; a digit estimated from the divisor's upper half
// is then at most two too large, which a comparison with the next digits corrects.
constexpr Division dividePortable(U128 n, std::uint64_t d) {
  assert(n.hi < d);
  constexpr std::uint64_t base = std::uint64_t{1} << 32;
  const int shift = std::countl_zero(d);
  const std::uint64_t divisor = d << shift;
  const std::uint64_t upper = shift == 0 ? n.hi : (n.hi << shift) | (n.lo >> (64 - shift));
  const std::uint64_t lower = n.lo << shift;
  const std::uint64_t divisorHigh = divisor >> 32, divisorLow = divisor & 0xFFFF'FFFFU;

  // The quotient digit of `partial` (below divisor × 2^32) and the next dividend digit.
  const auto digit = [&](std::uint64_t partial, std::uint64_t next) {
    std::uint64_t quotient = partial / divisorHigh;
    std::uint64_t remainder = partial - quotient * divisorHigh;
    while (quotient >= base || quotient * divisorLow > remainder * base + next) {
      --quotient;
      remainder += divisorHigh;
      if (remainder >= base) break;
    }
    return quotient;
  };
  // Products and differences modulo 2^64: the true partial remainders are below the divisor.
  const std::uint64_t high = digit(upper, lower >> 32);
  const std::uint64_t partial = upper * base + (lower >> 32) - high * divisor;
  const std::uint64_t low = digit(partial, lower & 0xFFFF'FFFFU);
  const std::uint64_t remainder = partial * base + (lower & 0xFFFF'FFFFU) - low * divisor;
  return {high * base + low, remainder >> shift};
}

// n ÷ d for n.hi < d: a quotient in 64 bits.
constexpr Division divide(U128 n, std::uint64_t d) {
  assert(n.hi < d);
#ifdef QUOZMAR_NATIVE_INT128
  const Native wide = toNative(n);
  return {static_cast<std::uint64_t>(wide / d), static_cast<std::uint64_t>(wide % d)};
#else
  return dividePortable(n, d);
#endif
}

}  // namespace blend::wide
