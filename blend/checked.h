#pragma once
// Checked: an 80-bit extended value whose every arithmetic operation is tested for the faults
// that end a calculation (invalid operation, division by zero, overflow).
//
// Contract
// - Each operation is one x87 operation rounded to the 64-bit significand, to nearest with
//   ties to even (the process default on x86-64 Linux; the shell sets it explicitly).
// - The fault is judged from the operands and the result, not from the floating-point status
//   word: a NaN result is an invalid operation, an infinite result from finite operands is a
//   division by zero when the divisor is zero and an overflow otherwise. This is exactly what
//   IEEE 754 flags for these three faults under round-to-nearest, and because the test depends
//   on the result's value the optimiser can neither hoist it above the operation nor drop it.
// - On a fault the sticky flags are cleared before FloatingPointError is thrown, so the next
//   calculation starts from a clean state. Underflow and inexact results are silent.
// - C++ leaves the order of the two operands' evaluation unspecified: where both sides of an
//   operator are themselves computed, name the left one first so that the first fault wins.
#include <cmath>
#include <limits>

#include "blend/errors.h"

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "QUOZMAR needs long double to be the x87 80-bit extended type");

namespace blend {

[[noreturn]] void raiseFloatingPointFault(FloatingPointFault fault);

class Checked {
 public:
  constexpr Checked(long double value) : value_(value) {}  // NOLINT: implicit by design
  constexpr long double value() const { return value_; }

  friend Checked operator+(Checked a, Checked b) { return check(a.value_ + b.value_, a, b); }
  friend Checked operator-(Checked a, Checked b) { return check(a.value_ - b.value_, a, b); }
  friend Checked operator*(Checked a, Checked b) { return check(a.value_ * b.value_, a, b); }
  friend Checked operator/(Checked a, Checked b) {
    const long double q = a.value_ / b.value_;
    if (std::isinf(q) && std::isfinite(a.value_) && b.value_ == 0.0L)
      raiseFloatingPointFault(FloatingPointFault::DivisionByZero);
    return check(q, a, b);
  }
  friend bool operator==(Checked a, Checked b) { return a.value_ == b.value_; }
  friend bool operator<=(Checked a, Checked b) { return a.value_ <= b.value_; }
  friend bool operator>=(Checked a, Checked b) { return a.value_ >= b.value_; }

 private:
  static Checked check(long double r, Checked a, Checked b) {
    if (std::isnan(r)) raiseFloatingPointFault(FloatingPointFault::InvalidOperation);
    if (std::isinf(r) && std::isfinite(a.value_) && std::isfinite(b.value_))
      raiseFloatingPointFault(FloatingPointFault::Overflow);
    return Checked(r);
  }

  long double value_;
};

}  // namespace blend
