#pragma once
// Exact rational values of 80-bit numbers, to hold rounded results against the exact value of
// the formula they approximate.
#include <gmpxx.h>

#include <cmath>
#include <cstdint>

#include "tests/support/long_double_bridge.h"

namespace blend::test {

// Every finite long double is a dyadic rational; this is it, exactly.
inline mpq_class exact(long double v) {
  int exponent = 0;
  const long double significand = std::frexp(v, &exponent);  // |significand| in [0.5, 1)
  const auto scaled = static_cast<std::uint64_t>(std::ldexp(std::fabs(significand), 64));
  // In two halves: GMP takes unsigned long, which has 32 bits on Windows.
  mpz_class whole{static_cast<unsigned long>(scaled >> 32)};
  whole <<= 32;
  whole += static_cast<unsigned long>(scaled & 0xFFFF'FFFFU);
  mpq_class q{whole};
  const int shift = exponent - 64;
  if (shift >= 0) {
    mpq_mul_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(shift));
  } else {
    mpq_div_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(-shift));
  }
  return v < 0.0L ? mpq_class{-q} : q;
}

inline mpq_class exact(Extended v) {
  return exact(x87unit::toLongDouble(v));
}

// An exact decimal such as 6/1000, for constants the code holds only to the nearest 80 bits.
inline mpq_class ratio(long numerator, long denominator) {
  mpq_class q{numerator, denominator};
  q.canonicalize();
  return q;
}

// How far apart `a` and `b` are, in units of 2^-64 of `scale`. A result within n ulps of a
// quantity no larger than `scale` is at most 2n units from the exact value.
inline double unitsApart(const mpq_class& a, const mpq_class& b, const mpq_class& scale) {
  if (scale == 0) return a == b ? 0.0 : HUGE_VAL;
  mpq_class units = abs(a - b) / abs(scale);
  mpq_mul_2exp(units.get_mpq_t(), units.get_mpq_t(), 64);
  return units.get_d();
}

}  // namespace blend::test
