#pragma once
// The program's one decimal separator, taken from the user's regional settings.
//
// On Linux the regional settings are the locale environment: LC_ALL, else LC_NUMERIC, else LANG
// (the first one set and non-empty). The locale's decimal point comes from built-in regional
// data, so no locale needs to be generated on the machine.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace form {

// The rule: a setting of exactly one character is the separator; a longer, empty or missing
// setting gives the full stop.
std::string decimalSeparatorFromSetting(std::optional<std::string_view> setting);

// Looks up an environment variable; returns nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The name of the user's numeric locale ("de_DE.UTF-8", "C", ...), empty when none is set.
std::string numericLocaleName(const EnvironmentLookup& lookup);

// The decimal point of a locale name such as "de_DE.UTF-8", "de_CH", "fr" or "C"; nullopt when
// the name is not a locale the regional data knows.
std::optional<std::string> localeDecimalPoint(std::string_view localeName);

// The separator of the user's regional settings, read from `lookup` (the process environment
// by default).
std::string userDecimalSeparator(const EnvironmentLookup& lookup = {});

}  // namespace form
