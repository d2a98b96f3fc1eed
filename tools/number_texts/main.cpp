// number-texts: the number texts of the calculator, one JSON line in, one out, so that builds for
// different systems can be held against each other byte for byte.
//
//   {"parse": "20,8", "separator": ","}   -> {"value": "4003a666666666666666", "fpu": ...}
//                                            or {"error": "'20.8' ist kein ...", "fpu": ...}
//   {"format": "4003a666666666666666"}    -> {"oneDecimal": "20,8", "noDecimals": "21",
//                                             "litres": "21", "fpu": ...}  (separator ",")
//
// Values are the ten bytes of an 80-bit number as hexadecimal digits, most significant first.
// "fpu" is the floating-point environment after the call, which every call must leave as it
// found it: the rounding mode and the pending exception flags ("nearest" alone). Each call
// starts from the default environment with every flag clear.
#include <cfenv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "numbers/number_text.h"
#include "platform/system.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// The memory image of the 80-bit value, most significant byte first: sign and exponent, then
// the significand.
std::string hexOf(blend::Extended value) {
  char text[21];
  std::snprintf(text, sizeof text, "%04x%016llx", static_cast<unsigned>(value.signExponent()),
                static_cast<unsigned long long>(value.significand()));
  return text;
}

blend::Extended valueOf(const std::string& hex) {
  if (hex.size() != 20) throw std::invalid_argument("a value has 20 hexadecimal digits");
  const auto signExponent = static_cast<std::uint16_t>(std::stoul(hex.substr(0, 4), nullptr, 16));
  const std::uint64_t significand = std::stoull(hex.substr(4), nullptr, 16);
  return blend::Extended::fromBits(signExponent, significand);
}

// The C library's view of the floating-point environment, which every processor has: the
// rounding mode and the pending exception flags, named rather than numbered (the numbers differ
// between processors).
void startFromDefaultEnvironment() {
  std::fesetenv(FE_DFL_ENV);
  std::feclearexcept(FE_ALL_EXCEPT);
}

std::string floatingPointState() {
  std::string state = std::fegetround() == FE_TONEAREST ? "nearest" : "directed";
  // WebAssembly has no exception flags, and its C library defines none of the macros: there no
  // flag can be pending, and the state is the rounding mode alone, as it must be everywhere.
#if defined(FE_INVALID) && defined(FE_DIVBYZERO) && defined(FE_OVERFLOW) && \
    defined(FE_UNDERFLOW) && defined(FE_INEXACT)
  const struct {
    int flag;
    const char* name;
  } flags[] = {{FE_INVALID, "invalid"},
               {FE_DIVBYZERO, "divbyzero"},
               {FE_OVERFLOW, "overflow"},
               {FE_UNDERFLOW, "underflow"},
               {FE_INEXACT, "inexact"}};
  for (const auto& f : flags)
    if (std::fetestexcept(f.flag)) state += std::string(" ") + f.name;
#endif
  return state;
}

ordered_json parse(const json& request) {
  const std::string text = request.at("parse").get<std::string>();
  const std::string separator = request.at("separator").get<std::string>();
  ordered_json result;
  startFromDefaultEnvironment();
  try {
    const blend::Extended value = numbers::parseNumber(text, separator);
    result["fpu"] = floatingPointState();
    result["value"] = hexOf(value);
  } catch (const numbers::ConversionError& error) {
    result["fpu"] = floatingPointState();
    result["error"] = error.what();
  }
  return result;
}

ordered_json format(const json& request) {
  const blend::Extended value = valueOf(request.at("format").get<std::string>());
  ordered_json result;
  startFromDefaultEnvironment();
  const std::string oneDecimal = numbers::formatOneDecimal(value, ",");
  const std::string noDecimals = numbers::formatNoDecimals(value, ",");
  const std::string litres = numbers::formatLitres(value, ",");
  result["fpu"] = floatingPointState();
  result["oneDecimal"] = oneDecimal;
  result["noDecimals"] = noDecimals;
  result["litres"] = litres;
  return result;
}

}  // namespace

int main() {
  platform::keepStandardStreamBytes();
  std::string line;
  for (int number = 1; std::getline(std::cin, line); ++number) {
    try {
      const json request = json::parse(line);
      std::cout << (request.contains("parse") ? parse(request) : format(request)).dump() << '\n';
    } catch (const std::exception& error) {
      std::cerr << "number-texts: line " << number << ": " << error.what() << '\n';
      return 1;
    }
  }
  return 0;
}
