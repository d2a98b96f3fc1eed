// Reading field texts: which texts are numbers, what they read as, and the error for the rest.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "numbers/number_text.h"
#include "tests/support/c_notation.h"
#include "tests/support/long_double_texts.h"

namespace {

using numbers::ConversionError;
using numbers::viaLongDouble::parseNumber;

struct Reading {
  std::string text;
  std::string separator;
  std::optional<long double> value;  // nullopt: the text is not a number
};

std::string describe(const Reading& r) {
  return "text \"" + r.text + "\" with separator \"" + r.separator + "\"";
}

std::string messageFor(const std::string& text) {
  return "'" + text + "' ist kein gültiger Gleitkommawert";
}

void expectReading(const Reading& r) {
  SCOPED_TRACE(describe(r));
  if (r.value) {
    EXPECT_EQ(parseNumber(r.text, r.separator), *r.value);
    return;
  }
  try {
    const long double value = parseNumber(r.text, r.separator);
    ADD_FAILURE() << "read as " << static_cast<double>(value);
  } catch (const ConversionError& e) {
    // The message shows the text exactly as the field holds it: blanks, tabs and all. (what()
    // is a C string and ends at a NUL character; text() keeps all of it.)
    const std::string message = messageFor(r.text);
    EXPECT_EQ(std::string_view{e.what()}, std::string_view{message}.substr(0, message.find('\0')));
    EXPECT_EQ(e.text(), r.text);
  }
}

TEST(ParseNumber, FormsOfTheTextWithACommaSeparator) {
  const Reading readings[] = {
      {"200", ",", 0x1.9p+7L},
      {" 200 ", ",", 0x1.9p+7L},
      {"   7", ",", 7.0L},
      {"+5", ",", 5.0L},
      {"-5", ",", -5.0L},
      {"5,", ",", 5.0L},
      {",5", ",", 0.5L},
      {"-,5", ",", -0.5L},
      {",", ",", 0.0L},
      {"-,", ",", 0.0L},
      {"+,", ",", 0.0L},
      {"007,50", ",", 7.5L},
      {"20,8", ",", 20.8L},
      {"1e", ",", 1.0L},
      {"1E+", ",", 1.0L},
      {"1e-", ",", 1.0L},
      {"1,5e2", ",", 150.0L},
      {"1,5E-2", ",", 0.015L},
      {",5e1", ",", 5.0L},
      {"5,e1", ",", 50.0L},
      {"2e+3 ", ",", 2000.0L},
      {"1e00000000000000000005", ",", 1e5L},
      {"0e4999", ",", 0.0L},
      {"-0,000e-4999", ",", 0.0L},
      {"1e-4999", ",", 0.0L},
      {"1e4932", ",", 1e4932L},
      {"1e-4940", ",", 1e-4940L},       // a denormal, not an error
      {"4e-4951", ",", LDBL_TRUE_MIN},  // the smallest denormal
      {"-1e-4951", ",", 0.0L},          // below half of it
  };
  for (const Reading& r : readings) expectReading(r);
}

TEST(ParseNumber, TextsThatAreNotNumbers) {
  const Reading readings[] = {
      {"", ",", std::nullopt},
      {"   ", ",", std::nullopt},
      {"20.8", ",", std::nullopt},
      {"20,8", ".", std::nullopt},
      {"1.000", ",", std::nullopt},
      {"1 000", ",", std::nullopt},
      {"1,000,5", ",", std::nullopt},
      {"5%", ",", std::nullopt},
      {"5 %", ",", std::nullopt},
      {"200 bar", ",", std::nullopt},
      {"\t5", ",", std::nullopt},
      {"5\t", ",", std::nullopt},
      {"5\n", ",", std::nullopt},
      {"+", ",", std::nullopt},
      {"-", ",", std::nullopt},
      {"- 5", ",", std::nullopt},
      {"+-5", ",", std::nullopt},
      {"--5", ",", std::nullopt},
      {"e5", ",", std::nullopt},
      {"-e5", ",", std::nullopt},
      {"1 e5", ",", std::nullopt},
      {"1e 5", ",", std::nullopt},
      {"1e+-5", ",", std::nullopt},
      {"1e5,", ",", std::nullopt},
      {"1e5000", ",", std::nullopt},  // the exponent stops at 500, leaving a "0"
      {"1e-5000", ",", std::nullopt},
      {"1e4999", ",", std::nullopt},  // beyond the range
      {"1,2e4932", ",", std::nullopt},
      {"-1e4933", ",", std::nullopt},
      {"1,1898e4932", ",", std::nullopt},
      {"0x10", ",", std::nullopt},
      {"inf", ",", std::nullopt},
      {"nan", ",", std::nullopt},
      {"abc", ",", std::nullopt},
      {std::string("5\0", 2), ",", std::nullopt},
      {"\xff", ",", std::nullopt},
      // The characters on either side of the digits.
      {"/", ",", std::nullopt},
      {":", ",", std::nullopt},
      {"1/2", ",", std::nullopt},
      {"5:", ",", std::nullopt},
      {",/", ",", std::nullopt},
      {"1,:", ",", std::nullopt},
      {"1e/", ",", std::nullopt},
      {"1e:", ",", std::nullopt},
      {"1e1:", ",", std::nullopt},
  };
  for (const Reading& r : readings) expectReading(r);
}

TEST(ParseNumber, OnlyTheCurrentSeparatorIsAccepted) {
  const std::string arabicSeparator = "\u066B";
  const Reading readings[] = {
      {"20.8", ".", 20.8L},
      {".5", ".", 0.5L},
      {".", ".", 0.0L},
      {"1.5e2", ".", 150.0L},
      {"1,5", ".", std::nullopt},
      {"20" + arabicSeparator + "8", arabicSeparator, 20.8L},
      {arabicSeparator, arabicSeparator, 0.0L},
      {"20,8", arabicSeparator, std::nullopt},
      {"20.8", arabicSeparator, std::nullopt},
      {"20\xd9", arabicSeparator, std::nullopt},  // half of the separator
      // A missing separator matches nothing rather than everything.
      {"", "", std::nullopt},
      {"5", "", 5.0L},
      {"5,5", "", std::nullopt},
  };
  for (const Reading& r : readings) expectReading(r);
}

// The exponent takes digits while its value is below 500: the digit that reaches 500 is the
// last one taken, leading zeros take nothing.
TEST(ParseNumber, ExponentStopsAtFiveHundred) {
  struct Case {
    std::string text;
    std::string sameAs;
  };
  const Case cases[] = {
      {"1e0500", "1e500"},    {"1e00000000499", "1e499"}, {"2e-0000501", "2e-501"},
      {"1E4999", "1e4999"},   {"3e-04999", "3e-4999"},    {"1,5e+0049", "15e48"},
      {"7e00000000000", "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto read = [](const std::string& text) -> std::optional<long double> {
      try {
        return parseNumber(text, ",");
      } catch (const ConversionError&) {
        return std::nullopt;
      }
    };
    EXPECT_EQ(read(c.text), read(c.sameAs));
  }
  for (const std::string text : {"1e5000", "1e05000", "1e-50000", "1e5001", "1e+9999"})
    EXPECT_THROW(parseNumber(text, ","), ConversionError) << text;
}

TEST(ParseNumber, SignOfZeroAndOfTinyValuesFollowsTheText) {
  EXPECT_FALSE(std::signbit(parseNumber("0", ",")));
  EXPECT_TRUE(std::signbit(parseNumber("-0", ",")));
  EXPECT_TRUE(std::signbit(parseNumber("-1e-4999", ",")));
}

// Long digit strings are legal and must not overflow or underflow on the way when the value
// they denote is an ordinary number.
TEST(ParseNumber, LongDigitStringsReadAsTheirValue) {
  struct Case {
    std::string text;
    long double value;
  };
  const Case cases[] = {
      {"1" + std::string(6000, '0') + "e-4990", 1e1010L},
      {"0," + std::string(6000, '0') + "1e4990", 1e-1011L},
      {"0," + std::string(600, '3'), 1.0L / 3.0L},
      {std::string(700, '9') + "e-699", 10.0L},
      {"0," + std::string(10000, '0') + "1e4999", 0.0L},
      {"0," + std::string(100000, '0'), 0.0L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 12) + "... (" + std::to_string(c.text.size()) + " characters)");
    const long double value = parseNumber(c.text, ",");
    if (c.value == 0.0L) {
      EXPECT_EQ(value, 0.0L);
    } else {
      EXPECT_LT(std::fabs(value - c.value), std::fabs(c.value) * 1e-16L);
    }
  }
  EXPECT_THROW(parseNumber(std::string(5000, '9'), ","), ConversionError);
  // Just below the largest value.
  EXPECT_LT(std::fabs(parseNumber("-1,1897e4932", ",") + 1.1897e4932L), 1e4913L);
  EXPECT_THROW(parseNumber("1" + std::string(4932, '0') + ",0e1", ","), ConversionError);
}

