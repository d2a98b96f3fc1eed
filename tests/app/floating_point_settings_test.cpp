#include "app/startup.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <ios>

#include "platform/system.h"

namespace {

// Each test leaves the floating-point environment as it found it.
class FloatingPointSettings : public testing::Test {
 protected:
  void SetUp() override { std::fegetenv(&saved_); }
  void TearDown() override { std::fesetenv(&saved_); }

  // Puts the unit into the state a careless library might leave it in: 53-bit precision,
  // rounding upwards, every fault flag pending (masks kept, so nothing traps here).
  static void spoilUnit() {
    // The processor's fields: 53-bit precision 0x0200, rounding upward 0x0800, all six masks.
    platform::setX87ControlWord(0x0200 | 0x0800 | 0x003F);
    std::feraiseexcept(FE_ALL_EXCEPT);
  }

 private:
  std::fenv_t saved_{};
};

TEST_F(FloatingPointSettings, ControlWordIsExtendedNearestMasked) {
  spoilUnit();
  app::applyFloatingPointSettings();
  const unsigned short word = app::currentFloatingPointControlWord();
  EXPECT_EQ(word, app::floatingPointControlWord);
  EXPECT_EQ(word & 0x0300, 0x0300) << "precision control: 64-bit significand";
  EXPECT_EQ(word & 0x0C00, 0) << "rounding control: to nearest";
  EXPECT_EQ(word & 0x3F, 0x3F) << "every exception masked";
}

TEST_F(FloatingPointSettings, PendingFlagsAreCleared) {
  spoilUnit();
  ASSERT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_ALL_EXCEPT);
  app::applyFloatingPointSettings();
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
}

// What the settings mean for a sum: the last bit of a 64-bit significand is kept, and a tie is
// rounded to the even neighbour in both directions. Under the spoilt state each of these sums
// comes out differently.
TEST_F(FloatingPointSettings, SumsRoundToNearestEvenInSixtyFourBits) {
  struct Case {
    long double a, b, sum;
  };
  const Case cases[] = {
      {1.0L, 0x1p-63L, 0x1.0000000000000002p+0L},  // last bit of the significand kept
      {1.0L, 0x1p-64L, 1.0L},                      // tie, even neighbour below
      {0x1.0000000000000002p+0L, 0x1p-64L, 0x1.0000000000000004p+0L},  // tie, even above
      {-1.0L, -0x1p-64L, -1.0L},                                       // tie on the negative side
      {1.0L, 0x1.8p-64L, 0x1.0000000000000002p+0L},                    // above the tie: rounds up
  };
  spoilUnit();
  app::applyFloatingPointSettings();
  for (const Case& c : cases) {
    volatile long double a = c.a;
    volatile long double b = c.b;
    const long double sum = a + b;
    EXPECT_EQ(sum, c.sum) << std::hexfloat << c.a << " + " << c.b;
  }
}

// Faults do not trap: the calculation recognises them by their results.
TEST_F(FloatingPointSettings, FaultsGiveValuesInsteadOfSignals) {
  app::applyFloatingPointSettings();
  volatile long double zero = 0.0L;
  volatile long double one = 1.0L;
  volatile long double huge = 0x1p16383L;
  const long double quotient = one / zero;
  const long double invalid = zero / zero;
  const long double overflow = huge * huge;
  EXPECT_TRUE(std::isinf(quotient));
  EXPECT_TRUE(std::isnan(invalid));
  EXPECT_TRUE(std::isinf(overflow));
}

}  // namespace
