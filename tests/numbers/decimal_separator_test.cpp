// The program's decimal separator: the rule for the setting, where the setting comes from, and
// the regional data behind it.
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "form/decimal_separator.h"

namespace {

using form::decimalSeparatorFromSetting;
using form::localeDecimalPoint;
using form::numericLocaleName;
using form::userDecimalSeparator;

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

using Environment = std::map<std::string, std::string>;

form::EnvironmentLookup lookupIn(const Environment& environment) {
  return [&environment](const char* name) -> const char* {
    const auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
  };
}

TEST(DecimalSeparator, LcAllThenLcNumericThenLang) {
  struct Case {
    Environment environment;
    std::string localeName;
  };
  const Case cases[] = {
      {{{"LC_ALL", "de_DE.UTF-8"}, {"LC_NUMERIC", "en_US.UTF-8"}, {"LANG", "fr_FR.UTF-8"}},
       "de_DE.UTF-8"},
      {{{"LC_NUMERIC", "en_US.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, "en_US.UTF-8"},
      {{{"LANG", "fr_FR.UTF-8"}}, "fr_FR.UTF-8"},
      {{{"LC_ALL", ""}, {"LC_NUMERIC", ""}, {"LANG", "fr_FR.UTF-8"}}, "fr_FR.UTF-8"},
      {{{"LC_ALL", ""}, {"LC_NUMERIC", "de_CH"}, {"LANG", ""}}, "de_CH"},
      {{{"LC_MONETARY", "de_DE"}, {"LC_CTYPE", "de_DE"}, {"LANGUAGE", "de"}}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.localeName);
    EXPECT_EQ(numericLocaleName(lookupIn(c.environment)), c.localeName);
  }
}

TEST(DecimalSeparator, DecimalPointOfALocaleName) {
  struct Case {
    std::string name;
    std::optional<std::string> point;
  };
  const Case cases[] = {
      {"C", "."},
      {"POSIX", "."},
      {"C.UTF-8", "."},
      {"C.utf8", "."},
      {"de_DE.UTF-8", ","},
      {"de_DE", ","},
      {"de", ","},
      {"de_DE@euro", ","},
      {"de_DE.ISO-8859-15@euro", ","},
      {"de_AT.UTF-8", ","},
      {"de_CH.UTF-8", "."},
      {"de_JP", ","},  // a territory the data does not list: the language's own point
      {"en_US.UTF-8", "."},
      {"en_GB", "."},
      {"en_ZA.UTF-8", ","},
      {"fr_FR.UTF-8", ","},
      {"fr_CA", ","},
      {"pt_BR.UTF-8", ","},
      {"es_MX.UTF-8", "."},
      {"es_ES.UTF-8", ","},
      {"ar_EG.UTF-8", "\u066B"},
      {"ast_ES.UTF-8", ","},
      {"es_419", "."},
      {"sr_RS@latin", ","},
      {"xx_YY", std::nullopt},
      {"", std::nullopt},
      {"german", std::nullopt},
      {"de_DEU", std::nullopt},
      {"de-DE", std::nullopt},
      {"_DE", std::nullopt},
      {"de_", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(localeDecimalPoint(c.name), c.point);
  }
}

TEST(DecimalSeparator, TheUsersSeparator) {
  struct Case {
    Environment environment;
    std::string separator;
  };
  const Case cases[] = {
      {{{"LANG", "de_DE.UTF-8"}}, ","},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", "en_US.UTF-8"}}, "."},
      {{{"LC_ALL", "de_CH.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "."},
      {{{"LC_ALL", "ar_EG.UTF-8"}}, "\u066B"},
      {{{"LANG", "C.UTF-8"}}, "."},
      {{{"LANG", "klingon"}}, "."},
      {{{"LC_ALL", "xx_YY.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "."},  // LC_ALL wins, even unknown
      {{}, "."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.separator);
    EXPECT_EQ(userDecimalSeparator(lookupIn(c.environment)), c.separator);
  }
}

// Without a lookup of its own the separator comes from the process environment.
TEST(DecimalSeparator, ReadsTheProcessEnvironmentByDefault) {
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  };
  Saved saved[] = {{"LC_ALL", {}}, {"LC_NUMERIC", {}}, {"LANG", {}}};
  for (Saved& s : saved)
    if (const char* value = std::getenv(s.name)) s.value = value;

  ::setenv("LC_ALL", "", 1);
  ::setenv("LC_NUMERIC", "de_DE.UTF-8", 1);
  EXPECT_EQ(userDecimalSeparator(), ",");
  ::setenv("LC_ALL", "en_US.UTF-8", 1);
  EXPECT_EQ(userDecimalSeparator(), ".");

  for (const Saved& s : saved) {
    if (s.value)
      ::setenv(s.name, s.value->c_str(), 1);
    else
      ::unsetenv(s.name);
  }
}

}  // namespace
