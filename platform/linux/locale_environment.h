#pragma once
// Linux keeps the user's regional settings in the locale environment: LC_ALL, else LC_NUMERIC,
// else LANG (the first one set and non-empty). Declared here so that the rule can be tested
// with any environment.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Looks up an environment variable; returns nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The name of the user's numeric locale ("de_DE.UTF-8", "C", ...), empty when none is set.
// Reads the process environment when `lookup` is empty.
std::string numericLocaleName(const EnvironmentLookup& lookup = {});

// The decimal point of a locale name such as "de_DE.UTF-8", "de_CH", "fr" or "C", from the
// toolkit's regional data, so that no locale needs to be generated on the machine. A name
// that is not of the form language[_TERRITORY][.codeset][@modifier], or whose language the
// data does not know, gives the full stop of the C locale.
std::string localeDecimalPoint(std::string_view localeName);

}  // namespace platform
