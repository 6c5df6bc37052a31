// SPDX-License-Identifier: GPL-3.0-or-later
// What the plot explains of a watched run, from Insight states and steps set up by hand: no
// widget, only the picture's shapes in the plot's pixels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/explanation/explanation_picture.h"
#include "plot/geometry.h"
#include "run/algorithm_table.h"
#include "run/step_caption.h"
#include "run/tempo.h"

namespace {

using Picture = ExplanationPicture;

constexpr int32_t kWidth = 698;
constexpr int32_t kCount = 10;

// Tests describe a run by setting known, told and verfahren, then read the picture Explain
// returns. GoogleTest makes a new fixture object for every test, so changes do not reach the next
// one; within a loop over cases they do stay.
class Explaining : public ::testing::Test {
 protected:
  // Position p holds 1000 * p, so a step can name fitting values, such as 2000 and 5000 at
  // positions 2 and 5. Positions count from 1; entries 0 and 11 stay 0.
  void SetUp() override {
    scale.Prepare(kWidth, kCount);
    for (int32_t p = 1; p <= kCount; ++p)
      values[static_cast<size_t>(p)] = 1000 * p;
  }

  // The request holds pointers to the fixture's members, so PictureOf sees known and values as
  // they are at the call. A null operation stands for a run that has shown no step yet, a rate of
  // 0 for a paused one.
  Picture Explain(int64_t rate, const Step* operation = nullptr, bool largeView = false) {
    return PictureOf({.rate = rate,
                      .told = told,
                      .verfahren = verfahren,
                      .width = kWidth,
                      .count = kCount,
                      .known = &known,
                      .operation = operation,
                      .values = &values},
                     scale, largeView);
  }
  static int32_t X(int32_t p) { return ColumnByQuotient(kWidth, kCount, p); }
  int32_t Y(int32_t p) const { return ValueRow(kWidth, values[static_cast<size_t>(p)]); }
  // The columns of the marks of first..last, edge to edge.
  static Picture::Columns Under(int32_t first, int32_t last) { return {X(first) - 2, X(last) + 2}; }

