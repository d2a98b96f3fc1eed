#pragma once
// Number texts: reading a field's text as an 80-bit number and writing numbers as texts, with
// the program's one decimal separator. No thousands separator anywhere; independent of the C
// and C++ locales of the process.
#include <string>
#include <string_view>

#include "arithmetic/extended.h"
#include "arithmetic/faults.h"

namespace numbers {

// A text that is not a number. Message "'%s' ist kein gültiger Gleitkommawert" with the text
// inserted exactly as read (nothing trimmed).
class ConversionError : public blend::Error {
 public:
  explicit ConversionError(std::string_view text);
  const std::string& text() const noexcept { return text_; }

 private:
  std::string text_;
};

// Reads `text` with `separator` (one character, UTF-8) as the decimal separator.
// Accepts: blanks, optional sign, digits, optional separator and digits (at least one digit or
// the separator), optional exponent (E/e, sign, digits), blanks. Texts of at most 19
// significant digits with a power of ten within 10^-27..10^27 give the nearest extended value.
// Other texts may be off in the last place: a power beyond 10^27 costs a rounding of its own,
// and every significant digit after the 19th one more (20 digits: up to 3 units, 100: about
// 15). Fails with ConversionError, also for a value beyond the extended range; a value below
// it reads as 0 or a denormal. Computed in the software extended type: never raises a
// floating-point error and leaves the floating-point environment as it found it.
blend::Extended parseNumber(std::string_view text, std::string_view separator);

// "%.1f", "%.0f" and the litres text (precision 5, no decimals), by the 18-digit procedure:
// half away from zero on the 18 significant digits, never "-0". Never fail. The value is meant
// to be finite (the arithmetic turns every overflow and invalid operation into an error
// first); should one not be, the text is "INF", "-INF" or "NAN". Exact integer arithmetic:
// never raise a floating-point error, and leave the floating-point environment as they found it.
std::string formatOneDecimal(blend::Extended value, std::string_view separator);
std::string formatNoDecimals(blend::Extended value, std::string_view separator);
std::string formatLitres(blend::Extended value, std::string_view separator);

}  // namespace numbers
