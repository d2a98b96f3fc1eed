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

std::string errorBoxCopyText(std::string_view caption, std::string_view message,
                             std::span<const std::string> buttons) {
  constexpr std::string_view rule = "---------------------------\n";
  std::string copied;
  copied.append(rule).append(caption).append("\n").append(rule).append(message).append("\n");
  copied.append(rule);
  for (const std::string& button : buttons) copied.append(button).append("   ");
  copied.append("\n").append(rule);
  return copied;
}

}  // namespace form
