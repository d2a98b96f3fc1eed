// Reading and writing number texts, with the texts and values of a typical click, and the
// extremes where the exact decimal conversion has the most digits to work through.
#include <benchmark/benchmark.h>

#include <string>

#include "numbers/number_text.h"

namespace {

void parseNumber(benchmark::State& state, std::string text) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(text);
    benchmark::DoNotOptimize(numbers::parseNumber(text, ","));
  }
}
BENCHMARK_CAPTURE(parseNumber, short_fraction, std::string{"20,8"});
BENCHMARK_CAPTURE(parseNumber, whole, std::string{"200"});
BENCHMARK_CAPTURE(parseNumber, exponent, std::string{"1,5e2"});
BENCHMARK_CAPTURE(parseNumber, nineteen_digits, std::string{"1234567890,123456789"});
BENCHMARK_CAPTURE(parseNumber, large_exponent, std::string{"1e4900"});

using Format = std::string (*)(blend::Extended, std::string_view);

void format(benchmark::State& state, Format f, const char* text) {
  blend::Extended value = numbers::parseNumber(text, ".");
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(f(value, ","));
  }
}
// The results of the initial form: 48.59848 bar of oxygen, 1014.0152 litres of nitrox.
BENCHMARK_CAPTURE(format, oneDecimal, numbers::formatOneDecimal, "48.598484848484848");
BENCHMARK_CAPTURE(format, noDecimals, numbers::formatNoDecimals, "140.34646");
BENCHMARK_CAPTURE(format, litres, numbers::formatLitres, "1014.0151515151515");
BENCHMARK_CAPTURE(format, oneDecimal_huge, numbers::formatOneDecimal, "1e4900");
BENCHMARK_CAPTURE(format, oneDecimal_tiny, numbers::formatOneDecimal, "1e-4900");

}  // namespace
