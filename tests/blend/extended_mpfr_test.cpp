// The software extended type held to MPFR, a reference that shares nothing with the x87 unit:
// 64-bit precision, the exponent range of the 80-bit format down to its smallest denormal,
// and each result subnormalised, so that a result below the normal range is rounded once at
// the precision a denormal keeps. Finite operands only (MPFR has no signalling NaNs, and its
// underflow flag counts from the smallest denormal rather than the smallest normal).
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cstdint>
#include <string>
#include <vector>

#include "extended_operands.h"

namespace blend::test {
namespace {

constexpr mpfr_prec_t precision = 64;

bool isFinite(Extended x) {
  return (x.signExponent() & Extended::exponentMask) != Extended::exponentMask &&
         ((x.signExponent() & Extended::exponentMask) == 0 ||
          (x.significand() & Extended::integerBit) != 0);
}

// One MPFR number of 64 bits.
class Number {
 public:
  Number() { mpfr_init2(value_, precision); }
  ~Number() { mpfr_clear(value_); }
  Number(const Number&) = delete;
  Number& operator=(const Number&) = delete;

  mpfr_ptr get() { return value_; }

  // Exact: a 64-bit significand times a power of two within the range.
  void set(Extended x) {
    const int field = x.signExponent() & Extended::exponentMask;
    mpfr_set_uj(value_, x.significand(), MPFR_RNDN);
    mpfr_mul_2si(value_, value_, (field == 0 ? 1 : field) - Extended::exponentBias - 63, MPFR_RNDN);
    if ((x.signExponent() & Extended::signBit) != 0) mpfr_neg(value_, value_, MPFR_RNDN);
  }

 private:
  mpfr_t value_;
};

class AgainstMpfr : public testing::Test {
 protected:
  void SetUp() override {
    savedMin_ = mpfr_get_emin();
    savedMax_ = mpfr_get_emax();
    // MPFR's significands lie in [1/2, 1): the largest finite value is (1 − 2^-64) × 2^16384
    // and the smallest denormal 1/2 × 2^-16444.
    ASSERT_EQ(mpfr_set_emin(-16444), 0);
    ASSERT_EQ(mpfr_set_emax(16384), 0);
  }
  void TearDown() override {
    mpfr_set_emin(savedMin_);
    mpfr_set_emax(savedMax_);
  }

  // The flags both can tell: invalid, division by zero, overflow, inexact.
  static constexpr std::uint8_t flagsMpfrTells =
      FloatFlags::invalid | FloatFlags::divisionByZero | FloatFlags::overflow | FloatFlags::inexact;

  void compare(Operation operation, Extended a, Extended b) {
    FloatFlags flags;
    const Extended ours = run(operation, a, b, flags);
    left_.set(a);
    right_.set(b);
    mpfr_clear_flags();
    int ternary = 0;
    switch (operation) {
      case Operation::add:
        ternary = mpfr_add(result_.get(), left_.get(), right_.get(), MPFR_RNDN);
        break;
      case Operation::subtract:
        ternary = mpfr_sub(result_.get(), left_.get(), right_.get(), MPFR_RNDN);
        break;
      case Operation::multiply:
        ternary = mpfr_mul(result_.get(), left_.get(), right_.get(), MPFR_RNDN);
        break;
      case Operation::divide:
        ternary = mpfr_div(result_.get(), left_.get(), right_.get(), MPFR_RNDN);
        break;
    }
    ternary = mpfr_subnormalize(result_.get(), ternary, MPFR_RNDN);
    const auto theirFlags =
        static_cast<std::uint8_t>((mpfr_nanflag_p() != 0 ? FloatFlags::invalid : 0) |
                                  (mpfr_divby0_p() != 0 ? FloatFlags::divisionByZero : 0) |
                                  (mpfr_overflow_p() != 0 ? FloatFlags::overflow : 0) |
                                  (ternary != 0 ? FloatFlags::inexact : 0));
    ++compared_;
    if (sameValue(ours) && (flags.bits() & flagsMpfrTells) == theirFlags) return;
    if (++mismatched_ <= 12)
      examples_ += "  " + show(a) + " " + symbol(operation) + " " + show(b) + " = " + show(ours) +
                   " flags " + std::to_string(flags.bits() & flagsMpfrTells) + ", MPFR flags " +
                   std::to_string(theirFlags) + "\n";
  }

  ::testing::AssertionResult verdict() const {
    std::printf("compared %ld operations with MPFR, %ld mismatched\n", compared_, mismatched_);
    if (mismatched_ == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << mismatched_ << " of " << compared_ << " differ from MPFR, among them:\n"
           << examples_;
  }

 private:
  bool sameValue(Extended ours) {
    if (mpfr_nan_p(result_.get()) != 0) return ours.isNaN();
    if (mpfr_signbit(result_.get()) != ((ours.signExponent() & Extended::signBit) != 0))
      return false;
    if (mpfr_inf_p(result_.get()) != 0)
      return (ours.signExponent() & Extended::exponentMask) == Extended::exponentMask &&
             ours.significand() == Extended::integerBit;
    if (!isFinite(ours)) return false;
    Number converted;
    converted.set(ours);
    return mpfr_equal_p(converted.get(), result_.get()) != 0;
  }

  mpfr_exp_t savedMin_ = 0;
  mpfr_exp_t savedMax_ = 0;
  Number left_, right_, result_;
  long compared_ = 0;
  long mismatched_ = 0;
  std::string examples_;
};

TEST_F(AgainstMpfr, FiniteEdgeValuesAndRandomPairs) {
  std::vector<Extended> values;
  for (const Extended x : edgeValues())
    if (isFinite(x)) values.push_back(x);
  for (const Operation operation : allOperations)
    for (const Extended a : values)
      for (const Extended b : values) compare(operation, a, b);

  constexpr int pairsPerOperation = 200'000;
  OperandSource source(31337);
  for (const Operation operation : allOperations) {
    for (int i = 0; i < pairsPerOperation;) {
      const auto [a, b] = source.pair(operation);
      if (!isFinite(a) || !isFinite(b)) continue;
      compare(operation, a, b);
      ++i;
    }
  }
  EXPECT_TRUE(verdict());
}

}  // namespace
}  // namespace blend::test
