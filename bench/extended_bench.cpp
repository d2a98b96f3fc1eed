// One operation of the software extended type against the same operation of the x87 unit
// (long double), on the same operands: ordinary normal numbers of the magnitudes a fill plan
// meets, taken in turn from a table so that nothing is folded or hoisted.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <random>
#include <type_traits>

#include "arithmetic/extended.h"

namespace {

using blend::Extended;

constexpr std::size_t tableSize = 1024;  // a power of two: the index wraps with a mask

std::array<Extended, tableSize> extendedOperands() {
  std::array<Extended, tableSize> table;
  std::mt19937_64 random(42);
  for (Extended& x : table) {
    const auto field = static_cast<std::uint16_t>(Extended::exponentBias - 10 + random() % 20);
    x = Extended::fromBits(random() % 2 == 0 ? field : static_cast<std::uint16_t>(field | 0x8000U),
                           random() | Extended::integerBit);
  }
  return table;
}

// The same bits as long double, where long double is the x87 format.
std::array<long double, tableSize> longDoubleOperands() {
  const std::array<Extended, tableSize> source = extendedOperands();
  std::array<long double, tableSize> table{};
  for (std::size_t i = 0; i < tableSize; ++i) {
    const std::uint64_t significand = source[i].significand();
    const std::uint16_t signExponent = source[i].signExponent();
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signExponent, 2);
    std::memcpy(&table[i], bytes, sizeof(long double));
  }
  return table;
}

template <typename T>
const std::array<T, tableSize>& operands() {
  if constexpr (std::is_same_v<T, Extended>) {
    static const auto table = extendedOperands();
    return table;
  } else {
    static const auto table = longDoubleOperands();
    return table;
  }
}

struct Add {
  template <typename T>
  T operator()(T a, T b) const {
    return a + b;
  }
};
struct Subtract {
  template <typename T>
  T operator()(T a, T b) const {
    return a - b;
  }
};
struct Multiply {
  template <typename T>
  T operator()(T a, T b) const {
    return a * b;
  }
};
struct Divide {
  template <typename T>
  T operator()(T a, T b) const {
    return a / b;
  }
};

template <typename T, typename Operation>
void binary(benchmark::State& state) {
  const auto& table = operands<T>();
  std::size_t i = 0;
  for (auto _ : state) {
    T result = Operation{}(table[i], table[(i + 1) % tableSize]);
    benchmark::DoNotOptimize(result);
    i = (i + 1) % tableSize;
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK_TEMPLATE(binary, Extended, Add);
BENCHMARK_TEMPLATE(binary, long double, Add);
BENCHMARK_TEMPLATE(binary, Extended, Subtract);
BENCHMARK_TEMPLATE(binary, long double, Subtract);
BENCHMARK_TEMPLATE(binary, Extended, Multiply);
BENCHMARK_TEMPLATE(binary, long double, Multiply);
BENCHMARK_TEMPLATE(binary, Extended, Divide);
BENCHMARK_TEMPLATE(binary, long double, Divide);

}  // namespace
