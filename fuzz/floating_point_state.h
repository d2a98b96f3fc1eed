#pragma once
// The floating-point unit's settings and sticky flags, read without changing them (fegetenv
// would mask the x87 exceptions as a side effect of fnstenv and load them back).
#include <cstdint>

namespace fuzzcheck {

struct FloatingPointState {
  std::uint16_t x87Control = 0;
  std::uint16_t x87Flags = 0;  // the six exception flags of the status word
  std::uint32_t mxcsr = 0;     // SSE control and flags

  friend bool operator==(const FloatingPointState&, const FloatingPointState&) = default;
};

inline FloatingPointState currentFloatingPointState() {
  FloatingPointState state;
  std::uint16_t status = 0;
  __asm__ __volatile__("fnstcw %0" : "=m"(state.x87Control));
  __asm__ __volatile__("fnstsw %0" : "=m"(status));
  __asm__ __volatile__("stmxcsr %0" : "=m"(state.mxcsr));
  state.x87Flags = static_cast<std::uint16_t>(status & 0x3FU);
  return state;
}

inline void setX87Control(std::uint16_t word) {
  __asm__ __volatile__("fldcw %0" : : "m"(word));
}

// The power-on control word (everything masked, 64-bit precision, round to nearest), and the
// same with invalid operation, division by zero and overflow unmasked: a caller that traps them.
inline constexpr std::uint16_t x87Masked = 0x037F;
inline constexpr std::uint16_t x87Trapping = 0x1332;

}  // namespace fuzzcheck
