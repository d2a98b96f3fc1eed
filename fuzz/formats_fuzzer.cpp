// The three number formats on arbitrary finite 80-bit values.
//
// Input: one set-up byte, then the bytes of the value.
//   bit 0     decimal separator: 0 full stop, 1 comma
//   bits 1-2  how the value is made: 0 the raw 80 bits (sign, exponent, significand); 1 a raw
//             significand within 2^-128..2^128, the magnitudes a fill plan produces; 2 a whole
//             number divided by a power of ten (decimals and their halves, where the rounding
//             of the formats is decided); 3 a whole number times a power of two
// Properties, for each format:
//   - only a sign, digits, the separator and "E"; never a negative zero ("-0", "-0,0")
//   - the text of -v is the text of v with a minus sign, unless the text is zero
//   - the text reads back (parseNumber) to a value that gives the same text
//   - the text is within half a unit of its last digit of the value (plus the 18-digit step)
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/number_reference.h"
#include "numbers/number_text.h"
#include "tests/support/long_double_texts.h"

namespace {

using fuzzcheck::require;
using Limits = std::numeric_limits<long double>;
using Format = std::string (*)(long double, std::string_view);

struct NamedFormat {
  const char* name;
  Format format;
};
constexpr NamedFormat formats[] = {{"formatOneDecimal", numbers::viaLongDouble::formatOneDecimal},
                                   {"formatNoDecimals", numbers::viaLongDouble::formatNoDecimals},
                                   {"formatLitres", numbers::viaLongDouble::formatLitres}};

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_{data}, size_{size} {}
  template <typename T>
  T take() {
    T value{};
    const std::size_t n = size_ < sizeof value ? size_ : sizeof value;
    std::memcpy(&value, data_, n);
    data_ += n;
    size_ -= n;
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

// The explicit leading bit follows from the exponent, as in every value the arithmetic makes
// (no pseudo-denormals, no unnormals).
long double fromBits(std::uint64_t significand, std::uint16_t signAndExponent) {
  const bool normal = (signAndExponent & 0x7FFFU) != 0;
  significand = normal ? significand | (1ULL << 63) : significand & ~(1ULL << 63);
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &significand, 8);
  std::memcpy(bytes + 8, &signAndExponent, 2);
  long double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

long double makeValue(unsigned kind, Bytes& bytes) {
  switch (kind) {
    case 2: {
      const auto whole = bytes.take<std::int64_t>();
      const int decimals = bytes.take<std::uint8_t>() % 40;
      return static_cast<long double>(whole) / std::pow(10.0L, static_cast<long double>(decimals));
    }
    case 3: {
      const auto whole = bytes.take<std::int64_t>();
      const int shift = bytes.take<std::int16_t>() % 16500;
      return std::ldexp(static_cast<long double>(whole), shift);
    }
    case 1: {
      const auto significand = bytes.take<std::uint64_t>();
      const auto sign = static_cast<std::uint16_t>(bytes.take<std::uint8_t>() & 0x80U) << 8;
      const auto exponent = static_cast<std::uint16_t>(16383 + bytes.take<std::int8_t>());
      return fromBits(significand, static_cast<std::uint16_t>(sign | exponent));
    }
    default: {
      const auto significand = bytes.take<std::uint64_t>();
      return fromBits(significand, bytes.take<std::uint16_t>());
    }
  }
}

bool isZeroText(std::string_view text) {
  return text.find_first_of("123456789") == std::string_view::npos ||
         text.find_first_of("123456789") > text.find('E');
}

// One unit of the last digit the text shows.
long double unitOfLastDigit(std::string_view text, char separator) {
  const std::size_t e = text.find('E');
  if (e == std::string_view::npos) {
    const std::size_t dot = text.find(separator);
    const std::size_t decimals = dot == std::string_view::npos ? 0 : text.size() - dot - 1;
    return std::pow(10.0L, -static_cast<long double>(decimals));
  }
  const std::string_view mantissa = text.substr(0, e);
  long double digits = 0.0L;
  for (const char c : mantissa) digits += (c >= '0' && c <= '9') ? 1.0L : 0.0L;
  const long double exponent = std::stold(std::string{text.substr(e + 1)});
  return std::pow(10.0L, exponent - (digits - 1.0L));
}

// The text's decimal value beyond the extended range, by strtold: such a text cannot be read
// back, however it came about.
bool beyondRange(std::string_view text, char separator) {
  const fuzzcheck::NumberText number =
      fuzzcheck::readNumberText(text, std::string_view{&separator, 1});
  return number.wellFormed && std::isinf(fuzzcheck::referenceValue(number));
}

void checkFormat(const NamedFormat& f, long double value, char separator) {
  const std::string_view sep{&separator, 1};
  const std::string text = f.format(value, sep);
  const std::string input = std::string{f.name} + " -> " + text;

  require(!text.empty() && text.size() <= 26, "a format writes a short text", input);
  for (const char c : text)
    require((c >= '0' && c <= '9') || c == '-' || c == 'E' || c == separator,
            "only a sign, digits, the separator and E", input);
  const bool zero = isZeroText(text);
  require(!(zero && text.front() == '-'), "never a negative zero", input);

  const std::string mirrored = f.format(-value, sep);
  if (zero) {
    require(mirrored == text, "the text of a zero result has no sign either way", input);
  } else if (std::signbit(value)) {
    require("-" + mirrored == text, "the text of -v is the text of v with a minus sign", input);
  } else {
    require(mirrored == "-" + text, "the text of -v is the text of v with a minus sign", input);
  }

  std::optional<long double> readBack;
  try {
    readBack = numbers::viaLongDouble::parseNumber(text, sep);
  } catch (const numbers::ConversionError&) {
    require(beyondRange(text, separator), "a written text reads back", input);
    return;
  }
  require(f.format(*readBack, sep) == text, "the text read back gives the same text", input);

  const long double error = std::fabs(*readBack - value);
  const long double bound =
      0.5L * unitOfLastDigit(text, separator) + std::fabs(value) * 0x1p-55L + Limits::min();
  require(error <= bound, "the text is within half a unit of its last digit", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char separator = (data[0] & 1U) != 0 ? ',' : '.';
  Bytes bytes{data + 1, size - 1};
  const long double value = makeValue((data[0] >> 1) & 3U, bytes);
  // The arithmetic turns every overflow and invalid operation into an error first.
  if (!std::isfinite(value)) return 0;
  for (const NamedFormat& f : formats) checkFormat(f, value, separator);
  return 0;
}
