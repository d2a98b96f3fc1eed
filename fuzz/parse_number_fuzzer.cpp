// parseNumber on arbitrary texts, held against an independent reading of the text format and
// the C library's correctly rounded strtold.
//
// Input: one set-up byte, then the text.
//   bit 0  decimal separator: 0 full stop, 1 comma
//   bit 1  the caller traps invalid operation, division by zero and overflow (control word
//          0x1332); otherwise every exception is masked
//   bit 2  the caller has sticky flags set already
// Properties:
//   - the text is accepted exactly when it is a number by its form and its value is in range;
//     a rejected text raises ConversionError with the text and the German message, nothing else
//   - with at most 19 significant digits and a power of ten within 10^-27..10^27 the value is
//     the nearest extended value, bit for bit, sign of zero included
//   - elsewhere the value is close to the decimal (no wrong power of ten, no lost digits)
//   - the floating-point settings and flags are exactly as before (but for the denormal-operand
//     flag that handing back a denormal raises), and a trapping caller never sees a trap
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/floating_point_state.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/number_reference.h"
#include "numbers/number_text.h"
#include "tests/support/long_double_texts.h"

namespace {

using fuzzcheck::require;
using Limits = std::numeric_limits<long double>;

bool sameValue(long double a, long double b) {
  return a == b && std::signbit(a) == std::signbit(b);
}

// The largest decimals may read as beyond the range where the nearest value would not be.
bool atEdgeOfRange(long double reference) {
  return std::fabs(reference) >= Limits::max() * (1.0L - 0x1p-48L);
}

// Beyond the 19-digit, 10^±27 texts the reading may be a few units in the last place off the
// nearest value; a wrong power of ten or a dropped digit is far beyond this.
bool closeTo(long double value, long double reference) {
  if (std::isinf(reference)) return atEdgeOfRange(value);
  const long double tolerance = std::fabs(reference) * 0x1p-48L + 2.0L * Limits::denorm_min();
  return std::fabs(value - reference) <= tolerance;
}

struct Outcome {
  std::optional<long double> value;
  fuzzcheck::FloatingPointState before;
  fuzzcheck::FloatingPointState after;
};

Outcome parseInCallersSetting(std::string_view text, char separator, bool trapping, bool flagsSet) {
  std::feclearexcept(FE_ALL_EXCEPT);
  // Pending flags of an exception that is unmasked would trap at the next instruction.
  if (flagsSet) std::feraiseexcept(trapping ? FE_INEXACT | FE_UNDERFLOW : FE_ALL_EXCEPT);
  if (trapping) fuzzcheck::setX87Control(fuzzcheck::x87Trapping);
  Outcome outcome;
  outcome.before = fuzzcheck::currentFloatingPointState();
  try {
    outcome.value = numbers::viaLongDouble::parseNumber(text, std::string_view{&separator, 1});
  } catch (const numbers::ConversionError& error) {
    outcome.after = fuzzcheck::currentFloatingPointState();
    fuzzcheck::setX87Control(fuzzcheck::x87Masked);
    std::feclearexcept(FE_ALL_EXCEPT);
    require(error.text() == text, "ConversionError carries the text as read", text);
    // what() is a C string: a text with a NUL byte in it shows up to that byte.
    const std::string message =
        "'" + std::string{text} + "' ist kein g\xC3\xBCltiger Gleitkommawert";
    require(error.what() == std::string_view{message.c_str()},
            "ConversionError has the German message", text);
    return outcome;
  }
  outcome.after = fuzzcheck::currentFloatingPointState();
  fuzzcheck::setX87Control(fuzzcheck::x87Masked);
  std::feclearexcept(FE_ALL_EXCEPT);
  return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char separator = (data[0] & 1U) != 0 ? ',' : '.';
  const bool trapping = (data[0] & 2U) != 0;
  const bool flagsSet = (data[0] & 4U) != 0;
  const std::string_view text{reinterpret_cast<const char*>(data + 1), size - 1};

  // The reference first: strtold raises flags of its own.
  const fuzzcheck::NumberText number =
      fuzzcheck::readNumberText(text, std::string_view{&separator, 1});
  const long double reference = number.wellFormed ? fuzzcheck::referenceValue(number) : 0.0L;

  const Outcome outcome = parseInCallersSetting(text, separator, trapping, flagsSet);
  // Handing back a denormal loads it, and loading a denormal raises the denormal-operand flag:
  // masked, silent, and raised again by whatever the caller does with the value.
  fuzzcheck::FloatingPointState after = outcome.after;
  if (outcome.value && std::fpclassify(*outcome.value) == FP_SUBNORMAL)
    after.x87Flags =
        static_cast<std::uint16_t>((after.x87Flags & ~0x02U) | (outcome.before.x87Flags & 0x02U));
  require(after == outcome.before, "the floating-point settings and flags are left as they were",
          text);

  if (!number.wellFormed) {
    require(!outcome.value, "a text that is not a number by its form is rejected", text);
    return 0;
  }
  if (!outcome.value) {
    require(atEdgeOfRange(reference), "a number within the range is accepted", text);
    return 0;
  }
  const long double value = *outcome.value;
  require(std::isfinite(value), "an accepted text reads as a finite value", text);
  if (fuzzcheck::nearestValueGuaranteed(number)) {
    require(sameValue(value, reference), "short texts read as the nearest extended value", text);
  } else {
    require(std::signbit(value) == std::signbit(reference), "the sign is the text's", text);
    require(closeTo(value, reference), "long texts read close to their decimal value", text);
  }
  return 0;
}
