/*
 * Builds the copied text of a message box in one string, from top to bottom.
 */
#include "form/stop_box_text.h"

namespace form {

std::string stopBoxCopyText(std::string_view caption, std::string_view message,
                            std::span<const std::string> buttons) {
  constexpr std::string_view rule = "---------------------------\n";
  std::string copied;
  copied.append(rule).append(caption).append("\n").append(rule).append(message).append("\n");
  copied.append(rule);
  // The blanks follow the last button too, so a lone "OK" still ends in three.
  for (const std::string& button : buttons) copied.append(button).append("   ");
  copied.append("\n").append(rule);
  return copied;
}

}  // namespace form
