// The software extended type against the x87 unit on arbitrary 80-bit operands, any encoding.
//
// Input: one byte that chooses the operation, then two operands of ten bytes each, as an x87
// long double lies in memory (significand, then sign and exponent, little-endian); missing
// bytes are zero.
//   operation byte mod 5: 0 +, 1 −, 2 ×, 3 ÷ (a op b); 4 the first operand's significand, read
//                         as an int64_t, to extended (fild)
// Property: every bit of the result and every exception flag but the denormal operand's are
// the unit's (precision 64 bits, rounding to nearest, every exception masked).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "arithmetic/extended.h"
#include "fuzz/fuzz_check.h"
#include "tests/blend/extended_operands.h"
#include "tests/support/x87_unit.h"

namespace {

using blend::Extended;
using blend::FloatFlags;
using blend::test::comparedFlags;
using blend::test::fromUnit;
using blend::test::toUnit;

constexpr std::size_t operandSize = 10;

Extended operandAt(const std::uint8_t* data, std::size_t size, std::size_t offset) {
  std::uint8_t bytes[operandSize] = {};
  if (offset < size) std::memcpy(bytes, data + offset, std::min(operandSize, size - offset));
  std::uint64_t significand = 0;
  std::uint16_t signExponent = 0;
  std::memcpy(&significand, bytes, 8);
  std::memcpy(&signExponent, bytes + 8, 2);
  return Extended::fromBits(signExponent, significand);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const Extended a = operandAt(data, size, 1);
  const Extended b = operandAt(data, size, 1 + operandSize);
  const std::uint16_t saved = x87unit::controlWord();
  x87unit::setControlWord(x87unit::maskedControlWord);
  FloatFlags flags;
  bool same = false;
  switch (data[0] % 5) {
    case 4: {
      const auto value = static_cast<std::int64_t>(a.significand());
      same = Extended::fromInt64(value).sameBits(fromUnit(x87unit::fromInt64(value)));
      break;
    }
    default: {
      const auto operation = static_cast<x87unit::Operation>(data[0] % 5);
      const Extended ours = blend::test::run(operation, a, b, flags);
      const x87unit::Outcome unit = x87unit::run(operation, toUnit(a), toUnit(b));
      same = ours.sameBits(fromUnit(unit.value)) && flags.bits() == (unit.flags & comparedFlags);
    }
  }
  x87unit::setControlWord(saved);
  fuzzcheck::require(same, "the extended type gives the x87 unit's result and flags", input);
  return 0;
}
