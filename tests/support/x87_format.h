#pragma once
// The x87 80-bit format as the unit stores it in memory, and the operations the tests hold the
// extended type to: plain data, the same on every processor (x87_unit.h runs them on the unit).
#include <cstdint>

namespace x87unit {

// The memory image of an x87 long double: significand, then sign and exponent.
struct Bits {
  std::uint64_t significand = 0;
  std::uint16_t signExponent = 0;

  friend bool operator==(const Bits&, const Bits&) = default;
};

struct Outcome {
  Bits value;
  std::uint16_t flags = 0;  // the six exception flags of the status word
};

enum class Operation { add, subtract, multiply, divide };

}  // namespace x87unit
