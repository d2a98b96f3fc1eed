// The powers of ten behind every reading, against the C library's correctly rounded strtold:
// each one the 80-bit value nearest to 10^p, over the whole finite range.
#include <gtest/gtest.h>

#include <string>

#include "numbers/power_of_ten.h"
#include "tests/support/c_notation.h"
#include "tests/support/long_double_bridge.h"

namespace {

TEST(PowerOfTen, IsTheNearestValueOverTheWholeRange) {
  for (int power = 0; power <= numbers::largestFinitePowerOfTen; ++power) {
    const long double expected = testsupport::strtoldInCNotation("1e" + std::to_string(power));
    const blend::Extended actual = numbers::nearestPowerOfTen(power);
    ASSERT_TRUE(actual.sameBits(x87unit::toExtended(expected))) << "10^" << power;
  }
}

// Up to 10^27 (5^27 < 2^64) the powers are exact: each is ten times the one before.
TEST(PowerOfTen, IsExactUpToTenToTheTwentySeven) {
  long double exact = 1.0L;
  for (int power = 0; power <= 27; ++power) {
    ASSERT_TRUE(numbers::nearestPowerOfTen(power).sameBits(x87unit::toExtended(exact)))
        << "10^" << power;
    exact *= 10.0L;
  }
}

}  // namespace
