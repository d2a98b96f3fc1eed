// parseNumber: a field's text read as an 80-bit number, in two stages. The scan checks the
// text's form and finds its parts without any floating-point arithmetic; the conversion then
// builds the value from the parts in the software extended type, so no floating-point unit's
// settings or flags take part.
#include <bit>
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>

#include "arithmetic/wide_integer.h"
#include "numbers/number_text.h"
#include "numbers/power_of_ten.h"

namespace numbers {

using blend::Extended;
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

// Values far below the range are divided in steps of 10^4096 (the nearest 80-bit value).
constexpr int divisionStepPower = 4096;

constexpr std::int64_t largestFinitePower = largestFinitePowerOfTen;
// The whole number is accumulated from at most this many significant digits, so it stays below
// 10^4900 and finite; the digits after them are dropped and only move the decimal point.
constexpr std::int64_t maxAccumulatedDigits = 4900;
// Below this power even the largest whole number gives less than 10^-4952, under half the
// smallest denormal (about 3.6e-4951): zero.
constexpr std::int64_t smallestNonZeroPower = -(maxAccumulatedDigits + 4952);

// wholeNumber * 10^power for wholeNumber >= 1 below 10^4900. Infinite when the value is beyond
// the range; 0 or a denormal when it is below it. A negative power is a division by the
// positive one, by the nearest 80-bit power of ten: a reading beyond 10^27 is thus two
// roundings away from the decimal number. Powers of ten beyond the range are applied in steps,
// so that an intermediate never overflows or underflows while the value itself is in range.
Extended scaleByPowerOfTen(Extended wholeNumber, std::int64_t power) {
  if (power >= 0) {
    if (power > largestFinitePower) return Extended::infinity();
    return wholeNumber * nearestPowerOfTen(static_cast<int>(power));
  }
  if (power < smallestNonZeroPower) return Extended{};
  std::int64_t divisorPower = -power;
  if (divisorPower > largestFinitePower) {
    const Extended divisionStep = nearestPowerOfTen(divisionStepPower);
    while (divisorPower > largestFinitePower) {
      wholeNumber = wholeNumber / divisionStep;
      divisorPower -= divisionStepPower;
    }
  }
  return wholeNumber / nearestPowerOfTen(static_cast<int>(divisorPower));
}

// The digits read as one whole number, value times 10 plus digit with each of the two
// operations rounded to nearest with ties to even as in the extended type, but worked in
// integers: the value is significand × 2^exponent, exact (exponent 0) until it passes 2^64.
// The extended operations would give the same bits at twenty times the cost, which a field of
// thousands of digits pays once per digit.
class WholeNumber {
 public:
  void appendDigit(int digit) {
    // From exponent 5 on a unit in the last place is 32, and a digit stays below its half.
    if (exponent_ >= 5) {
      multiplyByTen();
      return;
    }
    round(blend::wide::multiply(significand_, 10), exponent_);
    if (digit == 0 || exponent_ >= 5) return;
    const blend::wide::U128 shifted = blend::wide::shiftLeft({0, significand_}, exponent_);
    round(blend::wide::add(shifted, {0, static_cast<std::uint64_t>(digit)}), 0);
  }

  // At least one digit has been appended, the first of them not zero.
  Extended value() const {
    assert(significand_ != 0);
    const int length = 64 - std::countl_zero(significand_);
    return Extended::fromBits(
        static_cast<std::uint16_t>(Extended::exponentBias + length - 1 + exponent_),
        significand_ << (64 - length));
  }

 private:
  // significand × 10 rounded: the product of a significand with its top bit set has 67 or 68
  // bits, so the step that every digit of a long text takes needs no count of leading zeros.
  void multiplyByTen() {
    const blend::wide::U128 product = blend::wide::multiply(significand_, 10);
    dropBits(product, exponent_, product.hi >= 8 ? 4 : 3);
  }

  // exact × 2^exponent to 64 bits; exact has fewer than 128 - 64 bits beyond them.
  void round(blend::wide::U128 exact, int exponent) {
    const int excess = 64 - blend::wide::countLeadingZeros(exact);
    if (excess <= 0) {
      significand_ = exact.lo;
      exponent_ = exponent;
      return;
    }
    dropBits(exact, exponent, excess);
  }

  // exact × 2^exponent, of 64 + excess bits, rounded to its leading 64.
  void dropBits(blend::wide::U128 exact, int exponent, int excess) {
    assert(excess > 0 && excess < 64);
    const std::uint64_t kept = (exact.lo >> excess) | (exact.hi << (64 - excess));
    // The dropped bits as a fraction of the last kept one.
    const std::uint64_t rest = exact.lo << (64 - excess);
    const blend::RoundedSignificand rounded = blend::roundSignificand(kept, rest);
    significand_ = rounded.significand;
    exponent_ = exponent + excess + (rounded.carried ? 1 : 0);
  }

  std::uint64_t significand_ = 0;
  int exponent_ = 0;
};

// The whole number of the digits, then scaled by 10^(exponent - fraction digits), then the
// sign. For at most 19 significant digits the whole number is exact (below 2^64), and with a
// power within 10^27 the scaling is a single rounding by an exact power: the nearest 80-bit
// value.
Extended convert(const NumberParts& parts) {
  WholeNumber wholeNumber;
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
      wholeNumber.appendDigit(digit);
      ++accumulatedDigits;
    }
  };
  accumulate(parts.integerDigits);
  accumulate(parts.fractionDigits);

  // Zero stays zero whatever the exponent: no 0 * infinity.
  Extended magnitude;
  if (accumulatedDigits > 0) {
    const std::int64_t power =
        parts.exponent - static_cast<std::int64_t>(parts.fractionDigits.size()) + droppedDigits;
    magnitude = scaleByPowerOfTen(wholeNumber.value(), power);
  }
  return parts.negative ? -magnitude : magnitude;
}

}  // namespace

Extended parseNumber(std::string_view text, std::string_view separator) {
  const std::optional<NumberParts> parts = scanNumber(text, separator);
  if (!parts) throw ConversionError(text);
  const Extended value = convert(*parts);
  // Beyond the range: the value is infinite.
  if ((value.signExponent() & Extended::exponentMask) == Extended::exponentMask)
    throw ConversionError(text);
  return value;
}

}  // namespace numbers
