#pragma once
// An independent reading of a field's number text, written from the rules of the text format
// and nothing else, to hold numbers::parseNumber against: which texts are numbers, and the decimal
// value such a text stands for, handed to the C library's strtold, which rounds it correctly
// whatever its length.
#include <optional>
#include <string>
#include <string_view>

namespace fuzzcheck {

struct NumberText {
  // The text is a number by its form (its value may still lie beyond the extended range).
  bool wellFormed = false;
  // The same number in C notation as whole digits and a power of ten, "-0012500e-10", for
  // strtold; empty when not well formed.
  std::string cNotation;
  // The digits that the reading accumulates, counted from the first non-zero one (zeros at the
  // end count: they are multiplied in like any other digit).
  std::size_t significantDigits = 0;
  // The power of ten the accumulated digits are scaled by: exponent minus fraction digits.
  long long power = 0;
};

// `separator` is the program's one decimal separator (one character, UTF-8).
NumberText readNumberText(std::string_view text, std::string_view separator);

// The texts whose value is guaranteed to be the extended value nearest to the decimal: at most
// 19 significant digits, power of ten within 10^-27..10^27.
bool nearestValueGuaranteed(const NumberText& number);

// strtold of cNotation; having no decimal point, it reads alike whatever the process locale.
long double referenceValue(const NumberText& number);

}  // namespace fuzzcheck
