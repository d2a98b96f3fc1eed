/*
 * Reads a number text independently of the program's parser and gets its value from the C library,
 * as a yardstick for the fuzz targets. The reader reduces the text to a digit string and a power
 * of ten, and the other two functions work from that result alone. A text that does not fit
 * returns before wellFormed is set.
 */
#include "fuzz/number_reference.h"

#include <cstdlib>

namespace fuzzcheck {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

NumberText readNumberText(std::string_view text, std::string_view separator) {
  NumberText number;
  std::size_t i = 0;
  const auto more = [&] { return i < text.size(); };

  while (more() && text[i] == ' ') ++i;
  bool negative = false;
  if (more() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  std::string digits;
  while (more() && isDigit(text[i])) digits += text[i++];
  const std::size_t integerDigits = digits.size();
  bool separatorTaken = false;
  if (!separator.empty() && text.substr(i).starts_with(separator)) {
    separatorTaken = true;
    i += separator.size();
    while (more() && isDigit(text[i])) digits += text[i++];
  }
  // A lone separator passes and becomes "0e0"; a lone sign stops here.
  if (digits.empty() && !separatorTaken) return number;
  const std::size_t fractionDigits = digits.size() - integerDigits;

  long long exponent = 0;
  bool exponentNegative = false;
  if (more() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (more() && (text[i] == '+' || text[i] == '-')) exponentNegative = text[i++] == '-';
    // The digit that brings the exponent to 500 or more is the last one read.
    while (more() && isDigit(text[i]) && exponent < 500)
      exponent = exponent * 10 + (text[i++] - '0');
  }
  while (more() && text[i] == ' ') ++i;
  // Also rejects exponent digits left unread: "1E4999" passes, "1E5000" leaves a zero over.
  if (more()) return number;

  number.wellFormed = true;
  const std::size_t firstSignificant = digits.find_first_not_of('0');
  number.significantDigits =
      firstSignificant == std::string::npos ? 0 : digits.size() - firstSignificant;
  // With a comma as separator, "12,34E3" has two fraction digits, so the power is 3 - 2 = 1 and
  // the text becomes "1234e1".
  number.power = (exponentNegative ? -exponent : exponent) - static_cast<long long>(fractionDigits);

  number.cNotation = std::string(negative ? "-" : "");
  number.cNotation += digits.empty() ? "0" : digits;
  number.cNotation += 'e';
  number.cNotation += std::to_string(number.power);
  return number;
}

// Nineteen digits and 10^27 both fit a 64-bit significand exactly, so one multiplication or
// division rounds just once.
bool nearestValueGuaranteed(const NumberText& number) {
  return number.wellFormed && number.significantDigits <= 19 && number.power >= -27 &&
         number.power <= 27;
}

long double referenceValue(const NumberText& number) {
  // C notation without a decimal point reads alike in every locale.
  return std::strtold(number.cNotation.c_str(), nullptr);
}

}  // namespace fuzzcheck
