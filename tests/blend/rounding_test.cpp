// The one rounding rule that the arithmetic and the number texts share, as a caller sees it: a
// significand with the fraction of a unit dropped below it, rounded to nearest with ties to even,
// and a dropped part given by its half bit and whether anything lies below that. The expected
// values are written out from the rule itself, not from the code under test.
#include <gtest/gtest.h>

#include <cstdint>

#include "arithmetic/extended.h"

namespace blend {
namespace {

constexpr std::uint64_t all = ~std::uint64_t{0};

TEST(Rounding, ToNearestWithTiesToEven) {
  struct Case {
    std::uint64_t kept;
    std::uint64_t rest;
    std::uint64_t significand;
    bool carried;
  };
  const Case cases[] = {
      {0x8000'0000'0000'0000U, 0, 0x8000'0000'0000'0000U, false},             // nothing dropped
      {0x8000'0000'0000'0000U, 1, 0x8000'0000'0000'0000U, false},             // a trace below
      {0x8000'0000'0000'0000U, halfUnit - 1, 0x8000'0000'0000'0000U, false},  // just below half
      {0x8000'0000'0000'0000U, halfUnit, 0x8000'0000'0000'0000U, false},      // tie, even: stays
      {0x8000'0000'0000'0001U, halfUnit, 0x8000'0000'0000'0002U, false},      // tie, odd: up
      {0x8000'0000'0000'0001U, halfUnit - 1, 0x8000'0000'0000'0001U, false},  // odd, below half
      {0x8000'0000'0000'0000U, halfUnit + 1, 0x8000'0000'0000'0001U, false},  // just above half
      {0x8000'0000'0000'0000U, all, 0x8000'0000'0000'0001U, false},
      {all - 1, halfUnit, all - 1, false},          // the largest even significand at a tie
      {all, halfUnit - 1, all, false},              // the largest, below half: no carry
      {all, halfUnit, Extended::integerBit, true},  // 1.11…1 at an odd tie: 10.0
      {all, all, Extended::integerBit, true},
  };
  for (const Case& c : cases) {
    const RoundedSignificand rounded = roundSignificand(c.kept, c.rest);
    EXPECT_EQ(rounded.significand, c.significand) << std::hex << c.kept << " + " << c.rest;
    EXPECT_EQ(rounded.carried, c.carried) << std::hex << c.kept << " + " << c.rest;
    EXPECT_EQ(roundsUp(c.kept, c.rest), c.significand != c.kept || c.carried)
        << std::hex << c.kept << " + " << c.rest;
  }
}

// The dropped part from its half bit and its sticky bit: nothing, less than half, exactly half,
// more than half, as fractions of the unit that the rounding above then reads.
TEST(Rounding, DroppedFractionFromTheHalfAndTheStickyBit) {
  EXPECT_EQ(droppedFraction(false, false), 0U) << "nothing dropped is no fraction at all";
  EXPECT_GT(droppedFraction(false, true), 0U);
  EXPECT_LT(droppedFraction(false, true), halfUnit);
  EXPECT_EQ(droppedFraction(true, false), halfUnit);
  EXPECT_GT(droppedFraction(true, true), halfUnit);
  struct Case {
    bool half;
    bool sticky;
    bool evenUp;
    bool oddUp;
  };
  const Case cases[] = {
      {false, false, false, false},
      {false, true, false, false},
      {true, false, false, true},
      {true, true, true, true},
  };
  for (const Case& c : cases) {
    const std::uint64_t rest = droppedFraction(c.half, c.sticky);
    EXPECT_EQ(roundsUp(0x8000'0000'0000'0000U, rest), c.evenUp) << c.half << c.sticky;
    EXPECT_EQ(roundsUp(0x8000'0000'0000'0001U, rest), c.oddUp) << c.half << c.sticky;
  }
}

}  // namespace
}  // namespace blend
