// Reading a text must leave the caller's floating-point state exactly as it was and must not
// depend on it: the shell runs with overflow, division by zero and invalid operation trapping,
// and any fault raised while reading would end the program instead of showing the message.
#include <xmmintrin.h>

#include <array>
#include <cfenv>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "numbers/number_text.h"
#include "tests/support/long_double_texts.h"
#include "tests/support/x87_unit.h"

namespace {

using Bits = std::array<unsigned char, 10>;

Bits bitsOf(long double value) {
  Bits bits{};
  std::memcpy(bits.data(), &value, bits.size());
  return bits;
}

// Texts whose reading overflows, underflows to a denormal or to zero, or rounds.
const std::vector<std::string>& texts() {
  static const std::vector<std::string> all = {"1e4999",
                                               "-1,2e4932",
                                               "1e-4940",
                                               "1e-4999",
                                               "0,1",
                                               "20,8",
                                               "123456789,123456789",
                                               "0e4999",
                                               "1e4932",
                                               "abc",
                                               "1" + std::string(6000, '0') + "e-4990",
                                               "1,5e-27",
                                               "3e27"};
  return all;
}

// A text short enough for a failure message.
std::string shown(const std::string& text) {
  return text.size() <= 24 ? text : text.substr(0, 12) + "...(" + std::to_string(text.size()) + ")";
}

// The reading as comparable bits, or the mark that the text failed.
struct Outcome {
  bool failed = false;
  Bits bits{};
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

Outcome readQuietly(const std::string& text) {
  try {
    return {false, bitsOf(numbers::viaLongDouble::parseNumber(text, ","))};
  } catch (const numbers::ConversionError&) {
    return {true, {}};
  }
}

class ParseNumberEnvironment : public ::testing::Test {
 protected:
  void SetUp() override { std::fegetenv(&saved_); }
  void TearDown() override { std::fesetenv(&saved_); }

 private:
  std::fenv_t saved_{};
};

TEST_F(ParseNumberEnvironment, ClearFlagsStayClear) {
  for (const std::string& text : texts()) {
    std::feclearexcept(FE_ALL_EXCEPT);
    readQuietly(text);
    const int raised = std::fetestexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(raised, 0) << shown(text);
  }
}

TEST_F(ParseNumberEnvironment, RaisedFlagsStayRaised) {
  for (const int before : {FE_ALL_EXCEPT, FE_INEXACT, FE_OVERFLOW | FE_INVALID}) {
    for (const std::string& text : texts()) {
      std::feclearexcept(FE_ALL_EXCEPT);
      std::feraiseexcept(before);
      readQuietly(text);
      const int after = std::fetestexcept(FE_ALL_EXCEPT);
      EXPECT_EQ(after, before) << shown(text);
    }
  }
}

// Under every control word the caller may have (the shell's own with three traps, a double
// precision, directed rounding) a text reads as under the default, the control word and the
// SSE settings come back unchanged, and no trap fires.
TEST_F(ParseNumberEnvironment, CallerSettingsNeitherChangeNorMatter) {
  std::vector<Outcome> expected;
  for (const std::string& text : texts()) expected.push_back(readQuietly(text));

  constexpr unsigned short shellWord = 0x1332;
  constexpr unsigned short doublePrecision = 0x027F;
  constexpr unsigned short towardZero = 0x0F7F;
  constexpr unsigned short upward = 0x0B7F;
  for (const unsigned short word : {shellWord, doublePrecision, towardZero, upward}) {
    for (std::size_t i = 0; i < texts().size(); ++i) {
      std::fesetenv(FE_DFL_ENV);
      std::fesetround(word == upward ? FE_UPWARD : FE_TONEAREST);  // the SSE unit too
      x87unit::setControlWord(word);
      // As the unit holds it: a reserved bit reads as one.
      const unsigned short wordBefore = x87unit::controlWord();
      const unsigned int sseBefore = _mm_getcsr();

      const Outcome outcome = readQuietly(texts()[i]);

      const unsigned short wordAfter = x87unit::controlWord();
      const unsigned int sseAfter = _mm_getcsr();
      std::fesetenv(FE_DFL_ENV);

      SCOPED_TRACE("control word " + std::to_string(word) + ", text " + shown(texts()[i]));
      EXPECT_EQ(wordAfter, wordBefore);
      EXPECT_EQ(sseAfter, sseBefore);
      EXPECT_TRUE(outcome == expected[i]);
    }
  }
}

}  // namespace
