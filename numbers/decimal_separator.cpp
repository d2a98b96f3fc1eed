#include "numbers/decimal_separator.h"

#include <algorithm>

namespace numbers {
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

// Whether the second byte of `sequence`, a continuation byte, may follow its lead. After four
// leads, each of three or four bytes, only part of the continuation range may: the rest makes an
// overlong form of a shorter sequence (E0, F0), a UTF-16 surrogate (ED) or a code point beyond
// U+10FFFF (F4), none of them a character.
bool secondByteFitsLead(std::string_view sequence) {
  const auto second = [&] { return static_cast<unsigned char>(sequence[1]); };
  switch (static_cast<unsigned char>(sequence.front())) {
    case 0xE0U:
      return second() >= 0xA0U;
    case 0xEDU:
      return second() < 0xA0U;
    case 0xF0U:
      return second() >= 0x90U;
    case 0xF4U:
      return second() < 0x90U;
    default:
      return true;
  }
}

// Whether `text` is exactly one character, as one well-formed UTF-8 sequence.
bool isOneCharacter(std::string_view text) {
  if (text.empty()) return false;
  const std::size_t length = utf8SequenceLength(static_cast<unsigned char>(text.front()));
  if (length == 0 || length != text.size()) return false;
  return secondByteFitsLead(text) && std::all_of(text.begin() + 1, text.end(), [](char c) {
           return isContinuationByte(static_cast<unsigned char>(c));
         });
}

}  // namespace

std::string decimalSeparatorFromSetting(std::optional<std::string_view> setting) {
  if (setting && isOneCharacter(*setting)) return std::string{*setting};
  return std::string{fullStop};
}

}  // namespace numbers
