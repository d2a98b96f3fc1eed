// number-texts: the number texts of the calculator, one JSON line in, one out, so that builds for
// different systems can be held against each other byte for byte.
//
//   {"parse": "20,8", "separator": ","}   -> {"value": "4003a666666666666666", "fpu": ...}
//                                            or {"error": "'20.8' ist kein ...", "fpu": ...}
//   {"format": "4003a666666666666666"}    -> {"oneDecimal": "20,8", "noDecimals": "21",
//                                             "litres": "21", "fpu": ...}  (separator ",")
//
// Values are the ten bytes of an 80-bit number as hexadecimal digits, most significant first.
// "fpu" is the state of both floating-point units after the call, which every call must leave
// as it found it: x87 control word, x87 status word, MXCSR. Each call starts from the
// program's settings with every flag clear.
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

constexpr unsigned short programControlWord = 0x037F;

std::string hexOf(long double value) {
  unsigned char bytes[10];
  std::memcpy(bytes, &value, sizeof bytes);
  std::string text;
  char pair[3];
  for (int i = 9; i >= 0; --i) {
    std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
    text += pair;
  }
  return text;
}

long double valueOf(const std::string& hex) {
  if (hex.size() != 20) throw std::invalid_argument("a value has 20 hexadecimal digits");
  unsigned char bytes[sizeof(long double)] = {};
  for (int i = 0; i < 10; ++i)
    bytes[9 - i] = static_cast<unsigned char>(
        std::stoul(hex.substr(2 * static_cast<std::size_t>(i), 2), nullptr, 16));
  long double value = 0.0L;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

void startFromProgramSettings() {
  std::fesetenv(FE_DFL_ENV);
  platform::setX87ControlWord(programControlWord);
  std::feclearexcept(FE_ALL_EXCEPT);
}

std::string floatingPointState() {
  char text[40];
  std::snprintf(text, sizeof text, "%04x %04x %08x", platform::x87ControlWord(),
                platform::x87StatusWord() & 0x3F, platform::sseControlStatus());
  return text;
}

ordered_json parse(const json& request) {
  const std::string text = request.at("parse").get<std::string>();
  const std::string separator = request.at("separator").get<std::string>();
  ordered_json result;
  startFromProgramSettings();
  try {
    const long double value = numbers::parseNumber(text, separator);
    result["fpu"] = floatingPointState();
    result["value"] = hexOf(value);
  } catch (const numbers::ConversionError& error) {
    result["fpu"] = floatingPointState();
    result["error"] = error.what();
  }
  return result;
}

ordered_json format(const json& request) {
  const long double value = valueOf(request.at("format").get<std::string>());
  ordered_json result;
  startFromProgramSettings();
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
