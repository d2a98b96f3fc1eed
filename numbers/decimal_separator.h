#pragma once
// The program's one decimal separator, taken from the user's regional settings. Where the
// setting comes from is the shell's business; the rule that turns it into the separator is here.
#include <optional>
#include <string>
#include <string_view>

namespace numbers {

// The rule: a setting of exactly one character is the separator; a longer, empty or missing
// setting gives the full stop.
std::string decimalSeparatorFromSetting(std::optional<std::string_view> setting);

}  // namespace numbers
