// The software extended type held to the x87 unit, bit for bit and flag for flag: the edge
// values of the format against each other, millions of random operand pairs drawn to hit the
// hard cases, and the conversion from int64_t.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "arithmetic/checked.h"
#include "extended_operands.h"
#include "tests/support/long_double_bridge.h"
#include "tests/support/x87_unit.h"

namespace blend::test {
namespace {

constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t smallest = std::numeric_limits<std::int64_t>::min();

// The unit runs with the precision and rounding the type implements, every exception masked.
class AgainstX87 : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = x87unit::controlWord();
    ASSERT_EQ(saved_ & 0x0F00, 0x0300) << "the x87 unit should round to nearest at 64 bits";
    x87unit::setControlWord(x87unit::maskedControlWord);
  }
  void TearDown() override { x87unit::setControlWord(saved_); }

 private:
  std::uint16_t saved_ = 0;
};

// Counts the operations compared and the mismatches, and keeps the first few for the report.
class Tally {
 public:
  void compare(Operation operation, Extended a, Extended b) {
    FloatFlags flags;
    const Extended ours = run(operation, a, b, flags);
    const x87unit::Outcome unit = x87unit::run(operation, toUnit(a), toUnit(b));
    record(
        ours.sameBits(fromUnit(unit.value)) && flags.bits() == (unit.flags & comparedFlags), [&] {
          return show(a) + " " + symbol(operation) + " " + show(b) + " = " + show(ours) +
                 " flags " + std::to_string(flags.bits()) + ", x87: " + show(fromUnit(unit.value)) +
                 " flags " + std::to_string(unit.flags & comparedFlags);
        });
  }

  void compareFromInt64(std::int64_t value) {
    const Extended ours = Extended::fromInt64(value);
    const Extended unit = fromUnit(x87unit::fromInt64(value));
    record(ours.sameBits(unit), [&] {
      return "fromInt64(" + std::to_string(value) + ") = " + show(ours) + ", fild: " + show(unit);
    });
  }

  // One line for the log, so that a run tells how much was compared.
  ::testing::AssertionResult verdict() const {
    std::printf("compared %ld operations with the x87 unit, %ld mismatched\n", compared_,
                mismatched_);
    if (mismatched_ == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << mismatched_ << " of " << compared_ << " differ from the x87 unit, among them:\n"
           << examples_;
  }

 private:
  // The description is written only for the few mismatches shown.
  template <typename Describe>
  void record(bool same, Describe describe) {
    ++compared_;
    if (same) return;
    if (++mismatched_ <= 12) examples_ += "  " + describe() + "\n";
  }

  long compared_ = 0;
  long mismatched_ = 0;
  std::string examples_;
};

TEST_F(AgainstX87, EveryPairOfEdgeValues) {
  const std::vector<Extended> values = edgeValues();
  Tally tally;
  for (const Operation operation : allOperations)
    for (const Extended a : values)
      for (const Extended b : values) tally.compare(operation, a, b);
  EXPECT_TRUE(tally.verdict());
}

// The ordered comparisons as the unit's, also where the calculation compares checked values: a NaN
// or an encoding the unit refuses is unordered (every one of them false but "!="), −0 equals +0, a
// denormal lies between zero and the smallest normal, a pseudo-denormal has the value of its twin
// with exponent 1. Two values have the same bits when their 80-bit images are the same bytes.
TEST_F(AgainstX87, ComparisonsOfEveryPairOfEdgeValues) {
  const std::vector<Extended> values = edgeValues();
  const char* const names[] = {
      "<", "<=", ">", ">=", "==", "!=", "<= checked", ">= checked", "== checked", "same bits as"};
  long mismatched = 0;
  for (const Extended a : values) {
    for (const Extended b : values) {
      const long double x = x87unit::toLongDouble(a), y = x87unit::toLongDouble(b);
      const Checked c = a, d = b;
      const bool ours[] = {(a < b),  (a <= b), (a > b),  (a >= b), (a == b),
                           (a != b), (c <= d), (c >= d), (c == d), a.sameBits(b)};
      const bool unit[] = {(x < y),  (x <= y), (x > y),  (x >= y), (x == y),
                           (x != y), (x <= y), (x >= y), (x == y), std::memcmp(&x, &y, 10) == 0};
      for (int i = 0; i < 10; ++i) {
        if (ours[i] == unit[i]) continue;
        if (++mismatched <= 12)
          ADD_FAILURE() << show(a) << " " << names[i] << " " << show(b) << " is " << ours[i]
                        << ", the unit says " << unit[i];
      }
    }
  }
  EXPECT_EQ(mismatched, 0);
}

TEST_F(AgainstX87, RandomOperandPairs) {
  constexpr int pairsPerOperation = 1'000'000;
  OperandSource source(20240611);
  Tally tally;
  for (const Operation operation : allOperations) {
    for (int i = 0; i < pairsPerOperation; ++i) {
      const auto [a, b] = source.pair(operation);
      tally.compare(operation, a, b);
    }
  }
  EXPECT_TRUE(tally.verdict());
}

TEST_F(AgainstX87, ConversionFromInt64IsExactAsFild) {
  Tally tally;
  std::mt19937_64 random(9);
  for (const std::int64_t n :
       {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, largest, smallest})
    tally.compareFromInt64(n);
  for (int i = 0; i < 100'000; ++i) {
    const auto n = static_cast<std::int64_t>(random());
    tally.compareFromInt64(n >> std::uniform_int_distribution<int>(0, 63)(random));
  }
  EXPECT_TRUE(tally.verdict());
}

}  // namespace
}  // namespace blend::test
