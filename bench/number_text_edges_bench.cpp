// The number texts at the edges of the range, side by side with what the long double version
// of them did on the x87 unit (the same 80-bit format as the program's type): a reading
// accumulated its digits in long double and took powers of ten beyond 10^27 from strtold; a
// writing took its 18 digits from to_chars. Each item runs as "ours" and as "x87_version";
// a reading also as the C library's strtold alone, and the three writings near the largest
// value also as glibc's "%.*Lf" and "%.*Lg", which print every digit.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "numbers/number_text.h"
#include "tests/support/long_double_bridge.h"

namespace {

using blend::Extended;

// ---- The inputs ------------------------------------------------------------------------------

// A random text of 1 to 25 significant digits with a decimal comma somewhere or nowhere, and,
// in the stress mix, an exponent anywhere in the range; written once for the field (",") and
// once for strtold ("."). Texts beyond the range are left out: neither side writes them.
struct Text {
  std::string field;
  std::string plain;
};

std::vector<Text> randomTexts(unsigned seed, bool withExponent, std::size_t maxCharacters) {
  std::mt19937 random{seed};
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>{low, high}(random);
  };
  std::vector<Text> texts;
  while (texts.size() < 1000) {
    std::string digits(static_cast<std::size_t>(pick(1, 25)), '0');
    for (char& digit : digits) digit = static_cast<char>('0' + pick(0, 9));
    if (digits.size() + 1 > maxCharacters) digits.resize(maxCharacters - 1);
    const auto comma = static_cast<std::size_t>(pick(0, static_cast<int>(digits.size())));
    Text text{digits, digits};
    if (comma < digits.size()) {
      text.field.insert(comma, 1, ',');
      text.plain.insert(comma, 1, '.');
    }
    if (withExponent) {
      std::string exponent = "e";
      exponent += std::to_string(pick(-4960, 4940));
      text.field += exponent;
      text.plain += exponent;
    }
    try {
      numbers::parseNumber(text.field, ",");
    } catch (const numbers::ConversionError&) {
      continue;
    }
    texts.push_back(std::move(text));
  }
  return texts;
}

std::vector<Extended> valuesOf(const std::vector<Text>& texts) {
  std::vector<Extended> values;
  for (const Text& text : texts) values.push_back(numbers::parseNumber(text.field, ","));
  return values;
}

// Results of 18 digits and more: 10^17 up to 10^30, where the digits need a long division.
std::vector<Extended> eighteenDigitResults() {
  std::mt19937 random{18};
  std::vector<Extended> values;
  for (int i = 0; i < 1000; ++i) {
    const long double scale = std::uniform_real_distribution<long double>{17.0L, 30.0L}(random);
    values.push_back(x87unit::toExtended(std::pow(10.0L, scale)));
  }
  return values;
}

// A field of 4,900 digits, the comma after the first 2,450.
std::string longDigits(char separator) {
  std::mt19937 random{4900};
  std::string text(4900, '0');
  for (char& digit : text) digit = static_cast<char>('1' + random() % 9);
  text.insert(2450, 1, separator);
  return text;
}

// ---- The two sides -------------------------------------------------------------------------

void ourThreeFormats(Extended value) {
  benchmark::DoNotOptimize(numbers::formatOneDecimal(value, ","));
  benchmark::DoNotOptimize(numbers::formatNoDecimals(value, ","));
  benchmark::DoNotOptimize(numbers::formatLitres(value, ","));
}

// The long double version's digits: to_chars' 18 significant digits, once per format.
void x87ThreeFormats(Extended value) {
  const long double x = x87unit::toLongDouble(value);
  for (int format = 0; format < 3; ++format) {
    char text[40];
    benchmark::DoNotOptimize(
        std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, 17).ptr);
  }
}

// What "%.1f", "%.0f" and the litres text ask for, printed in full by the C library.
void libraryPrintfThreeFormats(Extended value) {
  const long double x = x87unit::toLongDouble(value);
  static char text[5000];
  benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.*Lf", 1, x));
  benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.*Lf", 0, x));
  benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.*Lg", 5, x));
}

Extended ourParse(const Text& text) {
  return numbers::parseNumber(text.field, ",");
}

long double strtoldParse(const Text& text) {
  return std::strtold(text.plain.c_str(), nullptr);
}

long double x87PowerOfTen(long long power) {
  static const std::array<long double, 28> exact = [] {
    std::array<long double, 28> powers{};
    long double next = 1.0L;
    for (long double& p : powers) {
      p = next;
      next *= 10.0L;
    }
    return powers;
  }();
  if (power < 28) return exact[static_cast<std::size_t>(power)];
  std::string text = "1e";
  text += std::to_string(power);
  return std::strtold(text.c_str(), nullptr);
}

