#include "form/decimal_separator.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "form/locale_decimal_points.h"

namespace form {
namespace {

constexpr std::string_view fullStop = ".";

bool isContinuationByte(unsigned char byte) {
  return (byte & 0xC0U) == 0x80U;
}

// The length of the UTF-8 sequence that `lead` starts; 0 for a byte that cannot start one
// (a continuation byte, an overlong two-byte lead, or a lead beyond U+10FFFF).
std::size_t utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80U) return 1;
  if (lead >= 0xC2U && lead <= 0xDFU) return 2;
  if (lead >= 0xE0U && lead <= 0xEFU) return 3;
  if (lead >= 0xF0U && lead <= 0xF4U) return 4;
  return 0;
}

// Whether `text` is exactly one character, as one well-formed UTF-8 sequence.
bool isOneCharacter(std::string_view text) {
  if (text.empty()) return false;
  const std::size_t length = utf8SequenceLength(static_cast<unsigned char>(text.front()));
  if (length == 0 || length != text.size()) return false;
  return std::all_of(text.begin() + 1, text.end(),
                     [](char c) { return isContinuationByte(static_cast<unsigned char>(c)); });
}

bool isAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

char toLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
char toUpper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// A language code has two or three letters; a territory is two letters or a three-digit area.
bool isLanguageCode(std::string_view code) {
  return (code.size() == 2 || code.size() == 3) && std::ranges::all_of(code, isAsciiLetter);
}
bool isTerritoryCode(std::string_view code) {
  return (code.size() == 2 && std::ranges::all_of(code, isAsciiLetter)) ||
         (code.size() == 3 && std::ranges::all_of(code, isAsciiDigit));
}

// Cuts `text` at the first `mark`, keeping what comes before it.
std::string_view before(std::string_view text, char mark) {
  return text.substr(0, text.find(mark));
}

const char* processEnvironment(const char* name) {
  return std::getenv(name);
}

}  // namespace

std::string decimalSeparatorFromSetting(std::optional<std::string_view> setting) {
  if (setting && isOneCharacter(*setting)) return std::string{*setting};
  return std::string{fullStop};
}

std::string numericLocaleName(const EnvironmentLookup& lookup) {
  const EnvironmentLookup& get = lookup ? lookup : EnvironmentLookup{processEnvironment};
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = get(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

// A locale name reads "language[_TERRITORY][.codeset][@modifier]". Neither the codeset nor the
// modifier changes the decimal point the regional data gives.
std::optional<std::string> localeDecimalPoint(std::string_view localeName) {
  const std::string_view name = before(before(localeName, '@'), '.');
  if (name == "C" || name == "POSIX") return std::string{fullStop};

  const std::size_t underscore = name.find('_');
  const std::string_view languagePart = name.substr(0, underscore);
  const std::string_view territoryPart =
      underscore == std::string_view::npos ? std::string_view{} : name.substr(underscore + 1);
  if (!isLanguageCode(languagePart)) return std::nullopt;
  if (underscore != std::string_view::npos && !isTerritoryCode(territoryPart)) return std::nullopt;

  std::string language;
  std::ranges::transform(languagePart, std::back_inserter(language), toLower);
  std::string territory;
  std::ranges::transform(territoryPart, std::back_inserter(territory), toUpper);
  const auto point = regionalDecimalPoint(language, territory);
  if (!point) return std::nullopt;
  return std::string{*point};
}

std::string userDecimalSeparator(const EnvironmentLookup& lookup) {
  const std::optional<std::string> point = localeDecimalPoint(numericLocaleName(lookup));
  if (!point) return decimalSeparatorFromSetting(std::nullopt);
  return decimalSeparatorFromSetting(*point);
}

}  // namespace form
