// The 18 significant digits of the texts against the C++ library's to_chars of the same long
// double, which converts the exact binary value and rounds to nearest with ties to even. From
// 10^18 on, formatNoDecimals writes all 18 digits in the scientific form, so the whole string
// and its exponent are compared, over every binary exponent of that range.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "numbers/number_text.h"
#include "tests/support/long_double_bridge.h"

namespace {

// "d,dddE<x>": to_chars' 18 digits without their trailing zeros.
std::string scientificFromToChars(long double value) {
  char text[40] = {};
  const char* end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 17).ptr;
  const std::string written(text, static_cast<std::size_t>(end - text));
  const std::size_t e = written.find('e');
  std::string digits = written.substr(0, 1) + written.substr(2, e - 2);
  digits.erase(digits.find_last_not_of('0') + 1);
  // Appended piece by piece: MinGW's GCC 12 sees a false overlap in "," + digits.substr(1).
  std::string result(1, digits.front());
  if (digits.size() > 1) {
    result += ',';
    result.append(digits, 1);
  }
  result += 'E';
  result += std::to_string(std::stoi(written.substr(e + 1)));
  return result;
}

TEST(FormatToChars, EighteenDigitsMatchOverTheWholeUpperRange) {
  std::mt19937_64 random{1818U};
  constexpr int biasOf1e18 = 16383 + 60;  // 2^60 > 10^18
  std::uniform_int_distribution<int> exponents{biasOf1e18, 0x7FFE};
  for (int i = 0; i < 20000; ++i) {
    // Every other significand ends in a run of zeros, for exact ties among the 18 digits.
    std::uint64_t significand = random() | blend::Extended::integerBit;
    if (i % 2 == 1) significand &= ~std::uint64_t{0} << (random() % 64);
    const auto signExponent = static_cast<std::uint16_t>(exponents(random));
    const blend::Extended value = blend::Extended::fromBits(signExponent, significand);
    ASSERT_EQ(numbers::formatNoDecimals(value, ","),
              scientificFromToChars(x87unit::toLongDouble(value)))
        << std::hex << signExponent << " " << significand;
  }
}

}  // namespace