  PlotScale scale;
  sfeld values = sfeld(kCount + 2, 0);
  Insight known;
  bool told = true;
  int32_t verfahren = NumberOf("Bubble-Sort 1");
};

// Both sides are positions, so the third field is kNone. Where a position is compared with a value
// in hand, the second field is kNone and the third holds the value, as in {5, kNone, 2500}.
const Step kComparison = Step::Compared({3, 4, Comparison::kNone}, {1, 0});

TEST(LargeMarks, EightUpToFourHundredSixUpToAThousandNoneBeyond) {
  struct Case {
    int32_t count;
    int32_t side;
  };
  // The counts lie on both sides of each limit: 400 and 401, 1000 and 1001.
  for (const Case c : {Case{200, 8}, Case{400, 8}, Case{401, 6}, Case{1000, 6}, Case{1001, 0},
                       Case{2000, 0}, Case{16000, 0}}) {
    EXPECT_EQ(LargeMarkSize(c.count), c.side) << c.count << " values";
  }
}

TEST_F(Explaining, NothingAboveOneHundredASecond) {
  // A pass and a final part give the picture something to say. The check at 100 after the loop
  // shows that it is the rate, not an empty state, that keeps the faster pictures empty.
  known.pass = 2;
  known.finalPart = {9, 10};
  for (const int64_t rate : {int64_t{300}, int64_t{1000000}, kUnlimitedRate}) {
    EXPECT_TRUE(Explain(rate, &kComparison).Empty()) << rate;
    EXPECT_TRUE(Explain(rate, &kComparison, true).Empty()) << rate << " in the large view";
  }
  EXPECT_FALSE(Explain(100, &kComparison).Empty());
}

TEST_F(Explaining, ThePhaseFromOneHundredTheStepFromTenASecond) {
  known.pass = 3;
  const std::string phase = PhaseCaption(known);
  const std::string step = StepCaption(kComparison, values, kCount);
  // Empty captions on the expected side would make the cases below prove little. The wording comes
  // from the caption functions themselves; the cases test which captions appear and in what order.
  ASSERT_FALSE(phase.empty());
  ASSERT_FALSE(step.empty());
  struct Case {
    const char* name;
    int64_t rate;
    bool told;
    const Step* operation;
    std::vector<std::string> captions;
  };
  // Rate 0 counts as slow, not as unlimited, and before the first step the waiting caption takes
  // the step's place. An untold run has its own caption instead of the phase, although known.pass
  // is still 3.
  const Case cases[] = {
      {"100 /s", 100, true, &kComparison, {phase}},
      {"30 /s", 30, true, &kComparison, {phase}},
      {"10 /s", 10, true, &kComparison, {phase, step}},
      {"1 /s", 1, true, &kComparison, {phase, step}},
      {"Pause before the first step", 0, true, nullptr, {phase, kWaitingCaption}},
      {"Pause after a step", 0, true, &kComparison, {phase, step}},
      {"told nothing at 100 /s", 100, false, &kComparison, {kUntoldRunCaption}},
      {"told nothing at 10 /s", 10, false, &kComparison, {kUntoldRunCaption, step}},
  };
  for (const Case& c : cases) {
    told = c.told;
    EXPECT_EQ(Explain(c.rate, c.operation).captions, c.captions) << c.name;
  }
}

TEST_F(Explaining, WithoutAPhaseTheStepStandsAlone) {
  EXPECT_EQ(Explain(10, &kComparison).captions,
            std::vector<std::string>{StepCaption(kComparison, values, kCount)});
  EXPECT_TRUE(Explain(100, &kComparison).Empty()) << "nothing told, nothing to say at 100 /s";
}

TEST_F(Explaining, FinalOrderedAndHeapPartsAreStripsUnderTheirColumns) {
  struct Case {
    const char* name;
    Insight known;
    std::vector<Picture::Strip> strips;
  };
  Insight final;
  final.finalPart = {8, 10};
  Insight ordered;
  ordered.orderedPart = {1, 4};
  Insight building;
  building.heap = {1, 10};
  // The final strip comes first in the list, before the heap's, and heapWhole turns the latter
  // from kHeapBuilding into kHeapWhole.
  Insight sorting;
  sorting.heap = {1, 6};
  sorting.heapWhole = true;
  sorting.finalPart = {7, 10};
  // Positions 11 and 12 hold no values, so the strip ends at 10.
  Insight beyond;
  beyond.finalPart = {9, 12};
  const Case cases[] = {
      {"final", final, {{StripKind::kFinal, Under(8, 10)}}},
      {"ordered", ordered, {{StripKind::kOrdered, Under(1, 4)}}},
      {"heap being built", building, {{StripKind::kHeapBuilding, Under(1, 10)}}},
      {"heap and sorted end",
       sorting,
       {{StripKind::kFinal, Under(7, 10)}, {StripKind::kHeapWhole, Under(1, 6)}}},
      {"beyond the values", beyond, {{StripKind::kFinal, Under(9, 10)}}},
  };
  for (const Case& c : cases) {
    known = c.known;
    const Picture picture = Explain(100);
    EXPECT_EQ(picture.strips, c.strips) << c.name;
    EXPECT_TRUE(picture.frames.empty()) << c.name;
  }
}

TEST_F(Explaining, ShakerSortsBoundsAreFramedWithItsDirectionAndFinalEnds) {
  // No finalPart is set: the final strips follow from the bounds alone. Of ten values, 3..8 leaves
  // 1..2 below and 9..10 above, whichever way the sweep goes.
  known.bounds = {3, 8};
  for (const int32_t direction : {1, -1}) {
    known.direction = direction;
    const Picture picture = Explain(100);
    EXPECT_EQ(picture.frames, (std::vector<Picture::Frame>{{FrameKind::kBounds, Under(3, 8)}}));
    EXPECT_EQ(picture.strips, (std::vector<Picture::Strip>{{StripKind::kFinal, Under(1, 2)},
                                                           {StripKind::kFinal, Under(9, 10)}}));
    ASSERT_EQ(picture.arrows.size(), 1u);
    EXPECT_EQ(picture.arrows[0].kind, direction > 0 ? ArrowKind::kSweepUp : ArrowKind::kSweepDown);
  }
}

TEST_F(Explaining, TheInnermostCallIsFramedWithThePivotLineAcrossItAlone) {
  // Calls are listed from the outermost to the innermost, so the last entry, 2..6, is framed and
  // 1..10 is not. The pivot line lies at the row of 4000 and ends with that frame instead of
  // crossing the plot.
  known.calls = {{1, {1, 10}, Step::kNone}, {1, {2, 6}, Step::kNone}};
  known.pivot = 4000;
  const Picture picture = Explain(100);
  EXPECT_EQ(picture.frames, (std::vector<Picture::Frame>{{FrameKind::kRange, Under(2, 6)}}));
  ASSERT_TRUE(picture.pivotLine);
  EXPECT_EQ(*picture.pivotLine, (Picture::Line{ValueRow(kWidth, 4000), Under(2, 6)}));
  EXPECT_TRUE(picture.thirds.empty()) << "Quick-Sort has no thirds";
  EXPECT_TRUE(picture.arrows.empty());
}

TEST_F(Explaining, StoogeSortsThirdsAndBitonicSortsBlockDirection) {
  // How the third field of a call is read depends on verfahren: for Stooge-Sort it is the length
  // of a third, for Bitonic-Sort it is 1 for an ascending block and 0 for a descending one.
  verfahren = NumberOf("Stooge-Sort");
  // 1..9 by thirds of 3: 1..6 and 4..9, the ticks between 3 and 4 and between 6 and 7.
  known.calls = {{1, {1, 9}, 3}};
  EXPECT_EQ(Explain(100).thirds, (std::vector<int32_t>{(X(3) + X(4)) / 2, (X(6) + X(7)) / 2}));
  known.calls = {{1, {4, 5}, Step::kNone}};
  EXPECT_TRUE(Explain(100).thirds.empty()) << "a range of two has no thirds";

  verfahren = NumberOf("Bitonic-Sort");
  known.stage = 4;
  for (const int32_t ascending : {1, 0}) {
    known.calls = {{1, {5, 8}, ascending}};
    const Picture picture = Explain(100);
    ASSERT_EQ(picture.arrows.size(), 1u) << ascending;
    EXPECT_EQ(picture.arrows[0].kind, ascending ? ArrowKind::kAscending : ArrowKind::kDescending);
    EXPECT_EQ(picture.arrows[0].x, (X(5) + X(8)) / 2);
    EXPECT_TRUE(picture.thirds.empty());
  }
}

TEST_F(Explaining, TheGapIsABracketBetweenThePositionsOfTheStepShown) {
  known.gap = 3;
  struct Case {
    const char* name;
    int32_t verfahren;
    Step step;
    std::vector<Picture::Bracket> brackets;
  };
  // A bracket needs two places exactly known.gap apart, as 5 - 2 = 3. With a value in hand the
  // comparison names only position 7, and the other end is 7 - 3 = 4, not 10. The move names both
  // its target 4 and its source 7. Positions 2 and 3 are 1 apart, so they get none.
  const Case cases[] = {
      {"Comb-Sort's comparison",
       NumberOf("Comb-Sort"),
       Step::Compared({2, 5, Comparison::kNone}, {1, 0}),
       {{BracketKind::kGap, X(2), X(5)}}},
      {"Comb-Sort's exchange",
       NumberOf("Comb-Sort"),
       Step::Exchanged(2, 5, 2000, 5000, {1, 2}),
       {{BracketKind::kGap, X(2), X(5)}}},
      {"Shell-Sort's comparison with the value in hand",
       NumberOf("Shell-Sort"),
       Step::Compared({7, Comparison::kNone, 2500, Role::kScan, Role::kHeld}, {1, 0}),
       {{BracketKind::kGap, X(4), X(7)}}},
      {"Shell-Sort's move",
       NumberOf("Shell-Sort"),
       Step::Placed(4, 4000, 7000, 7, {1, 1}),
       {{BracketKind::kGap, X(4), X(7)}}},
      {"positions not a gap apart",
       NumberOf("Comb-Sort"),
       Step::Compared({2, 3, Comparison::kNone}, {1, 0}),
       {}},
  };
  for (const Case& c : cases) {
    verfahren = c.verfahren;
    EXPECT_EQ(Explain(100, &c.step).brackets, c.brackets) << c.name;
  }
}

TEST_F(Explaining, TheSearchIntervalAndOetSortsPairs) {
  known.search = {2, 5};
  EXPECT_EQ(Explain(100).brackets,
            (std::vector<Picture::Bracket>{{BracketKind::kSearch, X(2), X(5)}}));
  known.search = {};
  known.oddPhase = 0;
  // Phase 0 pairs from position 2 and leaves 1 and 10 over, which gives four ticks, each midway
  // between the columns of its pair. Phase 1 pairs from 1 and leaves none over, hence five.
  EXPECT_EQ(Explain(100).pairTicks, (std::vector<int32_t>{(X(2) + X(3)) / 2, (X(4) + X(5)) / 2,
                                                          (X(6) + X(7)) / 2, (X(8) + X(9)) / 2}));
  known.oddPhase = 1;
  EXPECT_EQ(Explain(100).pairTicks.size(), 5u) << "1-2, 3-4, 5-6, 7-8, 9-10";
}

TEST_F(Explaining, TheLeadingSideOfAComparisonIsRingedApart) {
  struct Case {
    const char* name;
    Comparison comparison;
    std::vector<Picture::Point> rings;
  };
  // The ring follows the role and not the side: kMinimum is ringed as the first side, kFixed as
  // the second, both at position 2. A parent in hand has no position to ring, and of two children
  // neither leads.
  const Case cases[] = {
      {"minimum and scan", {2, 6, Comparison::kNone, Role::kMinimum, Role::kScan}, {{X(2), Y(2)}}},
      {"scan and fixed", {6, 2, Comparison::kNone, Role::kScan, Role::kFixed}, {{X(2), Y(2)}}},
      {"child and parent held", {6, Comparison::kNone, 300, Role::kChild, Role::kParent}, {}},
      {"root and path", {1, 8, Comparison::kNone, Role::kRoot, Role::kPath}, {{X(1), Y(1)}}},
      {"two children", {4, 5, Comparison::kNone, Role::kChild, Role::kChild}, {}},
      {"no roles", {4, 5, Comparison::kNone}, {}},
  };
  for (const Case& c : cases) {
    const Step step = Step::Compared(c.comparison, {1, 0});
    EXPECT_EQ(Explain(100, &step).roleRings, c.rings) << c.name;
    EXPECT_FALSE(Explain(100, &step).heldMark) << c.name;
  }
  told = false;
  const Step minimum =
      Step::Compared({2, 6, Comparison::kNone, Role::kMinimum, Role::kScan}, {1, 0});
  EXPECT_TRUE(Explain(100, &minimum).roleRings.empty()) << "a run that tells nothing";
}

TEST_F(Explaining, TheValueInHandIsAHollowMarkAboveThePlaceItWouldTake) {
  verfahren = NumberOf("Insert-Sort");
  // Position 5 is compared with 2500 in hand. That value would go right behind the compared one,
  // so its mark stands in column 5 + 1 = 6, at the row of 2500 and not of the 6000 stored there.
  const Step step = Step::Compared({5, Comparison::kNone, 2500, Role::kScan, Role::kHeld}, {1, 0});
  const Picture picture = Explain(100, &step);
  ASSERT_TRUE(picture.heldMark);
  EXPECT_EQ(*picture.heldMark, (Picture::Point{X(6), ValueRow(kWidth, 2500)}));
}

TEST_F(Explaining, TheLargeViewDrawsEveryMarkTheOperationInRedAndWideLines) {
  const Step exchange = Step::Exchanged(2, 7, 2000, 7000, {1, 2});
  const Picture picture = Explain(100, &exchange, true);
  EXPECT_EQ(picture.markSize, 8);
  EXPECT_EQ(picture.lineWidth, 3);
  // The ten plain marks come first, position p at index p - 1, then a red one for either end of
  // the exchange: 12 in all. The size is asserted because the lines below index up to it.
  ASSERT_EQ(picture.marks.size(), static_cast<size_t>(kCount) + 2);
  for (int32_t p = 1; p <= kCount; ++p) {
    EXPECT_EQ(picture.marks[static_cast<size_t>(p - 1)], (Picture::Mark{{X(p), Y(p)}, false})) << p;
  }
  EXPECT_EQ(picture.marks[kCount], (Picture::Mark{{X(2), Y(2)}, true}));
  EXPECT_EQ(picture.marks[kCount + 1], (Picture::Mark{{X(7), Y(7)}, true}));
  EXPECT_TRUE(picture.comparedRings.empty());

  const Picture compared = Explain(100, &kComparison, true);
  EXPECT_EQ(compared.comparedRings, (std::vector<Picture::Point>{{X(3), Y(3)}, {X(4), Y(4)}}));
  EXPECT_EQ(Explain(100, &kComparison).lineWidth, 1) << "the normal view";
  EXPECT_TRUE(Explain(100, &kComparison).marks.empty());
}

TEST_F(Explaining, TheLargeViewDrawsTheLineOfAHeldValueAcrossTheRange) {
  known.calls = {{1, {3, 8}, Step::kNone}};
  // The held value comes from the step itself, as known.pivot is not set here. Its line spans the
  // call's range 3..8; the ring goes to position 4 alone, since a value in hand has no position.
  const Step step = Step::Compared({4, Comparison::kNone, 6000, Role::kScan, Role::kPivot}, {1, 0});
  const Picture picture = Explain(100, &step, true);
  ASSERT_TRUE(picture.heldLine);
  EXPECT_EQ(*picture.heldLine, (Picture::Line{ValueRow(kWidth, 6000), Under(3, 8)}));
  EXPECT_EQ(picture.comparedRings, (std::vector<Picture::Point>{{X(4), Y(4)}}));
}

}  // namespace
