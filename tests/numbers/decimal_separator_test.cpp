// The program's decimal separator: the rule that turns a regional setting into it.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "numbers/decimal_separator.h"

namespace {

using numbers::decimalSeparatorFromSetting;

TEST(DecimalSeparator, ASettingOfOneCharacterIsTheSeparator) {
  struct Case {
    std::optional<std::string> setting;
    std::string separator;
  };
  const Case cases[] = {
      {",", ","},
      {".", "."},
      {"'", "'"},
      {"\u066B", "\u066B"},          // one character, two bytes
      {"\U0001D7CE", "\U0001D7CE"},  // one character, four bytes
      {std::nullopt, "."},
      {"", "."},
      {"ab", "."},
      {",,", "."},
      {"\u066B,", "."},
      {"\xd9", "."},      // a cut-off character
      {"\x80", "."},      // a continuation byte alone
      {"\xc0\xae", "."},  // an overlong full stop
      {"\xd9\x2c", "."},  // a lead byte followed by no continuation
      // The boundaries of each sequence length, and the three-byte length at all.
      {"\x7f", "\x7f"},
      {"\xc2\x80", "\xc2\x80"},                  // U+0080, the first two-byte character
      {"\xdf\xbf", "\xdf\xbf"},                  // U+07FF, the last
      {"\u00b7", "\u00b7"},                      // a middle dot
      {"\xe0\xa0\x80", "\xe0\xa0\x80"},          // U+0800, the first three-byte character
      {"\u2396", "\u2396"},                      // a decimal separator key symbol
      {"\xef\xbf\xbd", "\xef\xbf\xbd"},          // U+FFFD, near the last
      {"\xf0\x90\x80\x80", "\xf0\x90\x80\x80"},  // U+10000, the first four-byte character
      {"\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},  // U+10FFFF, the last character
      {"\xc1\xbf", "."},                         // an overlong U+007F
      {"\xe0\x80\x80", "."},                     // an overlong NUL in three bytes
      {"\xe0\x9f\xbf", "."},                     // an overlong U+07FF
      {"\xf0\x80\x80\x80", "."},                 // an overlong NUL in four bytes
      {"\xf0\x8f\xbf\xbf", "."},                 // an overlong U+FFFF
      {"\xed\xa0\x80", "."},                     // a surrogate, U+D800
      {"\xed\xbf\xbf", "."},                     // a surrogate, U+DFFF
      {"\xed\x9f\xbf", "\xed\x9f\xbf"},          // U+D7FF, below the surrogates
      {"\xee\x80\x80", "\xee\x80\x80"},          // U+E000, above them
      {"\xf4\x90\x80\x80", "."},                 // beyond U+10FFFF
      {"\xf5\x80\x80\x80", "."},                 // a lead byte beyond U+10FFFF
      {"\xff", "."},
      {"\xe2\x8e", "."},          // a cut-off three-byte character
      {"\xe2\x8e\x96\x80", "."},  // a three-byte lead with four bytes
      {"\xf0\x90\x80", "."},      // a cut-off four-byte character
      {"\xe2\x2c\x96", "."},      // a continuation missing in the middle
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting.value_or("(none)"));
    const std::optional<std::string_view> setting =
        c.setting ? std::optional<std::string_view>{*c.setting} : std::nullopt;
    EXPECT_EQ(decimalSeparatorFromSetting(setting), c.separator);
  }
}

}  // namespace
