#pragma once
// The settings of the x87 floating-point unit that every calculation of the program runs with.

namespace app {

// 64-bit significand, rounding to nearest with ties to even, every exception masked.
//
// The calculation finds invalid operations, divisions by zero and overflows by their results
// (blend::Checked) and raises its own error at the faulting operation. A trapping control
// word (invalid, zero-divide and overflow unmasked) would instead deliver SIGFPE from wherever
// the fault happens, the toolkit and the C library included, and a signal cannot be turned
// into an error that ends just the running command. So all six exceptions stay masked, which
// also keeps underflow, denormal operands and inexact results silent as they must be.
inline constexpr unsigned short floatingPointControlWord = 0x037F;

// Resets the floating-point unit to these settings and clears every pending exception flag
// (of the x87 unit and of SSE). Called first thing at start-up.
void applyFloatingPointSettings();

// The control word in force on this thread.
unsigned short currentFloatingPointControlWord();

}  // namespace app
