// The big whole numbers of the exact decimal conversions against GMP: products with powers of
// five that cross the limb and the table boundaries, shifts by whole and partial limbs, and the
// quotient below 2^64 at its edges (exact, one short of 2^64, 2^64 itself).
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "numbers/big_unsigned.h"

namespace {

using numbers::BigUnsigned;

mpz_class fromWord(std::uint64_t word) {
  // In two halves: GMP takes unsigned long, which has 32 bits on Windows.
  mpz_class value{static_cast<unsigned long>(word >> 32)};
  value <<= 32;
  value += static_cast<unsigned long>(word & 0xFFFF'FFFFU);
  return value;
}

// The whole value, read 64 bits at a time through the public interface.
mpz_class toMpz(BigUnsigned value) {
  mpz_class result;
  for (mp_bitcnt_t shift = 0; value.bitLength() > 0; shift += 64) {
    result += fromWord(value.low64()) << shift;
    value.shiftRight(64);
  }
  return result;
}

mpz_class powerOfFive(int exponent) {
  mpz_class result;
  mpz_ui_pow_ui(result.get_mpz_t(), 5, static_cast<unsigned long>(exponent));
  return result;
}

// start × 5^fives × 2^twos, on both sides.
struct Operand {
  BigUnsigned big;
  mpz_class exact;
};
Operand operand(std::uint64_t start, int fives, int twos) {
  BigUnsigned big{start};
  big.multiplyByPowerOfFive(fives);
  big.shiftLeft(twos);
  return {big, (fromWord(start) * powerOfFive(fives)) << static_cast<mp_bitcnt_t>(twos)};
}

TEST(BigUnsigned, PowersOfFiveAndShiftsAreExact) {
  std::mt19937_64 random{5};
  for (int fives = 0; fives <= 5000; fives += fives < 300 ? 1 : 37) {
    for (const std::uint64_t start : {std::uint64_t{1}, ~std::uint64_t{0}, random() | 1}) {
      const Operand value = operand(start, fives, 0);
      ASSERT_EQ(toMpz(value.big), value.exact) << start << " * 5^" << fives;
      ASSERT_EQ(value.big.bitLength(),
                static_cast<int>(mpz_sizeinbase(value.exact.get_mpz_t(), 2)));
      for (const mp_bitcnt_t shift : {1U, 63U, 64U, 65U, 128U, 200U}) {
        BigUnsigned left = value.big;
        left.shiftLeft(static_cast<int>(shift));
        ASSERT_EQ(toMpz(left), value.exact << shift) << "<< " << shift;
        BigUnsigned right = value.big;
        const bool inexact = right.shiftRight(static_cast<int>(shift));
        ASSERT_EQ(toMpz(right), value.exact >> shift) << ">> " << shift;
        ASSERT_EQ(inexact, ((value.exact >> shift) << shift) != value.exact) << ">> " << shift;
      }
    }
  }
}

// Shifts right that drop only zeros, the lowest set bit alone, or it and more, across whole
// limbs: the bits kept, their length and whether a set bit was dropped, as GMP has them.
TEST(BigUnsigned, ShiftsRightTellWhetherASetBitWasDropped) {
  std::mt19937_64 random{66};
  for (const int fives : {0, 1, 27, 28, 64, 100, 300}) {
    for (const std::uint64_t start : {std::uint64_t{1}, ~std::uint64_t{0}, random() | 1}) {
      for (const int shift : {1, 2, 40, 63, 64, 65, 127, 128, 129, 200, 1000}) {
        // The lowest set bit at shift - 1 (dropped), at shift (kept), above it.
        for (const int twos : {shift - 1, shift, shift + 1, shift + 70}) {
          const Operand value = operand(start, fives, twos);
          BigUnsigned right = value.big;
          const bool inexact = right.shiftRight(shift);
          const mpz_class kept = value.exact >> static_cast<mp_bitcnt_t>(shift);
          SCOPED_TRACE(std::to_string(start) + " * 5^" + std::to_string(fives) + " * 2^" +
                       std::to_string(twos) + " >> " + std::to_string(shift));
          ASSERT_EQ(toMpz(right), kept);
          ASSERT_EQ(right.bitLength(),
                    kept == 0 ? 0 : static_cast<int>(mpz_sizeinbase(kept.get_mpz_t(), 2)));
          ASSERT_EQ(inexact, (kept << static_cast<mp_bitcnt_t>(shift)) != value.exact);
        }
      }
    }
  }
}

void expectQuotient(const Operand& dividend, const Operand& divisor) {
  const std::optional<BigUnsigned::SmallQuotient> actual =
      BigUnsigned::divideToSmallQuotient(dividend.big, divisor.big);
  const mpz_class quotient = dividend.exact / divisor.exact;
  const mpz_class remainder = dividend.exact % divisor.exact;
  if (mpz_sizeinbase(quotient.get_mpz_t(), 2) > 64) {
    EXPECT_FALSE(actual) << dividend.exact << " / " << divisor.exact;
    return;
  }
  ASSERT_TRUE(actual) << dividend.exact << " / " << divisor.exact;
  EXPECT_EQ(fromWord(actual->value), quotient) << dividend.exact << " / " << divisor.exact;
  EXPECT_EQ(actual->inexact, remainder != 0) << dividend.exact << " / " << divisor.exact;
}

TEST(BigUnsigned, SmallQuotientsAtTheirEdges) {
  constexpr std::uint64_t largest = ~std::uint64_t{0};
  std::mt19937_64 random{64};
  for (int fives = 0; fives <= 4960; fives += fives < 100 ? 1 : 53) {
    for (const int twos : {0, 1, 62, 63, 64, 65, 127}) {
      const Operand divisor = operand(1, fives, twos);
      // Exact quotients, the largest one below 2^64 among them, and 2^64 itself.
      for (const std::uint64_t quotient :
           {std::uint64_t{1}, std::uint64_t{2}, random(), largest - 1, largest})
        expectQuotient(operand(quotient, fives, twos), divisor);
      expectQuotient(operand(1, fives, twos + 64), divisor);
      // Remainders: the dividend a little above and below multiples, and a much longer one.
      for (int round = 0; round < 4; ++round) {
        const std::uint64_t start = random() >> (random() % 64);
        expectQuotient(operand(start | 1, fives + 1, twos), divisor);
        expectQuotient(operand(start | 1, fives, twos + 1 + static_cast<int>(random() % 64)),
                       divisor);
        if (fives > 0) expectQuotient(operand(start | 1, fives - 1, twos + 3), divisor);
        expectQuotient(operand(start | 1, fives + 30, twos + 10), divisor);
      }
    }
  }
}

// Divisors whose leading 64 bits are all ones (2^64 - 1 shifted): the estimate's divisor, their
// leading bits plus one, must still fit a word. The same divisors times powers of five, across
// limbs, too.
TEST(BigUnsigned, SmallQuotientsOfDivisorsWithTheirLeadingBitsAllSet) {
  constexpr std::uint64_t largest = ~std::uint64_t{0};
  std::mt19937_64 random{65};
  for (const int fives : {0, 1, 50, 400}) {
    for (const int twos : {0, 1, 6, 63, 64, 65, 130}) {
      const Operand divisor = operand(largest, fives, twos);
      expectQuotient(divisor, divisor);
      expectQuotient(operand(largest, fives, twos + 63), divisor);
      expectQuotient(operand(largest, fives, twos + 64), divisor);
      for (int round = 0; round < 8; ++round) {
        expectQuotient(operand(random() | 1, fives + 1 + static_cast<int>(random() % 20), twos),
                       divisor);
        expectQuotient(operand(random() >> (random() % 64), fives, twos + 1), divisor);
      }
    }
  }
}

TEST(BigUnsigned, ZeroIsEmptyAndDividesToZero) {
  BigUnsigned zero{0};
  zero.multiplyByPowerOfFive(100);
  zero.shiftLeft(100);
  EXPECT_EQ(zero.bitLength(), 0);
  for (const int bits : {64, 200}) {
    BigUnsigned shifted{0};
    shifted.shiftLeft(bits);
    EXPECT_EQ(shifted.bitLength(), 0) << bits;
  }
  EXPECT_FALSE(zero.shiftRight(3));
  const auto quotient = BigUnsigned::divideToSmallQuotient(zero, BigUnsigned{7});
  ASSERT_TRUE(quotient);
  EXPECT_EQ(quotient->value, 0U);
  EXPECT_FALSE(quotient->inexact);
}

}  // namespace
