// parseNumber: a field's text read as an 80-bit number, in two stages. The scan checks the
// text's form and finds its parts without any floating-point arithmetic; the conversion then
// builds the value from the parts, with the caller's floating-point settings set aside.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "numbers/number_text.h"
#include "numbers/quiet_floating_point.h"

namespace numbers {
namespace {

// Appended piece by piece: "'" + std::string{text} sets off GCC 12's false -Wrestrict warning
// about std::string's copy at -O3.
std::string conversionMessage(std::string_view text) {
  std::string message = "'";
  message += text;
  message += "' ist kein gültiger Gleitkommawert";
  return message;
}

}  // namespace

ConversionError::ConversionError(std::string_view text)
    : blend::Error(conversionMessage(text)), text_{text} {}

namespace {

// ---- Stage 1: the parts of a number text ----------------------------------------------------

struct NumberParts {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  int exponent = 0;  // at most 4999 in magnitude, see scanExponent
};

// An exponent stops taking digits once its value reaches 500: the digit that gets it there is
// the last one taken, so the largest exponent is 4999 and a longer one leaves digits behind.
constexpr int exponentDigitLimit = 500;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
int digitValue(char c) {
  return c - '0';
}

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_{text} {}

  bool atEnd() const { return pos_ == text_.size(); }
  bool next(char c) const { return !atEnd() && text_[pos_] == c; }
  bool nextIsDigit() const { return !atEnd() && isDigit(text_[pos_]); }

