#include "form/error_box_text.h"

namespace form {

std::string errorBoxText(std::string_view message) {
  std::string text(message);
  // Every byte of a multi-byte UTF-8 sequence is 0x80 or above, so testing the last byte as an
  // unsigned code gives the same answer as testing the last character.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
    text += '.';
  return text;
}

}  // namespace form
