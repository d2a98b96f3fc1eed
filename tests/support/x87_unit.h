#pragma once
// The x87 unit itself, as the reference the software extended type is held to: each function
// loads 80-bit operands exactly as they are in memory, runs one instruction, stores the 80-bit
// result and reads the exception flags the instruction set. Inline assembly, so that the
// compiler can neither fold the operation nor move it to the SSE unit.
#include <cstdint>
#include <cstring>

#include "tests/support/x87_format.h"

namespace x87unit {

namespace detail {
struct alignas(16) Image {
  unsigned char bytes[16] = {};
};

inline Image image(Bits b) {
  Image i;
  std::memcpy(i.bytes, &b.significand, 8);
  std::memcpy(i.bytes + 8, &b.signExponent, 2);
  return i;
}

inline Bits bits(const Image& i) {
  Bits b;
  std::memcpy(&b.significand, i.bytes, 8);
  std::memcpy(&b.signExponent, i.bytes + 8, 2);
  return b;
}

constexpr std::uint16_t exceptionFlags = 0x3F;
}  // namespace detail

// a (op) b with a in st(0) and b in st(1); the flags are cleared first.
inline Outcome run(Operation operation, Bits a, Bits b) {
  const detail::Image left = detail::image(a), right = detail::image(b);
  detail::Image result;
  std::uint16_t status = 0;
#define QUOZMAR_X87_BINARY(instruction)    \
  __asm__ __volatile__(                    \
      "fnclex\n\t"                         \
      "fldt %[b]\n\t"                      \
      "fldt %[a]\n\t" instruction          \
      " %%st(1), %%st\n\t"                 \
      "fstpt %[r]\n\t"                     \
      "fstp %%st(0)\n\t"                   \
      "fnstsw %[s]"                        \
      : [r] "=m"(result), [s] "=m"(status) \
      : [a] "m"(left), [b] "m"(right)      \
      : "st", "st(1)")
  switch (operation) {
    case Operation::add:
      QUOZMAR_X87_BINARY("fadd");
      break;
    case Operation::subtract:
      QUOZMAR_X87_BINARY("fsub");
      break;
    case Operation::multiply:
      QUOZMAR_X87_BINARY("fmul");
      break;
    case Operation::divide:
      QUOZMAR_X87_BINARY("fdiv");
      break;
  }
#undef QUOZMAR_X87_BINARY
  return {detail::bits(result), static_cast<std::uint16_t>(status & detail::exceptionFlags)};
}

// fild: an int64_t loaded exactly.
inline Bits fromInt64(std::int64_t value) {
  detail::Image result;
  __asm__ __volatile__(
      "fildll %[v]\n\t"
      "fstpt %[r]"
      : [r] "=m"(result)
      : [v] "m"(value)
      : "st");
  return detail::bits(result);
}

inline std::uint16_t controlWord() {
  std::uint16_t word = 0;
  __asm__ __volatile__("fnstcw %0" : "=m"(word));
  return word;
}

inline void setControlWord(std::uint16_t word) {
  __asm__ __volatile__("fldcw %0" : : "m"(word));
}

// The six exception flags pending in the status word.
inline std::uint16_t pendingFlags() {
  std::uint16_t status = 0;
  __asm__ __volatile__("fnstsw %0" : "=m"(status));
  return static_cast<std::uint16_t>(status & detail::exceptionFlags);
}

// Precision 64 bits, rounding to nearest, every exception masked: what the software type does.
inline constexpr std::uint16_t maskedControlWord = 0x037F;

}  // namespace x87unit
