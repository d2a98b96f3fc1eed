#pragma once
// The texts of the error box that reports an error which ended a command, the same everywhere:
// its message, its one button, and what Ctrl+C copies from it (caption, message and buttons as a
// Windows message box copies them, on every system and in the browser).
#include <span>
#include <string>
#include <string_view>

namespace form {

// The error's message, with a full stop appended when its last character has a greater
// character code than the full stop (letters, digits, umlauts, the colon). A message that is
// empty or ends in a full stop, a blank, "!", a quotation mark, a parenthesis, a comma or a
// hyphen is returned unchanged. `message` is UTF-8; a multi-byte character at its end counts
// as a high code.
std::string errorBoxText(std::string_view message);

// The caption of the error box's one button.
inline constexpr std::string_view errorBoxButton = "OK";

// "---------------------------\n" rules around the caption and the message, then each button's
// caption followed by three blanks, and a closing rule. UTF-8 in, UTF-8 out.
std::string errorBoxCopyText(std::string_view caption, std::string_view message,
                             std::span<const std::string> buttons);

}  // namespace form
