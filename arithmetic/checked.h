#pragma once
// Checked: an 80-bit extended value whose every arithmetic operation is tested for the faults
// that end a calculation (invalid operation, division by zero, overflow).
//
// Contract
// - Each operation is one operation of the software extended type (arithmetic/extended.h): one
//   rounding to the 64-bit significand, to nearest with ties to even, on every processor and
//   whatever the floating-point unit's settings.
// - The fault is judged from the flags that operation raised: invalid is an invalid operation
//   (and so is a NaN result, which a quiet NaN operand passes on without raising invalid),
//   division by zero a division by zero, overflow an overflow. Underflow and inexact results
//   are silent.
// - C++ leaves the order of the two operands' evaluation unspecified: where both sides of an
//   operator are themselves computed, name the left one first so that the first fault wins.
#include "arithmetic/extended.h"
#include "arithmetic/faults.h"

namespace blend {

[[noreturn]] void raiseFloatingPointFault(FloatingPointFault fault);

class Checked {
 public:
  constexpr Checked(Extended value) : value_(value) {}  // NOLINT: implicit by design
  constexpr Extended value() const { return value_; }

  friend Checked operator+(Checked a, Checked b) { return check(Extended::add, a, b); }
  friend Checked operator-(Checked a, Checked b) { return check(Extended::subtract, a, b); }
  friend Checked operator*(Checked a, Checked b) { return check(Extended::multiply, a, b); }
  friend Checked operator/(Checked a, Checked b) { return check(Extended::divide, a, b); }
  friend bool operator==(Checked a, Checked b) { return a.value_ == b.value_; }
  friend bool operator<=(Checked a, Checked b) { return a.value_ <= b.value_; }
  friend bool operator>=(Checked a, Checked b) { return a.value_ >= b.value_; }

 private:
  static Checked check(Extended (*operation)(Extended, Extended, FloatFlags&), Checked a,
                       Checked b) {
    FloatFlags flags;
    const Extended result = operation(a.value_, b.value_, flags);
    if (flags.has(FloatFlags::invalid) || result.isNaN())
      raiseFloatingPointFault(FloatingPointFault::InvalidOperation);
    if (flags.has(FloatFlags::divisionByZero))
      raiseFloatingPointFault(FloatingPointFault::DivisionByZero);
    if (flags.has(FloatFlags::overflow)) raiseFloatingPointFault(FloatingPointFault::Overflow);
    return result;
  }

  Extended value_;
};

}  // namespace blend