  bool take(char c) {
    if (!next(c)) return false;
    ++pos_;
    return true;
  }
  bool take(std::string_view s) {
    // An empty separator would match everywhere and turn any text into 0.
    if (s.empty() || !text_.substr(pos_).starts_with(s)) return false;
    pos_ += s.size();
    return true;
  }
  // Only the blank itself: a tab or any other white space is part of the text.
  void skipBlanks() {
    while (take(' ')) {
    }
  }
  std::string_view takeDigits() {
    const std::size_t start = pos_;
    while (nextIsDigit()) ++pos_;
    return text_.substr(start, pos_ - start);
  }
  int takeDigit() { return digitValue(text_[pos_++]); }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// "E" or "e", an optional sign, then digits while the value is below the limit. An exponent
// without digits counts as 0, so "1e" reads as 1.
int scanExponent(Scanner& scanner) {
  if (!scanner.take('E') && !scanner.take('e')) return 0;
  const bool negative = scanner.take('-');
  if (!negative) scanner.take('+');
  int value = 0;
  while (value < exponentDigitLimit && scanner.nextIsDigit())
    value = value * 10 + scanner.takeDigit();
  return negative ? -value : value;
}

// The parts of `text`, or nullopt when it is not a number.
std::optional<NumberParts> scanNumber(std::string_view text, std::string_view separator) {
  Scanner scanner{text};
  NumberParts parts;
  scanner.skipBlanks();
  parts.negative = scanner.take('-');
  if (!parts.negative) scanner.take('+');
  parts.integerDigits = scanner.takeDigits();
  const bool hasSeparator = scanner.take(separator);
  if (hasSeparator) parts.fractionDigits = scanner.takeDigits();
  // A separator alone, with or without sign, is a number (0); a sign alone is not.
  if (parts.integerDigits.empty() && !hasSeparator) return std::nullopt;
  parts.exponent = scanExponent(scanner);
  scanner.skipBlanks();
  if (!scanner.atEnd()) return std::nullopt;
  return parts;
}

// ---- Stage 2: the value of the parts ---------------------------------------------------------

// 10^0 .. 10^27: 5^27 < 2^64, so each of them is exact in 80 bits.
constexpr long double exactPowersOfTen[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                            1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                            1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                            1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
constexpr int largestExactPower = 27;

// Values far below the range are divided in steps of 10^4096 (the nearest 80-bit value).
constexpr int divisionStepPower = 4096;
constexpr long double divisionStep = 1e4096L;

// 10^4932 is the largest finite power of ten in 80 bits.
constexpr std::int64_t largestFinitePower = 4932;
// The whole number is accumulated from at most this many significant digits, so it stays below
// 10^4900 and finite; the digits after them are dropped and only move the decimal point.
constexpr std::int64_t maxAccumulatedDigits = 4900;
// Below this power even the largest whole number gives less than 10^-4952, under half the
// smallest denormal (about 3.6e-4951): zero.
constexpr std::int64_t smallestNonZeroPower = -(maxAccumulatedDigits + 4952);

// 10^power for 0 <= power <= largestFinitePower, the nearest 80-bit value: up to 10^27 from the
// table, above from the C library's strtold of the text "1e<power>", which rounds correctly
// (to nearest, ties to even, the rounding set above). A text without a decimal point reads
// alike in every locale. (std::from_chars would serve as well where it is exact, but MinGW's
// goes through double for long double.) A reading beyond 10^27 is thus two roundings away
// from the decimal number.
long double powerOfTen(std::int64_t power) {
  if (power <= largestExactPower) return exactPowersOfTen[power];
  const std::string text = "1e" + std::to_string(power);
  return std::strtold(text.c_str(), nullptr);
}

// wholeNumber * 10^power for wholeNumber >= 1 below 10^4900. Infinite when the value is beyond
// the range; 0 or a denormal when it is below it. A negative power is a division by the
// positive one. Powers of ten beyond the range are applied in steps, so that an intermediate
// never overflows or underflows while the value itself is in range.
long double scaleByPowerOfTen(long double wholeNumber, std::int64_t power) {
  if (power >= 0) {
    if (power > largestFinitePower) return std::numeric_limits<long double>::infinity();
    return wholeNumber * powerOfTen(power);
  }
  if (power < smallestNonZeroPower) return 0.0L;
  std::int64_t divisorPower = -power;
  while (divisorPower > largestFinitePower) {
    wholeNumber /= divisionStep;
    divisorPower -= divisionStepPower;
  }
  return wholeNumber / powerOfTen(divisorPower);
}

// The digits read as one whole number (value times 10 plus digit, each operation rounded to
// nearest), then scaled by 10^(exponent - fraction digits), then the sign. For at most 19
// significant digits the whole number is exact (below 2^64), and with a power within 10^27 the
// scaling is a single rounding by an exact power: the nearest 80-bit value.
long double convert(const NumberParts& parts) {
  long double wholeNumber = 0.0L;
  std::int64_t accumulatedDigits = 0;
  std::int64_t droppedDigits = 0;
  auto accumulate = [&](std::string_view digits) {
    for (const char c : digits) {
      const int digit = digitValue(c);
      if (accumulatedDigits == 0 && digit == 0) continue;  // a leading zero adds nothing
      if (accumulatedDigits == maxAccumulatedDigits) {
        ++droppedDigits;
        continue;
      }
      wholeNumber = wholeNumber * 10.0L + static_cast<long double>(digit);
      ++accumulatedDigits;
    }
  };
  accumulate(parts.integerDigits);
  accumulate(parts.fractionDigits);

  // Zero stays zero whatever the exponent: no 0 * infinity.
  long double magnitude = 0.0L;
  if (accumulatedDigits > 0) {
    const std::int64_t power =
        parts.exponent - static_cast<std::int64_t>(parts.fractionDigits.size()) + droppedDigits;
    magnitude = scaleByPowerOfTen(wholeNumber, power);
  }
  return parts.negative ? -magnitude : magnitude;
}

// The value, or nullopt when it lies beyond the range. The range is judged with the settings
// still set aside as well: comparing a denormal value raises the denormal-operand flag.
std::optional<long double> convertQuietly(const NumberParts& parts) {
  const QuietFloatingPoint quiet;
  long double value = convert(parts);
  bool beyondRange = std::isinf(value);
  // Both must be complete before the destructor restores the caller's settings: the optimiser
  // does not know that the arithmetic depends on them.
  __asm__ __volatile__("" : "+m"(value), "+m"(beyondRange));
  if (beyondRange) return std::nullopt;
  return value;
}

}  // namespace

long double parseNumber(std::string_view text, std::string_view separator) {
  const std::optional<NumberParts> parts = scanNumber(text, separator);
  if (!parts) throw ConversionError(text);
  const std::optional<long double> value = convertQuietly(*parts);
  if (!value) throw ConversionError(text);
  return *value;
}

}  // namespace numbers
