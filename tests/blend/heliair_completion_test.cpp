#include <gtest/gtest.h>

#include <algorithm>

#include "blend/blend.h"
#include "exact.h"
#include "test_support.h"

namespace blend::test {
namespace {

struct CompletionCase {
  const char* name;
  long double o2In, n2In, heIn;  // percentages as typed; 0 for an empty field
  long double o2, n2, he;        // expected after completion
  long double tolerance;         // 0: exact to the last bit
  bool completed;
  std::array<Gas, 2> written;
};

void PrintTo(const CompletionCase& c, std::ostream* os) {
  *os << c.name;
}

class HeliairCompletionCase : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(HeliairCompletionCase, CompletesFromTheLeadingPercentage) {
  const CompletionCase& c = GetParam();
  const HeliairCompletion r = completeHeliairTarget(c.o2In, c.n2In, c.heIn);
  if (c.tolerance == 0.0L) {
    EXPECT_LD_SAME(r.o2, c.o2);
    EXPECT_LD_SAME(r.n2, c.n2);
    EXPECT_LD_SAME(r.he, c.he);
  } else {
    EXPECT_LD_NEAR(r.o2, c.o2, c.tolerance);
    EXPECT_LD_NEAR(r.n2, c.n2, c.tolerance);
    EXPECT_LD_NEAR(r.he, c.he, c.tolerance);
  }
  EXPECT_EQ(r.completed, c.completed);
  if (c.completed) {
    EXPECT_EQ(r.written, c.written);
  }
}

constexpr long double k5 = kFiveDecimals;
constexpr auto O2 = Gas::O2;
constexpr auto N2 = Gas::N2;
constexpr auto He = Gas::He;

INSTANTIATE_TEST_SUITE_P(
    Examples, HeliairCompletionCase,
    ::testing::Values(
        CompletionCase{"Oxygen18", 18, 0, 0, 18, 68.53846L, 13.46154L, k5, true, {N2, He}},
        CompletionCase{"Nitrogen60", 0, 60, 0, 15.75758L, 60, 24.24242L, k5, true, {O2, He}},
        CompletionCase{"Helium30", 0, 0, 30, 14.56L, 55.44L, 30, k5, true, {N2, O2}},
        // Whatever else was entered is replaced once oxygen leads.
        CompletionCase{
            "OxygenLeadsOverEntries", 18, 50, 40, 18, 68.53846L, 13.46154L, k5, true, {N2, He}},
        CompletionCase{
            "ZeroOxygenDoesNotLead", 0, 60, 35, 15.75758L, 60, 24.24242L, k5, true, {O2, He}},
        CompletionCase{
            "NegativeZeroDoesNotLead", -0.0L, 60, 0, 15.75758L, 60, 24.24242L, k5, true, {O2, He}},
        // Above the oxygen of air the helium share turns negative and is kept.
        CompletionCase{"Oxygen21", 21, 0, 0, 21, 79.96154L, -0.96154L, k5, true, {N2, He}},
        CompletionCase{
            "NegativeOxygenLeads", -5, 60, 0, -5, -19.03846L, 124.03846L, k5, true, {N2, He}},
        CompletionCase{"HeliumAbove100", 0, 0, 150, -10.4L, -39.6L, 150, k5, true, {N2, O2}},
        // Exact to the last bit: 20.8 / 20.8 is 1, and 100 - 20.8 rounds to the same 79.2.
        CompletionCase{"AirByOxygen", 20.8L, 0, 0, 20.8L, 79.2L, 0, 0, true, {N2, He}},
        CompletionCase{"PureHelium", 0, 0, 100, 0, 0, 100, 0, true, {N2, O2}},
        CompletionCase{"NothingGiven", 0, 0, 0, 0, 0, 0, 0, false, {}}),
    RowName());

// The completion against its exact values with the decimal air ratio 20.8 : 79.2: oxygen and
// nitrogen in that ratio, helium the rest of 100. A few roundings apart at most; a constant held
// only to double precision would be thousands of units off.
TEST(HeliairCompletion, AgreesWithTheExactAirRatio) {
  const mpq_class o2PerN2 = ratio(208, 792);
  double worst = 0.0;
  for (long double given = -150.0L; given <= 250.0L; given += 0.1L) {
    if (given == 0.0L) continue;
    const mpq_class g = exact(given);
    const mpq_class scale = abs(g) + 100;
    const struct {
      HeliairCompletion actual;
      mpq_class o2, n2;
    } rows[] = {{completeHeliairTarget(given, 0, 0), g, g / o2PerN2},
                {completeHeliairTarget(0, given, 0), g * o2PerN2, g},
                {completeHeliairTarget(0, 0, given), (100 - g) * ratio(208, 1000),
                 (100 - g) * ratio(792, 1000)}};
    for (const auto& row : rows) {
      worst = std::max(worst, unitsApart(exact(row.actual.o2), row.o2, scale));
      worst = std::max(worst, unitsApart(exact(row.actual.n2), row.n2, scale));
      worst = std::max(worst, unitsApart(exact(row.actual.he), 100 - row.o2 - row.n2, scale));
    }
  }
  EXPECT_LE(worst, 16.0);
}

}  // namespace
}  // namespace blend::test
