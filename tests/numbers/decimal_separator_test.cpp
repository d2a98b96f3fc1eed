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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting.value_or("(none)"));
    const std::optional<std::string_view> setting =
        c.setting ? std::optional<std::string_view>{*c.setting} : std::nullopt;
    EXPECT_EQ(decimalSeparatorFromSetting(setting), c.separator);
  }
}

}  // namespace
