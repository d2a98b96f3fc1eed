#pragma once
// Built-in regional data: the decimal point of a language as written in a territory. Built in so
// that the separator does not depend on which locales happen to be generated on the machine.
#include <optional>
#include <string_view>

namespace form {

// `language` is a lower-case ISO 639 code ("de", "ast"), `territory` an upper-case ISO 3166 code
// or UN M.49 area number ("CH", "419"), or empty. A territory the data does not list for the
// language gives the language's main decimal point (as "de_JP" reads like "de"); an unknown
// language gives nullopt. The point is UTF-8 and may take more than one byte ("٫").
std::optional<std::string_view> regionalDecimalPoint(std::string_view language,
                                                     std::string_view territory);

}  // namespace form
