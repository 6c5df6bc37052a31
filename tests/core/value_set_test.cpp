// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "data/value_set.h"
#include "platform/pseudo_random.h"
#include "support/numbers.h"
#include "support/run_fixture.h"
#include "support/value_lists.h"

namespace {

using ValueSet = RunFixture;

// The value that feld must hold at a position, counted from 1, after generating n values in an
// arrangement.
struct Expected {
  int32_t n;
  int32_t arrangement;
  int32_t position;
  int32_t value;
};

// A ramp over all positions is i * 20000 / n: with 1600 values positions 1 to 3 give 12.5, 25 and
// 37.5, so 12, 25 and 38. The falling ramp uses n - i instead. Ramps over half the positions climb
// twice as fast, 40 a step at 1000 values. In the alternating arrangement even positions follow
// the rising ramp and odd ones the falling ramp.
TEST_F(ValueSet, RampsRoundHalvesToEven) {
  for (const Expected& e : {
           Expected{200, kVorsortiert, 1, 100},
           Expected{200, kVorsortiert, 2, 200},
           Expected{200, kVorsortiert, 200, 20000},
           Expected{200, kEntgegengesetzt, 1, 19900},
           Expected{200, kEntgegengesetzt, 199, 100},
           Expected{200, kEntgegengesetzt, 200, 0},
           Expected{1600, kVorsortiert, 1, 12},
           Expected{1600, kVorsortiert, 2, 25},
           Expected{1600, kVorsortiert, 3, 38},
           Expected{1600, kVorsortiert, 1600, 20000},
           Expected{1600, kEntgegengesetzt, 1, 19988},
           Expected{1600, kEntgegengesetzt, 3, 19962},
           Expected{1600, kEntgegengesetzt, 1599, 12},
           Expected{1600, kEntgegengesetzt, 1600, 0},
           Expected{16000, kVorsortiert, 1, 1},
           Expected{16000, kVorsortiert, 2, 2},
           Expected{16000, kVorsortiert, 3, 4},
           Expected{16000, kVorsortiert, 4, 5},
           Expected{1000, kErsteHaelfteVorsortiert, 1, 40},
           Expected{1000, kErsteHaelfteVorsortiert, 500, 20000},
           Expected{1000, kErsteHaelfteVorsortiert, 501, 19960},
           Expected{1000, kErsteHaelfteVorsortiert, 999, 40},
           Expected{1000, kErsteHaelfteVorsortiert, 1000, 0},
           Expected{1000, kZweiteHaelfteVorsortiert, 1, 19960},
           Expected{1000, kZweiteHaelfteVorsortiert, 500, 0},
           Expected{1000, kZweiteHaelfteVorsortiert, 501, 40},
           Expected{1000, kZweiteHaelfteVorsortiert, 1000, 20000},
           Expected{1000, kDrittelUnsortiert, 1, 20},
           Expected{1000, kDrittelUnsortiert, 333, 6660},
           Expected{1000, kDrittelUnsortiert, 667, 13340},
           Expected{1000, kDrittelUnsortiert, 1000, 20000},
           Expected{1000, kHaelfteVorsortiert, 2, 40},
           Expected{1000, kHaelfteVorsortiert, 4, 80},
           Expected{1000, kHaelfteVorsortiert, 1000, 20000},
           Expected{1000, kAlternierend, 1, 19980},
           Expected{1000, kAlternierend, 2, 40},
           Expected{1000, kAlternierend, 3, 19940},
           Expected{1000, kAlternierend, 999, 20},
           Expected{1000, kAlternierend, 1000, 20000},
       }) {
    Generate(e.n, e.arrangement);
    EXPECT_EQ(feld[e.position], e.value)
        << "n " << e.n << ", arrangement " << e.arrangement << ", position " << e.position;
  }
}

TEST_F(ValueSet, EveryPermittedCountMatchesExactRationalRounding) {
  // Round(i * 20000 / n) with ties to even, in integers.
  auto exact = [](int64_t numerator, int64_t n) {
    // Comparing twice the remainder with n finds the half without fractions: 3 * 20000 / 1600 is
    // 37 with remainder 800, and 2 * 800 equals n, so the odd 37 goes up to 38.
    const int64_t q = numerator / n, r = numerator % n;
    if (2 * r < n) return q;
    if (2 * r > n) return q + 1;
    return q % 2 == 0 ? q : q + 1;
  };
  for (int32_t n = 200; n <= 16000; n += 200) {
    Generate(n, kVorsortiert);
    for (int32_t i = 1; i <= n; ++i)
      ASSERT_EQ(feld[i], exact(int64_t{i} * 20000, n)) << n << " " << i;
    Generate(n, kErsteHaelfteVorsortiert);
    // Only the falling half is checked here; it reaches 0 at position n.
    for (int32_t i = n / 2 + 1; i <= n; ++i)
      ASSERT_EQ(feld[i], exact(int64_t{n - i} * 40000, n)) << n << " " << i;
  }
}

TEST_F(ValueSet, SegmentsMeetWithoutGapForAnyCount) {
  // With 5 values the first segment has 5 / 2 = 2 positions, and the second starts at position 3
  // with (5 - 3) * 8000 = 16000.
  Generate(5, kErsteHaelfteVorsortiert);
  EXPECT_EQ(Values(), (std::vector<int32_t>{8000, 16000, 16000, 8000, 0}));
  Generate(5, kZweiteHaelfteVorsortiert);
  // Here the distance is taken from the exact middle 2.5, so positions 2 and 3 both give 0.5 *
  // 8000 = 4000.
  EXPECT_EQ(Values(), (std::vector<int32_t>{12000, 4000, 4000, 12000, 20000}));
  Generate(7, kDrittelUnsortiert);
  EXPECT_EQ(feld[1], 2857);
  EXPECT_EQ(feld[2], 5714);
  EXPECT_EQ(feld[5], 14286);
  EXPECT_EQ(feld[6], 17143);
  EXPECT_EQ(feld[7], 20000);
  // The middle third is random: 6666 plus a draw below 6666, so 13331 at most.
  for (int32_t p : {3, 4}) {
    EXPECT_GE(feld[p], 6666);
    EXPECT_LE(feld[p], 13331);
  }
}

TEST_F(ValueSet, RandomDrawsOnePerRandomPositionInOrder) {
  struct Case {
    int32_t arrangement;
    int32_t draws;
  };
  for (const Case& c : {Case{kUnsortiert, 200}, Case{kDrittelUnsortiert, 66},
                        Case{kHaelfteVorsortiert, 100}, Case{kVorsortiert, 0}}) {
    SetRandomSeed(4711);
    Generate(200, c.arrangement);
    const uint32_t after = RandomSeed();
    SetRandomSeed(4711);
    // The range passed to Random does not matter here: a draw moves the seed on by one step
    // whatever its range, so the seed afterwards shows how many draws were made.
    for (int32_t d = 0; d < c.draws; ++d)
      Random(2);
    EXPECT_EQ(after, RandomSeed()) << "arrangement " << c.arrangement;
  }
  // The first draw lands in position 1 ("unsortiert"), in position t + 1 ("Drittel").
  SetRandomSeed(4711);
  const int32_t first = Random(20000);
  SetRandomSeed(4711);
  Generate(200, kUnsortiert);
  EXPECT_EQ(feld[1], first);
  SetRandomSeed(4711);
  const int32_t band = 6666 + Random(6666);
  SetRandomSeed(4711);
  Generate(200, kDrittelUnsortiert);
  // The third of 200 is 66 positions, so the ramp ends at 66, the draws fill 67 to 132, and the
  // ramp resumes at 133 with 133 * 100.
  EXPECT_EQ(feld[66], 6600);
  EXPECT_EQ(feld[67], band);
  EXPECT_EQ(feld[133], 13300);
}

TEST_F(ValueSet, RandomValuesStayInTheirRanges) {
  Generate(16000, kUnsortiert);
  EXPECT_TRUE(
      std::ranges::all_of(DataPositions(16000), [](int32_t v) { return v >= 0 && v <= 19999; }));
  Generate(16000, kHaelfteVorsortiert);
  // Odd positions hold the random values in this arrangement; the even ones lie on the ramp, which
  // does reach 20000.
  for (int32_t i = 1; i <= 16000; i += 2)
    ASSERT_LT(feld[i], 20000);
}

TEST_F(ValueSet, WritesOnlyPositionsOneToAnzahl) {
  // No arrangement produces a negative value, so -7 marks the slots that were not written.
  std::fill(feld.begin(), feld.end(), -7);
  for (int32_t k = 0; k < 8; ++k) {
    Generate(200, k);
    EXPECT_EQ(feld[0], -7);
    EXPECT_TRUE(std::all_of(feld.begin() + 201, feld.end(), [](int32_t v) { return v == -7; }));
    EXPECT_TRUE(std::ranges::none_of(DataPositions(200), [](int32_t v) { return v == -7; }));
  }
}

TEST_F(ValueSet, ArrangementOutsideTheListWritesNothing) {
  Generate(200, kVorsortiert);
  const auto before = feld;
  // The arrangements run from 0 to 7, so -1 and 8 are the nearest numbers outside.
  for (int32_t k : {-1, 8, 1000}) {
    Generate(200, k);
    EXPECT_EQ(feld, before);
  }
  // A count of zero leaves feld unchanged as well.
  Generate(0, kUnsortiert);
  EXPECT_EQ(feld, before);
}

}  // namespace
