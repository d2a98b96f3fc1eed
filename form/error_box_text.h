#pragma once
// The text of the error box that reports an error which ended a command.
#include <string>
#include <string_view>

namespace form {

// The error's message, with a full stop appended when its last character has a greater
// character code than the full stop (letters, digits, umlauts, the colon). A message that is
// empty or ends in a full stop, a blank, "!", a quotation mark, a parenthesis, a comma or a
// hyphen is returned unchanged. `message` is UTF-8; a multi-byte character at its end counts
// as a high code.
std::string errorBoxText(std::string_view message);

}  // namespace form
