# The program computes in its own 80-bit extended type, the same on every processor. Where the
# processor has the x87 unit (long double is the x87 80-bit format, as on x86-64 with GCC or
# Clang), the tests hold that type to the unit bit for bit, and use long double as a reference
# of the same format; elsewhere (aarch64) the tests without that reference run, and the
# differential tests compare the results with an x86-64 build line for line.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([=[
#include <limits>
static_assert(std::numeric_limits<long double>::digits == 64, "");
static_assert(std::numeric_limits<long double>::max_exponent == 16384, "");
static_assert(std::numeric_limits<long double>::is_iec559, "");
#if !defined(__x86_64__) && !defined(__i386__)
#error "no x87 unit"
#endif
int main() { return 0; }
]=] QUOZMAR_X87_UNIT)