// A whole number as the x87 unit reads it digit by digit: value times ten plus digit, each step
// rounded.
long double readByTheUnit(std::string_view digits) {
  long double value = 0.0L;
  for (const char digit : digits) value = value * 10.0L + (digit - '0');
  return value;
}

// `length` digits of `set`, the first of them 1 to 9.
std::string randomDigits(std::mt19937& random, std::size_t length,
                         std::string_view set = "0123456789") {
  std::string digits(length, '0');
  digits[0] = static_cast<char>('1' + random() % 9);
  for (std::size_t i = 1; i < length; ++i) digits[i] = set[random() % set.size()];
  return digits;
}

// Beyond 19 digits each step of "value times ten plus digit" rounds: the reading must round
// where the x87 unit rounds, step for step, whatever the length. Digits that put the running
// value on or near a tie (runs of nines and zeros, a five after them) come often here, and the
// value's last place runs through every width from exact to 2^16000.
TEST(ParseNumber, LongDigitStringsRoundAsTheUnitDoesAtEachDigit) {
  std::mt19937 random{4900};
  const std::string_view digitSets[] = {"0123456789", "09", "059", "5", "9"};
  for (std::size_t round = 0; round < 300; ++round) {
    const std::string_view set = digitSets[round % std::size(digitSets)];
    const std::size_t length = 20 + random() % 4880;
    const std::string digits = randomDigits(random, length, set);
    // A comma somewhere: the whole number is then divided by the power of ten once.
    const std::size_t fraction = round % 2 == 0 ? 0 : random() % length;

    long double expected = readByTheUnit(digits);
    if (fraction > 0) expected /= testsupport::strtoldInCNotation("1e" + std::to_string(fraction));
    std::string text = digits;
    if (fraction > 0) text.insert(length - fraction, 1, ',');

    const long double actual = parseNumber(text, ",");
    ASSERT_EQ(std::memcmp(&actual, &expected, 10), 0)
        << text.substr(0, 30) << "... (" << length << " digits, " << fraction
        << " after the comma)";
  }
}

