// parseNumber against the C library's strtold, which rounds every decimal text correctly: for texts
// of up to 19 significant digits with a power of ten within 10^-27..10^27 the reading must be the
// nearest 80-bit value, bit for bit. Beyond that it may be off in the last places only.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "numbers/number_text.h"
#include "tests/support/c_notation.h"
#include "tests/support/long_double_texts.h"

namespace {

// A random number text, written once for parseNumber (in one of the many forms a field may
// hold) and once plainly for strtold.
struct RandomText {
  std::string field;
  std::string plain;
};

class TextGenerator {
 public:
  TextGenerator(unsigned seed, int minPower, int maxPower)
      : random_{seed}, minPower_{minPower}, maxPower_{maxPower} {}

  RandomText next(const std::string& separator) {
    const std::string digits = significantDigits();
    const int leadingZeros = pick(0, 3);
    const std::string allDigits = std::string(static_cast<std::size_t>(leadingZeros), '0') + digits;
    // Where the separator goes: anywhere, ends included, or nowhere.
    const int separatorAt = pick(-1, static_cast<int>(allDigits.size()));
    const std::string integerPart =
        separatorAt < 0 ? allDigits : allDigits.substr(0, static_cast<std::size_t>(separatorAt));
    const std::string fractionPart =
        separatorAt < 0 ? std::string{} : allDigits.substr(static_cast<std::size_t>(separatorAt));
    const int fractionDigits = static_cast<int>(fractionPart.size());
    // The power of ten that scales the digits read as a whole number stays within the range.
    const int power = pick(minPower_, maxPower_);
    const int exponent = power + fractionDigits;

    const std::string sign = choose({"", "", "-", "+"});
    std::string field = std::string(static_cast<std::size_t>(pick(0, 2)), ' ') + sign +
                        integerPart + (separatorAt < 0 ? "" : separator) + fractionPart +
                        exponentText(exponent) +
                        std::string(static_cast<std::size_t>(pick(0, 2)), ' ');
    std::string plain = (sign == "-" ? "-" : "") +
                        std::string(integerPart.empty() ? "0" : integerPart) + "." + fractionPart +
                        "e" + std::to_string(exponent);
    return {std::move(field), std::move(plain)};
  }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>{low, high}(random_); }

  std::string choose(std::initializer_list<const char*> options) {
    return *(options.begin() + pick(0, static_cast<int>(options.size()) - 1));
  }

  // 1 to 19 significant digits; some runs of nines and zeros, where rounding is hardest.
  std::string significantDigits() {
    const int count = pick(1, 19);
    const int style = pick(0, 3);
    std::string digits;
    for (int i = 0; i < count; ++i) {
      char digit = static_cast<char>('0' + pick(0, 9));
      if (style == 1) digit = pick(0, 3) == 0 ? digit : '9';
      if (style == 2) digit = pick(0, 3) == 0 ? digit : '0';
      digits += digit;
    }
    digits.front() = static_cast<char>('1' + pick(0, 8));
    return digits;
  }

  // The exponent in one of its written forms: "e5", "E+05", "e-007"; none when it is 0 or, for
  // "1e" style texts, as "e" without digits.
  std::string exponentText(int exponent) {
    if (exponent == 0) return choose({"", "e", "E+", "e-", "e0", "E-000"});
    const std::string letter = choose({"e", "E"});
    const std::string zeros(static_cast<std::size_t>(pick(0, 1) * pick(1, 3)), '0');
    const std::string magnitude = zeros + std::to_string(std::abs(exponent));
    if (exponent < 0) return letter + "-" + magnitude;
    return letter + choose({"", "+"}) + magnitude;
  }

  std::mt19937 random_;
  int minPower_;
  int maxPower_;
};

bool sameBits(long double a, long double b) {
  return std::memcmp(&a, &b, 10) == 0;
}

// The distance in units in the last place between two finite values of the same sign.
long double ulpsApart(long double a, long double b) {
  if (a == b) return 0.0L;
  const long double ulp = std::nextafter(std::fabs(b), HUGE_VALL) - std::fabs(b);
  return std::fabs(a - b) / ulp;
}

TEST(ParseNumberAgainstStrtold, NearestValueForUpTo19DigitsAndPowersWithin27) {
  constexpr int textsPerSeparator = 60000;
  int mismatches = 0;
  for (const std::string separator : {",", "."}) {
    TextGenerator generator{separator == "," ? 20240501U : 7U, -27, 27};
    for (int i = 0; i < textsPerSeparator; ++i) {
      const RandomText text = generator.next(separator);
      const long double expected = testsupport::strtoldInCNotation(text.plain);
      const long double value = numbers::viaLongDouble::parseNumber(text.field, separator);
      if (!sameBits(value, expected) && ++mismatches <= 10) {
        ADD_FAILURE() << "\"" << text.field << "\" read " << std::hexfloat
                      << static_cast<double>(value) << ", strtold of " << text.plain << " gives "
                      << static_cast<double>(expected);
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// Beyond 10^27 the power of ten itself is rounded, so the reading is two roundings (three far
// below the range) away from the decimal number: not always the nearest value, but never more
// than two units in the last place off, and it must not overflow or underflow early.
TEST(ParseNumberAgainstStrtold, CloseForPowersAcrossTheWholeRange) {
  TextGenerator generator{99U, -4960, 4930};
  long double worst = 0.0L;
  for (int i = 0; i < 20000; ++i) {
    const RandomText text = generator.next(",");
    const long double expected = testsupport::strtoldInCNotation(text.plain);
    if (std::isinf(expected)) {
      EXPECT_THROW(numbers::viaLongDouble::parseNumber(text.field, ","), numbers::ConversionError)
          << text.field;
      continue;
    }
    const long double value = numbers::viaLongDouble::parseNumber(text.field, ",");
    // Denormals have fewer places; compare those on the smallest denormal's scale.
    const long double distance = std::fabs(expected) < 0x1p-16382L
                                     ? std::fabs(value - expected) / 0x1p-16445L
                                     : ulpsApart(value, expected);
    worst = std::max(worst, distance);
    ASSERT_LE(distance, 2.0L) << "\"" << text.field << "\" against " << text.plain;
  }
  RecordProperty("worstUlps", std::to_string(static_cast<double>(worst)));
}

// A power of ten alone is one rounding whatever its size: "1eP" is the nearest value for every
// power in the range, and 10^4933 is beyond it.
TEST(ParseNumberAgainstStrtold, EveryPowerOfTenAloneIsTheNearestValue) {
  for (int power = 0; power <= 4932; ++power) {
    const std::string text = "1e" + std::to_string(power);
    const long double expected = testsupport::strtoldInCNotation(text);
    ASSERT_TRUE(sameBits(numbers::viaLongDouble::parseNumber(text, ","), expected)) << text;
  }
  EXPECT_THROW(numbers::viaLongDouble::parseNumber("1e4933", ","), numbers::ConversionError);
}

}  // namespace
