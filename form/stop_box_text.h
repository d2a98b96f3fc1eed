#pragma once
// The texts of the error box that are the same everywhere: its one button, and what Ctrl+C
// copies from it (caption, message and buttons as a Windows message box copies them, on every
// system and in the browser).
#include <span>
#include <string>
#include <string_view>

namespace form {

// The caption of the error box's one button.
inline constexpr std::string_view stopBoxButton = "OK";

// "---------------------------\n" rules around the caption and the message, then each button's
// caption followed by three blanks, and a closing rule. UTF-8 in, UTF-8 out.
std::string stopBoxCopyText(std::string_view caption, std::string_view message,
                            std::span<const std::string> buttons);

}  // namespace form
