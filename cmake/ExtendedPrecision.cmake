# Every figure of the calculator is defined in the x87 80-bit extended format (64-bit
# significand, 15-bit exponent). Refuse to build where long double is anything else, rather
# than produce a calculator whose results cross the mixture bounds differently.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([=[
#include <limits>
static_assert(std::numeric_limits<long double>::digits == 64, "");
static_assert(std::numeric_limits<long double>::max_exponent == 16384, "");
static_assert(std::numeric_limits<long double>::is_iec559, "");
int main() { return 0; }
]=] QUOZMAR_HAS_X87_EXTENDED)
if(NOT QUOZMAR_HAS_X87_EXTENDED)
  message(FATAL_ERROR
    "QUOZMAR needs long double to be the x87 80-bit extended type (64-bit significand, "
    "15-bit exponent), as on x86-64 with GCC or Clang. This compiler/platform "
    "(${CMAKE_SYSTEM_PROCESSOR}, ${CMAKE_CXX_COMPILER_ID}) has a different long double, "
    "which would change the calculated fill plans.")
endif()
