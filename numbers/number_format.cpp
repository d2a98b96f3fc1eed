// The three number texts. They share one procedure: the magnitude's 18 leading decimal digits,
// cut to the places the format shows with a half rounded away from zero, then laid out in fixed
// or scientific form. Rounding on the 18-digit string, not on the binary value, is what makes
// 0.25 read "0,3" and 2.5 read "3".
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>

#include "arithmetic/integer_power.h"
#include "arithmetic/wide_integer.h"
#include "numbers/big_unsigned.h"
#include "numbers/number_text.h"

namespace numbers {
namespace {

using blend::Extended;

struct FormatParameters {
  int decimals;   // places after the separator in the fixed form
  int precision;  // significant digits at most; beyond it the scientific form
};

constexpr FormatParameters oneDecimal{1, 18};
constexpr FormatParameters noDecimals{0, 18};
constexpr FormatParameters litres{0, 5};

// ---- Digits: the string of significant digits and its decimal exponent ----------------------

constexpr int leadingDigitCount = 18;

// The magnitude as 0.(digits) * 10^exponent, rounded to 18 significant digits.
struct LeadingDigits {
  std::uint64_t digits;  // exactly 18 digits: 10^17 <= digits < 10^18
  int exponent;
};

constexpr int largestWordPowerOfFive = 27;  // 5^27 < 2^64 < 5^28

// The quotient below for the magnitudes of every day (10^-10 up to 10^18): the significand
// times a power of five held in one word is exact in two words, and the power of two a shift of
// them, with no long integer to allocate.
std::optional<BigUnsigned::SmallQuotient> doubledQuotientInTwoWords(std::uint64_t significand,
                                                                    int twos, std::uint64_t fives) {
  const blend::wide::U128 product = blend::wide::multiply(significand, fives);
  if (twos >= 0) {
    if (product.hi != 0 || twos >= 64 || (twos > 0 && (product.lo >> (64 - twos)) != 0))
      return std::nullopt;
    return BigUnsigned::SmallQuotient{product.lo << twos, false};
  }
  // The shift right: the kept bits must fit one word; any dropped bit makes it inexact.
  const int dropped = -twos;
  if (dropped >= 128) return BigUnsigned::SmallQuotient{0, product != blend::wide::U128{}};
  if (dropped >= 64) {
    const int inHigh = dropped - 64;
    const std::uint64_t lostHigh = inHigh == 0 ? 0 : product.hi << (64 - inHigh);
    return BigUnsigned::SmallQuotient{product.hi >> inHigh, product.lo != 0 || lostHigh != 0};
  }
  if ((product.hi >> dropped) != 0) return std::nullopt;
  return BigUnsigned::SmallQuotient{(product.lo >> dropped) | (product.hi << (64 - dropped)),
                                    (product.lo << (64 - dropped)) != 0};
}

// floor(2 * significand * 2^binaryExponent / 10^scale) when it is below 2^64, and whether that
// division left a remainder: the half bit and the sticky bit of the rounding to an integer,
// exactly. nullopt for a larger quotient. Below 10^18 the division is by a power of two, a
// shift; above, by a power of five as well, a long division.
std::optional<BigUnsigned::SmallQuotient> doubledQuotient(std::uint64_t significand,
                                                          int binaryExponent, int scale) {
  const int twos = binaryExponent - scale + 1;
  if (scale <= 0 && -scale <= largestWordPowerOfFive)
    return doubledQuotientInTwoWords(significand, twos, blend::wordPower(5, -scale));
  BigUnsigned dividend{significand};
  if (twos > 0) dividend.shiftLeft(twos);
  if (scale > 0) {
    BigUnsigned divisor{1};
    divisor.multiplyByPowerOfFive(scale);
    if (twos < 0) divisor.shiftLeft(-twos);
    return BigUnsigned::divideToSmallQuotient(dividend, divisor);
  }
  dividend.multiplyByPowerOfFive(-scale);
  const bool inexact = twos < 0 && dividend.shiftRight(-twos);
  if (dividend.bitLength() > 64) return std::nullopt;
  return BigUnsigned::SmallQuotient{dividend.low64(), inexact};
}

// The exact binary value rounded to 18 significant digits, to nearest with ties to even (what
// the C library's conversion gives). A value that rounds up to a power of ten comes back as
// 10^17 with the exponent one higher. `magnitude` is positive, at least the smallest normal and
// finite.
LeadingDigits leadingDigits18(Extended magnitude) {
  assert(magnitude >= Extended::smallestNormal() && magnitude <= Extended::largestFinite());
  // A pseudo-denormal (exponent field 0) has the value of exponent field 1.
  const int exponentField = std::max(magnitude.signExponent() & Extended::exponentMask, 1);
  const int binaryExponent = exponentField - Extended::exponentBias - 63;
  constexpr std::uint64_t lowest = blend::wordPower(10, leadingDigitCount - 1);
  constexpr std::uint64_t beyond = blend::wordPower(10, leadingDigitCount);
  // floor(log10(value)) + 1 to within one, corrected by the loop: 78913 / 2^18 ~ log10(2), and
  // log2(value) taken as the binary exponent plus the significand's next 16 bits as its
  // fraction (log2(1 + f) >= f), so that a value in the upper part of its binade, as the largest
  // ones are, does not cost a second long division.
  const std::int64_t log2Value = (std::int64_t{binaryExponent + 63} << 16) +
                                 static_cast<std::int64_t>((magnitude.significand() << 1) >> 48);
  int exponent = static_cast<int>((log2Value * 78913) >> 34) + 1;
  // The guess is off by one at most, so the second pass has the exponent.
  for (int pass = 0;; ++pass) {
    assert(pass < 2);
    const std::optional<BigUnsigned::SmallQuotient> doubled =
        doubledQuotient(magnitude.significand(), binaryExponent, exponent - leadingDigitCount);
    if (!doubled) {
      ++exponent;
      continue;
    }
    std::uint64_t digits = doubled->value >> 1;
    if (digits >= beyond) {
      ++exponent;
      continue;
    }
    if (digits < lowest) {
      --exponent;
      continue;
    }
    // The same rule as every binary rounding, on the last decimal digit: its parity is the
    // whole number's. The carry is decimal: 99…9 rounded up is 10^17 one place higher.
    const bool half = (doubled->value & 1) != 0;
    if (blend::roundsUp(digits, blend::droppedFraction(half, doubled->inexact)) &&
        ++digits == beyond) {
      digits = lowest;
      ++exponent;
    }
    return {digits, exponent};
  }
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
CutDigits cutDigits(Extended magnitude, FormatParameters format) {
  // Zero and denormal values are zero: they cannot show in any format.
  if (!(magnitude >= Extended::smallestNormal())) return zeroDigits();
  const LeadingDigits leading = leadingDigits18(magnitude);
  const int placesToKeep = leading.exponent + format.decimals;
  if (placesToKeep < 0) return zeroDigits();
  const int kept = std::min(placesToKeep, format.precision);

  const std::uint64_t cutDivisor = blend::wordPower(10, leadingDigitCount - kept);
  std::uint64_t keptDigits = leading.digits / cutDivisor;
  int exponent = leading.exponent;
  if (kept < leadingDigitCount && (leading.digits / (cutDivisor / 10)) % 10 >= 5) {
    ++keptDigits;
    if (keptDigits == blend::wordPower(10, kept)) ++exponent;  // "99|5" -> "100": one place more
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
// Unordered encodings (NaNs and the ones the x87 unit refuses) are "NAN".
std::string nonFiniteText(Extended value) {
  if (!(value == value)) return "NAN";
  return value < Extended{} ? "-INF" : "INF";
}

std::string formatNumber(Extended value, FormatParameters format, std::string_view separator) {
  const bool negative = (value.signExponent() & Extended::signBit) != 0;
  const Extended magnitude = negative ? -value : value;
  if (!(magnitude <= Extended::largestFinite())) return nonFiniteText(value);
  const CutDigits number = cutDigits(magnitude, format);
  if (number.exponent > format.precision) return scientificForm(number, negative, separator);
  return fixedForm(number, negative, format.decimals, separator);
}

}  // namespace

std::string formatOneDecimal(Extended value, std::string_view separator) {
  return formatNumber(value, oneDecimal, separator);
}

std::string formatNoDecimals(Extended value, std::string_view separator) {
  return formatNumber(value, noDecimals, separator);
}

std::string formatLitres(Extended value, std::string_view separator) {
  return formatNumber(value, litres, separator);
}

}  // namespace numbers
