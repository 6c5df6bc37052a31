// SPDX-License-Identifier: GPL-3.0-or-later
// The Tafel's values: a typed list read or refused with the place of its first bad entry, and
// the shapes drawn on a generator of the Tafel's own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/tafel/board_values.h"
#include "data/value_set.h"
#include "platform/pseudo_random.h"
#include "support/case_names.h"

namespace {

// One accepted text with the numbers it must yield. The name becomes the test's suffix, so it must
// be unique and hold only letters, digits or underscores.
struct GoodList {
  const char* name;
  const char* text;
  std::vector<int32_t> values;
};
// GoogleTest finds this by argument-dependent lookup, so a failing case shows its text rather than
// the struct's raw bytes.
void PrintTo(const GoodList& list, std::ostream* os) {
  *os << '"' << list.text << '"';
}

// Blanks around a comma or semicolon belong to that separator, so "1 ,2" holds two entries. One
// separator at the end adds no entry, "007" is decimal 7, and "-0" passes the range as 0.
const GoodList kGoodLists[] = {
    {"Commas", "5, 3, 8, 3, 1", {5, 3, 8, 3, 1}},
    {"Semicolons", "5;3;8", {5, 3, 8}},
    {"Spaces", "  7   0\t20000 ", {7, 0, 20000}},
    {"Mixed", "1 ,2; 3 4", {1, 2, 3, 4}},
    {"TrailingSeparator", "9, 8,", {9, 8}},
    {"SignsAndZeros", "+12, 007, -0", {12, 7, 0}},
    {"Fewest", "1 2", {1, 2}},
};

class GoodValueList : public ::testing::TestWithParam<GoodList> {};

TEST_P(GoodValueList, GivesItsValues) {
  const ValueListReading reading = ReadValueList(GetParam().text);
  EXPECT_EQ(reading.error, "");
  EXPECT_EQ(reading.values, GetParam().values);
}

INSTANTIATE_TEST_SUITE_P(Lists, GoodValueList, ::testing::ValuesIn(kGoodLists),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadList {
  const char* name;
  // Owned strings, because the text of TooMany is built at run time and a plain pointer into that
  // temporary would dangle.
  std::string text;
  std::string error;
};
void PrintTo(const BadList& list, std::ostream* os) {
  *os << '"' << list.text << '"';
}

// Numbers(3) gives "1 2 3 "; the blank at the end does not count as a further entry.
std::string Numbers(int count) {
  std::string text;
  for (int k = 1; k <= count; ++k)
    text += std::to_string(k) + " ";
  return text;
}

// Places count from 1 and include missing entries, so the gap in "1,,2" is place 2. The twenty
// digits of Huge exceed 64 bits, yet must be refused as out of range and not as something other
// than a number.
const BadList kBadLists[] = {
    {"NotANumber", "5, 3, abc, 1", "„abc“ an Stelle 3 ist keine ganze Zahl"},
    {"Fraction", "2.5, 3", "„2.5“ an Stelle 1 ist keine ganze Zahl"},
    {"DigitsAndLetters", "4 5x 6", "„5x“ an Stelle 2 ist keine ganze Zahl"},
    {"TooLarge", "1, 20001", "„20001“ an Stelle 2 liegt nicht zwischen 0 und 20000"},
    {"Negative", "1; -4; 2", "„-4“ an Stelle 2 liegt nicht zwischen 0 und 20000"},
    {"Huge", "99999999999999999999 1",
     "„99999999999999999999“ an Stelle 1 liegt nicht zwischen 0 und 20000"},
    {"EmptyEntry", "1,,2", "An Stelle 2 fehlt eine Zahl"},
    {"LeadingSeparator", ", 1, 2", "An Stelle 1 fehlt eine Zahl"},
    {"OnlyOne", "17", "Mindestens 2 Zahlen, hier nur 1"},
    {"Nothing", "   ", "Keine Zahlen eingegeben"},
    {"TooMany", Numbers(41), "Höchstens 40 Zahlen: „41“ an Stelle 41 ist eine zu viel"},
};

class BadValueList : public ::testing::TestWithParam<BadList> {};

TEST_P(BadValueList, SaysWhatIsWrongWhereAndGivesNoValues) {
  const ValueListReading reading = ReadValueList(GetParam().text);
  EXPECT_EQ(reading.error, GetParam().error);
  EXPECT_TRUE(reading.values.empty());
  EXPECT_FALSE(reading.Good());
}

INSTANTIATE_TEST_SUITE_P(Lists, BadValueList, ::testing::ValuesIn(kBadLists),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ValueListText, ReadsBackAsTheSameValues) {
  // Both ends of the range, a repeated value and an unsorted order must survive the way to text
  // and back.
  const std::vector<int32_t> values{20000, 0, 3, 3, 17};
  EXPECT_EQ(ValueListText(values), "20000, 0, 3, 3, 17");
  EXPECT_EQ(ReadValueList(ValueListText(values)).values, values);
}

class EveryShape : public ::testing::TestWithParam<int32_t> {};

TEST_P(EveryShape, GivesTheCountInRangeAndLeavesTheProgramsGeneratorAlone) {
  SetRandomSeed(4711);
  PseudoRandom own(99);
  // From the fewest to the most values a typed list may have, with odd counts between, where
  // halves and quarters do not divide evenly.
  for (const int32_t count : {2, 3, 7, 13, 40}) {
    const std::vector<int32_t> values = ShapedValues(GetParam(), count, own);
    ASSERT_EQ(values.size(), static_cast<size_t>(count));
    for (const int32_t value : values) {
      EXPECT_GE(value, 0);
      EXPECT_LE(value, kMaxValue);
    }
  }
  // A shape that drew from the program's generator instead of the one handed in would have moved
  // this seed on.
  EXPECT_EQ(RandomSeed(), 4711u);
}

// The upper end is exclusive, so the shapes run from 0 to kBoardShapeCount - 1.
INSTANTIATE_TEST_SUITE_P(Shapes, EveryShape, ::testing::Range(0, kBoardShapeCount),
                         [](const auto& info) {
                           return CaseName(kBoardShapeNames[static_cast<size_t>(info.param)]);
                         });

TEST(BoardShapes, TheWindowsArrangementsAreGeneratedAsTheWindowWouldAtThatCount) {
  // Two generators with one seed must stay in step through all eight rounds: a shape that draws
  // one number too many also upsets the random shapes after it.
  PseudoRandom own(1234);
  PseudoRandom same(1234);
  for (int32_t k = 0; k < 8; ++k) {
    // FillValues leaves position 0 out, so the 20 values lie in 1..20 and are compared with a list
    // that starts at index 0.
    sfeld expected(41, 0);
    FillValues(expected, 20, k, same);
    EXPECT_EQ(ShapedValues(k, 20, own),
              std::vector<int32_t>(expected.begin() + 1, expected.begin() + 21))
        << k;
  }
}

TEST(BoardShapes, FewDistinctValuesAreThreeToFive) {
  PseudoRandom own(7);
  // The generator runs on from round to round, so the bounds are tried on fifty successive draws
  // and not on one lucky list.
  for (int round = 0; round < 50; ++round) {
    const std::vector<int32_t> values =
        ShapedValues(static_cast<int32_t>(BoardShape::kFewDistinct), 40, own);
    const std::set<int32_t> distinct(values.begin(), values.end());
    EXPECT_GE(distinct.size(), 3u);
    EXPECT_LE(distinct.size(), 5u);
  }
}

TEST(BoardShapes, NearlySortedExchangesAboutOneValueInEightWithANeighbour) {
  PseudoRandom own(3);
  const std::vector<int32_t> values =
      ShapedValues(static_cast<int32_t>(BoardShape::kNearlySorted), 40, own);
  std::vector<int32_t> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  int32_t misplaced = 0;
  for (size_t k = 0; k < values.size(); ++k)
    misplaced += values[k] != sorted[k];
  EXPECT_GT(misplaced, 0);
  // An eighth of 40 values is 5 exchanges, and each puts at most two values out of place.
  EXPECT_LE(misplaced, 2 * 5);
  // Every value is at most one place away from where it belongs.
  for (size_t k = 0; k < values.size(); ++k) {
    // The index is made signed before subtracting: k = 3 and place 4 give -1, where size_t would
    // wrap to a huge distance. Among equal values the place is that of the first.
    const auto place = std::lower_bound(sorted.begin(), sorted.end(), values[k]) - sorted.begin();
    EXPECT_LE(std::abs(static_cast<int64_t>(k) - place), 1) << k;
  }
}

TEST(BoardShapes, SawtoothRisesInRunsOfAQuarter) {
  PseudoRandom own(5);
  const std::vector<int32_t> values =
      ShapedValues(static_cast<int32_t>(BoardShape::kSawtooth), 20, own);
  int32_t falls = 0;
  for (size_t k = 1; k < values.size(); ++k)
    falls += values[k] < values[k - 1];
  // Twenty values make four runs of five, so the only falls are at indices 5, 10 and 15.
  EXPECT_EQ(falls, 3);
  // The second run starts again from the value the first one started with.
  EXPECT_EQ(values.front(), values[5]);
}

}  // namespace
