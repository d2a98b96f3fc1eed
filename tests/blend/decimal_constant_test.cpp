// The decimal constants of the calculation are the 80-bit values nearest to their decimals:
// decimal() against the C library's correctly rounded strtold, for the constants the program
// uses and for random decimals of up to 18 digits.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "blend/extended.h"
#include "tests/support/c_notation.h"
#include "tests/support/long_double_bridge.h"

namespace blend {
namespace {

std::string decimalText(std::int64_t digits, int places) {
  return std::to_string(digits) + "e-" + std::to_string(places);
}

void expectNearest(std::int64_t digits, int places) {
  const long double expected = testsupport::strtoldInCNotation(decimalText(digits, places));
  EXPECT_TRUE(decimal(digits, places).sameBits(x87unit::toExtended(expected)))
      << decimalText(digits, places);
}

TEST(DecimalConstant, TheProgramsConstantsAreTheNearestValues) {
  // 99.99, 100.01, 20.8, 79.2, 0.208, 0.792, 0.21, 208.75, 0.006, 0.001
  const struct {
    std::int64_t digits;
    int places;
  } constants[] = {{9999, 2}, {10001, 2}, {208, 1},   {792, 1}, {208, 3},
                   {792, 3},  {21, 2},    {20875, 2}, {6, 3},   {1, 3}};
  for (const auto& c : constants) expectNearest(c.digits, c.places);
}

TEST(DecimalConstant, RandomDecimalsAreTheNearestValues) {
  std::mt19937_64 random{2080U};
  std::uniform_int_distribution<std::int64_t> digits{-999'999'999'999'999'999,
                                                     999'999'999'999'999'999};
  std::uniform_int_distribution<int> places{0, 18};
  for (int i = 0; i < 20000; ++i) expectNearest(digits(random), places(random));
}

}  // namespace
}  // namespace blend