// The long double version's reading of the plain texts here (no sign, no blanks): value times
// ten plus digit on the x87 unit for up to 4,900 digits, then one power of ten, values below
// 10^-4932 divided by 10^4096 first.
long double x87Parse(const Text& text) {
  const std::string& plain = text.plain;
  long double whole = 0.0L;
  long long accumulated = 0, dropped = 0, fractionDigits = 0;
  bool afterPoint = false;
  std::size_t i = 0;
  for (; i < plain.size() && plain[i] != 'e'; ++i) {
    if (plain[i] == '.') {
      afterPoint = true;
      continue;
    }
    const int digit = plain[i] - '0';
    if (afterPoint) ++fractionDigits;
    if (accumulated == 0 && digit == 0) continue;
    if (accumulated == 4900) {
      ++dropped;
      continue;
    }
    whole = whole * 10.0L + static_cast<long double>(digit);
    ++accumulated;
  }
  if (accumulated == 0) return 0.0L;
  const long long exponent = i < plain.size() ? std::atoll(plain.c_str() + i + 1) : 0;
  long long power = exponent - fractionDigits + dropped;
  if (power >= 0) return whole * x87PowerOfTen(power);
  for (; power < -4932; power += 4096) whole /= x87PowerOfTen(4096);
  return whole / x87PowerOfTen(-power);
}

// ---- The items -----------------------------------------------------------------------------

// Each text read and its value written in the three formats, per text.
template <bool ours>
void textBatch(benchmark::State& state, bool withExponent, std::size_t maxCharacters) {
  const std::vector<Text> texts = randomTexts(28, withExponent, maxCharacters);
  const std::vector<Extended> values = valuesOf(texts);
  for (auto _ : state) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if constexpr (ours) {
        benchmark::DoNotOptimize(ourParse(texts[i]));
        ourThreeFormats(values[i]);
      } else {
        benchmark::DoNotOptimize(x87Parse(texts[i]));
        x87ThreeFormats(values[i]);
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

template <void (*threeFormats)(Extended)>
void eighteenDigits(benchmark::State& state) {
  const std::vector<Extended> values = eighteenDigitResults();
  for (auto _ : state)
    for (const Extended value : values) threeFormats(value);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

// Near the largest finite value, 1.189e4932, and near the smallest normal one.
template <void (*threeFormats)(Extended)>
void threeFormatsOf(benchmark::State& state, const char* text) {
  const Extended value = numbers::parseNumber(text, ".");
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    threeFormats(value);
  }
}

template <auto reading>
void parse(benchmark::State& state, std::string plain) {
  std::string field = plain;
  for (char& c : field)
    if (c == '.') c = ',';
  const Text text{field, plain};
  for (auto _ : state) {
    benchmark::DoNotOptimize(text);
    benchmark::DoNotOptimize(reading(text));
  }
}

// Registered in pairs, ours first, so that a run lists each item's two sides together.
const bool registered = [] {
  using benchmark::RegisterBenchmark;
  RegisterBenchmark("stress_mix/ours", textBatch<true>, true, 40);
  RegisterBenchmark("stress_mix/x87_version", textBatch<false>, true, 40);
  RegisterBenchmark("plausible_7_characters/ours", textBatch<true>, false, 7);
  RegisterBenchmark("plausible_7_characters/x87_version", textBatch<false>, false, 7);
  RegisterBenchmark("eighteen_digit_results/ours", eighteenDigits<ourThreeFormats>);
  RegisterBenchmark("eighteen_digit_results/x87_version", eighteenDigits<x87ThreeFormats>);
  RegisterBenchmark("near_max/ours", threeFormatsOf<ourThreeFormats>, "1.189e4932");
  RegisterBenchmark("near_max/x87_version", threeFormatsOf<x87ThreeFormats>, "1.189e4932");
  RegisterBenchmark("near_max/c_library_printf", threeFormatsOf<libraryPrintfThreeFormats>,
                    "1.189e4932");
  RegisterBenchmark("near_min/ours", threeFormatsOf<ourThreeFormats>, "3.4e-4932");
  RegisterBenchmark("near_min/x87_version", threeFormatsOf<x87ThreeFormats>, "3.4e-4932");
  for (const std::string text : {"1e4096", "1e4095", "1e-4900"}) {
    std::string name = "parse_";
    name += text;
    RegisterBenchmark((name + "/ours").c_str(), parse<ourParse>, text);
    RegisterBenchmark((name + "/x87_version").c_str(), parse<x87Parse>, text);
    RegisterBenchmark((name + "/strtold").c_str(), parse<strtoldParse>, text);
  }
  RegisterBenchmark("parse_4900_digits/ours", parse<ourParse>, longDigits('.'));
  RegisterBenchmark("parse_4900_digits/x87_version", parse<x87Parse>, longDigits('.'));
  RegisterBenchmark("parse_4900_digits/strtold", parse<strtoldParse>, longDigits('.'));
  return true;
}();

}  // namespace
