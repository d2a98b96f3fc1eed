// The 128-bit helpers on both paths, the compiler's unsigned __int128 and the 64-bit halves:
// a product divided by one of its factors gives back the other and the remainder added to it.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "arithmetic/wide_integer.h"

namespace blend::wide {
namespace {

// The tests below compare the halves with multiply and divide as the build chose them: where the
// compiler has its own 128-bit type that must be the compiler's, or they would hold the halves
// to themselves.
#if defined(__SIZEOF_INT128__) && !defined(QUOZMAR_PORTABLE_INT128)
static_assert(hasNativeInt128);
#endif

// Factors drawn with random lengths, so that short and full-width ones both come often.
std::uint64_t factor(std::mt19937_64& random) {
  return random() >> std::uniform_int_distribution<int>(0, 63)(random);
}

TEST(WideInteger, DivisionUndoesMultiplicationOnBothPaths) {
  std::mt19937_64 random(3);
  for (int i = 0; i < 200'000; ++i) {
    const std::uint64_t a = factor(random);
    const std::uint64_t b = factor(random) | 1U;
    const std::uint64_t r = random() % b;
    const U128 product = add(multiplyPortable(a, b), U128{0, r});
    ASSERT_EQ(multiplyPortable(a, b), multiply(a, b)) << a << " * " << b;
    ASSERT_EQ(dividePortable(product, b), (Division{a, r})) << a << " * " << b << " + " << r;
    ASSERT_EQ(divide(product, b), (Division{a, r})) << a << " * " << b << " + " << r;
  }
}

// The ends of the range, where a quotient digit estimated from the divisor's upper half is
// furthest off or the divisor needs no shift: the largest quotient and remainder for each divisor.
TEST(WideInteger, DivisionAtTheEdgesOnBothPaths) {
  constexpr std::uint64_t all = ~std::uint64_t{0};
  const std::uint64_t divisors[] = {1,
                                    2,
                                    3,
                                    0xFFFF'FFFFU,
                                    0x1'0000'0000U,
                                    0x1'0000'0001U,
                                    0x7FFF'FFFF'FFFF'FFFFU,
                                    0x8000'0000'0000'0000U,
                                    0x8000'0000'0000'0001U,
                                    0x8000'0000'FFFF'FFFFU,
                                    0xFFFF'FFFF'0000'0000U,
                                    0xFFFF'FFFF'0000'0001U,
                                    all - 1,
                                    all};
  for (const std::uint64_t d : divisors)
    for (const std::uint64_t q : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{0xFFFF'FFFFU},
                                  std::uint64_t{0x1'0000'0000U}, all - 1, all})
      for (const std::uint64_t r : {std::uint64_t{0}, d / 2, d - 1}) {
        const U128 n = add(multiplyPortable(q, d), U128{0, r});
        ASSERT_EQ(dividePortable(n, d), (Division{q, r})) << q << " * " << d << " + " << r;
        ASSERT_EQ(divide(n, d), (Division{q, r})) << q << " * " << d << " + " << r;
      }
}

struct LeftShift {
  U128 value;
  int shift;
  U128 expected;
};
constexpr LeftShift leftShifts[] = {
    {{0, 1}, 0, {0, 1}},
    {{0, 1}, 1, {0, 2}},
    {{0, 0x8000'0000'0000'0001U}, 1, {1, 2}},  // the low word's top bit into the high word
    {{0, 1}, 63, {0, 0x8000'0000'0000'0000U}},
    {{0, 1}, 64, {1, 0}},  // from here on the low word alone, moved into the high one
    {{0x1234, 0xF0}, 68, {0xF00, 0}},
    {{0, 1}, 127, {0x8000'0000'0000'0000U, 0}},
    {{~std::uint64_t{0}, ~std::uint64_t{0}}, 64, {~std::uint64_t{0}, 0}},
};

constexpr bool everyLeftShiftHolds() {
  for (const LeftShift& c : leftShifts)
    if (!(shiftLeft(c.value, c.shift) == c.expected)) return false;
  return true;
}
// Worked out by the compiler too, where a shift past a word's width is an error and not whatever
// the processor makes of it.
static_assert(everyLeftShiftHolds());

TEST(WideInteger, ShiftingLeft) {
  for (const LeftShift& c : leftShifts)
    EXPECT_EQ(shiftLeft(c.value, c.shift), c.expected) << "shift " << c.shift;
}

TEST(WideInteger, ShiftingRightKeepsASignOfTheBitsShiftedOut) {
  struct Case {
    U128 value;
    int shift;
    U128 expected;
  };
  static constexpr Case cases[] = {
      {{0x8000'0000'0000'0000U, 0}, 0, {0x8000'0000'0000'0000U, 0}},
      {{0x8000'0000'0000'0000U, 0}, 127, {0, 1}},
      {{0x8000'0000'0000'0000U, 0}, 64, {0, 0x8000'0000'0000'0000U}},
      {{1, 0}, 65, {0, 1}},                      // the one bit falls off: sticky
      {{1, 1}, 1, {0, 0x8000'0000'0000'0001U}},  // the low bit falls off: sticky
      {{1, 0}, 1, {0, 0x8000'0000'0000'0000U}},  // nothing set falls off
      {{0, 2}, 1, {0, 1}},
      {{0, 1}, 200, {0, 1}},
      {{0, 0}, 200, {0, 0}},
      {{0x20, 0}, 68, {0, 0x2}},
      {{0x21, 0}, 68, {0, 0x3}},
  };
  // Worked out by the compiler as well, where a shift past a word's width is an error.
  static_assert([] {
    for (const Case& c : cases)
      if (!(shiftRightSticky(c.value, c.shift) == c.expected)) return false;
    return true;
  }());
  for (const Case& c : cases)
    EXPECT_EQ(shiftRightSticky(c.value, c.shift), c.expected) << "shift " << c.shift;
}

}  // namespace
}  // namespace blend::wide
