#pragma once
// The C library's own number conversions as references, in C notation (the full stop as decimal
// point) whatever the process locale says, on every system. glibc and MinGW-w64 both convert
// long double exactly here; their locale objects (strtold_l, uselocale) are not common to both,
// so the decimal point is exchanged for the current locale's own instead.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace testsupport {

inline std::string localeDecimalPoint() {
  return std::localeconv()->decimal_point;
}

// Replaces the first `from` in `text` by `to`.
inline std::string exchanged(std::string text, const std::string& from, const std::string& to) {
  if (const std::size_t at = text.find(from); at != std::string::npos)
    text.replace(at, from.size(), to);
  return text;
}

// strtold of a text in C notation, correctly rounded.
inline long double strtoldInCNotation(const std::string& text) {
  return std::strtold(exchanged(text, ".", localeDecimalPoint()).c_str(), nullptr);
}

// snprintf of one long double with `format` ("%.4Le"), written in C notation.
inline std::string printfInCNotation(const char* format, long double value) {
  char text[128];
  std::snprintf(text, sizeof text, format, value);
  return exchanged(text, localeDecimalPoint(), ".");
}

}  // namespace testsupport