// The decimal digits of 2^power + offset (|offset| < 2^power).
std::string powerOfTwoPlus(int power, int offset) {
  std::string digits = "1";  // least significant digit first
  for (int i = 0; i < power; ++i) {
    int carry = 0;
    for (char& d : digits) {
      const int twice = (d - '0') * 2 + carry;
      d = static_cast<char>('0' + twice % 10);
      carry = twice / 10;
    }
    if (carry != 0) digits += static_cast<char>('0' + carry);
  }
  // Plus or minus |offset|, one unit at a time.
  for (int step = 0; step < (offset < 0 ? -offset : offset); ++step) {
    for (char& d : digits) {
      if (offset > 0 && d != '9') {
        ++d;
        break;
      }
      if (offset < 0 && d != '0') {
        --d;
        break;
      }
      d = offset > 0 ? '0' : '9';
    }
    if (offset > 0 && digits.back() == '0') digits += '1';
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return {digits.rbegin(), digits.rend()};
}

// Whole numbers of 19 to 22 digits next to a power of two from 2^63 to 2^72: from 20 digits on
// the last step needs more than 64 bits and rounds, up to the power itself for 2^k - 1, which
// carries into the next binade. As the unit rounds, step for step.
TEST(ParseNumber, WholeNumbersBesidePowersOfTwoRoundAsTheUnitDoes) {
  for (int power = 63; power <= 72; ++power) {
    for (int offset = -3; offset <= 3; ++offset) {
      const std::string digits = powerOfTwoPlus(power, offset);
      const long double expected = readByTheUnit(digits);
      SCOPED_TRACE(digits);
      const long double actual = parseNumber(digits, ",");
      EXPECT_EQ(std::memcmp(&actual, &expected, 10), 0) << static_cast<double>(actual);
      EXPECT_EQ(parseNumber("-" + digits, ","), -expected);
    }
  }
  EXPECT_EQ(powerOfTwoPlus(65, -1), "36893488147419103231");
  EXPECT_EQ(parseNumber("36893488147419103231", ","), 0x1p65L);
}

// Far below the range, a whole number is divided by the nearest 10^4096 until the power left
// is within the range, then by that power: each step rounded as the unit rounds it, down into
// the denormals.
TEST(ParseNumber, FarBelowTheRangeDividesInStepsAsTheUnitDoes) {
  std::mt19937 random{4097};
  const long double step = testsupport::strtoldInCNotation("1e4096");
  for (int round = 0; round < 3000; ++round) {
    std::size_t length = 1 + random() % (round % 10 == 0 ? 4899 : 40);
    // 10^-4933 and below, down to where the value is no longer a denormal.
    int divisorPower = 4933 + static_cast<int>(random() % (length + 15));
    // Two steps and none left over, or one step less or more.
    if (round % 100 == 0) {
      length = 4900;
      divisorPower = 4932 + 4096 + round / 100 % 3 - 1;
    }
    const std::string digits = randomDigits(random, length);

    long double expected = readByTheUnit(digits);
    int rest = divisorPower;
    for (; rest > 4932; rest -= 4096) expected /= step;
    expected /= testsupport::strtoldInCNotation("1e" + std::to_string(rest));

    // The comma after the first digit: the exponent (at most 4999) need not carry the power.
    const std::string text = digits.substr(0, 1) + "," + digits.substr(1) + "e" +
                             std::to_string(static_cast<int>(length) - 1 - divisorPower);
    const long double actual = parseNumber(text, ",");
    ASSERT_EQ(std::memcmp(&actual, &expected, 10), 0)
        << text.substr(0, 30) << "... (" << length << " digits) e-" << divisorPower;
  }
}

// Only the first 4,900 significant digits make the whole number, step for step as the unit
// rounds; each digit after them moves the decimal point only, one power of ten applied once.
TEST(ParseNumber, DigitsAfterTheFirst4900MoveTheDecimalPointOnly) {
  std::mt19937 random{4900};
  for (int round = 0; round < 60; ++round) {
    const std::size_t length = 4898 + random() % 5 + (round % 3 == 0 ? random() % 200 : 0);
    const std::string digits = randomDigits(random, length);
    const std::size_t kept = std::min<std::size_t>(length, 4900);
    long double expected = readByTheUnit(std::string_view(digits).substr(0, kept));
    // Read as 0,ddd...e4000: the power applied is 4000 - length + dropped digits.
    const int power = 4000 - static_cast<int>(kept);
    expected /= testsupport::strtoldInCNotation("1e" + std::to_string(-power));
    const long double actual = parseNumber("0," + digits + "e4000", ",");
    ASSERT_EQ(std::memcmp(&actual, &expected, 10), 0) << length << " digits";
  }
}

}  // namespace
