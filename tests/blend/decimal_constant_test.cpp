// The decimal constants of the calculation are the 80-bit values nearest to their decimals:
// decimal() against the C library's correctly rounded strtold, for the constants the program
// uses and for random decimals of up to 18 digits. The compiler works the program's constants
// out; their bit patterns are written here as x87 long double literals hold them and checked
// when this file compiles, and again at run time against strtold and the x87 unit's own division.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "arithmetic/extended.h"
#include "tests/support/c_notation.h"
#include "tests/support/long_double_bridge.h"
#include "tests/support/x87_unit.h"

namespace blend {
namespace {

std::string decimalText(std::int64_t digits, int places) {
  return std::to_string(digits) + "e-" + std::to_string(places);
}

void expectNearest(std::int64_t digits, int places) {
  const long double expected = testsupport::strtoldInCNotation(decimalText(digits, places));
  EXPECT_TRUE(decimal(digits, places).sameBits(x87unit::toExtended(expected)))
      << decimalText(digits, places);
}

// Every constant the program builds with decimal() or fromInt64(), with the bits the x87 unit
// holds for the same literal (sign and exponent, significand).
struct ProgramConstant {
  std::int64_t digits;
  int places;
  std::uint16_t signExponent;
  std::uint64_t significand;
};

constexpr ProgramConstant programConstants[] = {
    {9999, 2, 0x4005, 0xC7FA'E147'AE14'7AE1},   // 99.99: the lowest sum of a mixture
    {10001, 2, 0x4005, 0xC805'1EB8'51EB'851F},  // 100.01: the highest
    {208, 1, 0x4003, 0xA666'6666'6666'6666},    // 20.8: air's oxygen, percent
    {792, 1, 0x4005, 0x9E66'6666'6666'6666},    // 79.2: air's nitrogen, percent
    {208, 3, 0x3FFC, 0xD4FD'F3B6'45A1'CAC1},    // 0.208
    {792, 3, 0x3FFE, 0xCAC0'8312'6E97'8D50},    // 0.792
    {21, 2, 0x3FFC, 0xD70A'3D70'A3D7'0A3D},     // 0.21: the richest nitrox still named air
    {20875, 2, 0x4006, 0xD0C0'0000'0000'0000},  // 208.75: van der Waals attraction, helium
    {6, 3, 0x3FF7, 0xC49B'A5E3'53F7'CED9},      // 0.006: van der Waals co-volume, helium
    {1, 3, 0x3FF5, 0x8312'6E97'8D4F'DF3B},      // 0.001: the reference volume
    {1, 0, 0x3FFF, 0x8000'0000'0000'0000},      {10, 0, 0x4002, 0xA000'0000'0000'0000},
    {100, 0, 0x4005, 0xC800'0000'0000'0000},    {293, 0, 0x4007, 0x9280'0000'0000'0000},  // K
    {2078, 0, 0x400A, 0x81E0'0000'0000'0000},    // helium's gas constant
    {100000, 0, 0x400F, 0xC350'0000'0000'0000},  // Pa per bar
};

constexpr Extended bitsOf(const ProgramConstant& c) {
  return Extended::fromBits(c.signExponent, c.significand);
}

constexpr bool programConstantsHaveTheirBits() {
  for (const ProgramConstant& c : programConstants) {
    if (!decimal(c.digits, c.places).sameBits(bitsOf(c))) return false;
    if (c.places == 0 && !Extended::fromInt64(c.digits).sameBits(bitsOf(c))) return false;
  }
  return true;
}
static_assert(programConstantsHaveTheirBits());

// The edges of the format that the number texts name: those of long double on the x87 unit.
static_assert(Extended::infinity().sameBits(Extended::fromBits(0x7FFF, 0x8000'0000'0000'0000)));
static_assert(Extended::smallestNormal().sameBits(Extended::fromBits(0x0001,
                                                                     0x8000'0000'0000'0000)));
static_assert(Extended::largestFinite().sameBits(Extended::fromBits(0x7FFE,
                                                                    0xFFFF'FFFF'FFFF'FFFF)));

TEST(DecimalConstant, TheProgramsConstantsAreTheNearestValues) {
  for (const ProgramConstant& c : programConstants) expectNearest(c.digits, c.places);
}

TEST(DecimalConstant, TheWrittenBitsAreTheX87UnitsOwn) {
  const std::uint16_t saved = x87unit::controlWord();
  x87unit::setControlWord(x87unit::maskedControlWord);
  for (const ProgramConstant& c : programConstants) {
    std::int64_t divisor = 1;
    for (int i = 0; i < c.places; ++i) divisor *= 10;
    const x87unit::Outcome unit = x87unit::run(
        x87unit::Operation::divide, x87unit::fromInt64(c.digits), x87unit::fromInt64(divisor));
    const x87unit::Bits written{c.significand, c.signExponent};
    EXPECT_EQ(unit.value, written) << decimalText(c.digits, c.places);
    const long double parsed = testsupport::strtoldInCNotation(decimalText(c.digits, c.places));
    EXPECT_TRUE(x87unit::toExtended(parsed).sameBits(bitsOf(c))) << decimalText(c.digits, c.places);
  }
  x87unit::setControlWord(saved);
  using limits = std::numeric_limits<long double>;
  EXPECT_TRUE(Extended::infinity().sameBits(x87unit::toExtended(limits::infinity())));
  EXPECT_TRUE(Extended::smallestNormal().sameBits(x87unit::toExtended(limits::min())));
  EXPECT_TRUE(Extended::largestFinite().sameBits(x87unit::toExtended(limits::max())));
}

TEST(DecimalConstant, RandomDecimalsAreTheNearestValues) {
  std::mt19937_64 random{2080U};
  std::uniform_int_distribution<std::int64_t> digits{-999'999'999'999'999'999,
                                                     999'999'999'999'999'999};
  std::uniform_int_distribution<int> places{0, 18};
  for (int i = 0; i < 20000; ++i) expectNearest(digits(random), places(random));
}

}  // namespace
}  // namespace blend
