// The three number texts. They share one procedure: the magnitude's 18 leading decimal digits,
// cut to the places the format shows with a half rounded away from zero, then laid out in fixed
// or scientific form. Rounding on the 18-digit string, not on the binary value, is what makes
// 0.25 read "0,3" and 2.5 read "3".
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "numbers/number_text.h"
#include "numbers/quiet_floating_point.h"

namespace numbers {
namespace {

struct FormatParameters {
  int decimals;   // places after the separator in the fixed form
  int precision;  // significant digits at most; beyond it the scientific form
};

constexpr FormatParameters oneDecimal{1, 18};
constexpr FormatParameters noDecimals{0, 18};
constexpr FormatParameters litres{0, 5};

constexpr std::uint64_t powerOfTen(int n) {
  std::uint64_t result = 1;
  for (int i = 0; i < n; ++i) result *= 10;
  return result;
}

// ---- Digits: the string of significant digits and its decimal exponent ----------------------

constexpr int leadingDigitCount = 18;

// The magnitude as 0.(digits) * 10^exponent, rounded to 18 significant digits.
struct LeadingDigits {
  std::uint64_t digits;  // exactly 18 digits: 10^17 <= digits < 10^18
  int exponent;
};

// The standard conversion works from the exact binary value and rounds to nearest with ties to
// even, whatever the locale: "d.ddddddddddddddddde+x" carries the 18 digits and the exponent
// of the first one. A value that rounds up to a power of ten comes back as "1.000...e+(x+1)".
// `magnitude` is positive, normal and finite.
LeadingDigits leadingDigits18(long double magnitude) {
  std::array<char, 32> text{};  // "d." + 17 digits + "e-4951": 26 characters at most
  const char* const end = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                        std::chars_format::scientific, leadingDigitCount - 1)
                              .ptr;
  std::uint64_t digits = 0;
  const char* c = text.data();
  for (; *c != 'e'; ++c)
    if (*c != '.') digits = digits * 10 + static_cast<std::uint64_t>(*c - '0');
  int exponentOfFirstDigit = 0;
  const char* exponentStart = c + 1;
  if (*exponentStart == '+') ++exponentStart;
  std::from_chars(exponentStart, end, exponentOfFirstDigit);
  return {digits, exponentOfFirstDigit + 1};
}

// The number is 0.(digits) * 10^exponent; no digits at all means zero.
struct CutDigits {
  std::string digits;  // no trailing zeros; empty for zero
  int exponent;
};

CutDigits zeroDigits() {
  return {{}, 0};
}

// The 18 leading digits cut after `decimals` places behind the decimal point, but after no more
// than `precision` digits. A first cut-off digit of 5 or more rounds the kept ones up, nines
// carrying over into one more place.
CutDigits cutDigits(long double magnitude, FormatParameters format) {
  // Zero and denormal values are zero: they cannot show in any format.
  if (!(magnitude >= LDBL_MIN)) return zeroDigits();
  const LeadingDigits leading = leadingDigits18(magnitude);
  const int placesToKeep = leading.exponent + format.decimals;
  if (placesToKeep < 0) return zeroDigits();
  const int kept = std::min(placesToKeep, format.precision);

  const std::uint64_t cutDivisor = powerOfTen(leadingDigitCount - kept);
  std::uint64_t keptDigits = leading.digits / cutDivisor;
  int exponent = leading.exponent;
  if (kept < leadingDigitCount && (leading.digits / (cutDivisor / 10)) % 10 >= 5) {
    ++keptDigits;
    if (keptDigits == powerOfTen(kept)) ++exponent;  // "99|5" -> "100": one place more
  }
  if (keptDigits == 0) return zeroDigits();

  std::string digits = std::to_string(keptDigits);
  digits.erase(digits.find_last_not_of('0') + 1);
  return {std::move(digits), exponent};
}

// ---- Layout ----------------------------------------------------------------------------------

// The digit at `place` of 0.(digits): the first digit is place 0; places outside are zeros.
char digitAt(const CutDigits& number, int place) {
  if (place < 0 || place >= static_cast<int>(number.digits.size())) return '0';
  return number.digits[static_cast<std::size_t>(place)];
}

// "-ddd,dd": the integer part (at least "0"), then exactly `decimals` places.
std::string fixedForm(const CutDigits& number, bool negative, int decimals,
                      std::string_view separator) {
  std::string text;
  if (negative && !number.digits.empty()) text += '-';
  if (number.exponent <= 0) text += '0';
  for (int place = 0; place < number.exponent; ++place) text += digitAt(number, place);
  if (decimals > 0) {
    text += separator;
    for (int place = 0; place < decimals; ++place) text += digitAt(number, number.exponent + place);
  }
  return text;
}

// "-d,dddE5": one digit before the separator, the separator only when more digits follow.
std::string scientificForm(const CutDigits& number, bool negative, std::string_view separator) {
  std::string text;
  if (negative) text += '-';
  text += number.digits.front();
  if (number.digits.size() > 1) {
    text += separator;
    text.append(number.digits, 1);
  }
  text += 'E';
  text += std::to_string(number.exponent - 1);
  return text;
}

// Not reachable from a calculation, whose faults end it before anything is written; a text
// rather than a crash should a caller pass one anyway.
std::string nonFiniteText(long double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0.0L ? "-INF" : "INF";
}

std::string formatNumber(long double value, FormatParameters format, std::string_view separator) {
  const QuietFloatingPoint quiet;
  if (!std::isfinite(value)) return nonFiniteText(value);
  const bool negative = std::signbit(value);
  const CutDigits number = cutDigits(std::fabs(value), format);
  if (number.exponent > format.precision) return scientificForm(number, negative, separator);
  return fixedForm(number, negative, format.decimals, separator);
}

}  // namespace

std::string formatOneDecimal(long double value, std::string_view separator) {
  return formatNumber(value, oneDecimal, separator);
}

std::string formatNoDecimals(long double value, std::string_view separator) {
  return formatNumber(value, noDecimals, separator);
}

std::string formatLitres(long double value, std::string_view separator) {
  return formatNumber(value, litres, separator);
}

}  // namespace numbers
