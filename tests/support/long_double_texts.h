#pragma once
// The number texts with long double at their edges: the tests build values and judge results
// with the x87 unit's long double, which holds the same 80-bit image as the program's type.
#include <string>
#include <string_view>

#include "numbers/number_text.h"
#include "tests/support/long_double_bridge.h"

namespace numbers::viaLongDouble {

inline long double parseNumber(std::string_view text, std::string_view separator) {
  return x87unit::toLongDouble(numbers::parseNumber(text, separator));
}

inline std::string formatOneDecimal(long double value, std::string_view separator) {
  return numbers::formatOneDecimal(x87unit::toExtended(value), separator);
}

inline std::string formatNoDecimals(long double value, std::string_view separator) {
  return numbers::formatNoDecimals(x87unit::toExtended(value), separator);
}

inline std::string formatLitres(long double value, std::string_view separator) {
  return numbers::formatLitres(x87unit::toExtended(value), separator);
}

}  // namespace numbers::viaLongDouble
