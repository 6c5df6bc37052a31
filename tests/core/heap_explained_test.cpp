// SPDX-License-Identifier: GPL-3.0-or-later
// What the heap sorts tell a watcher: the line of their pseudo-code behind every step, the heap
// while it is built and as it shrinks, the sorted end, their variables and events, and the
// captions that follow from them.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "data/value_set.h"
#include "run/insight.h"
#include "run/recorded_run.h"
#include "run/shown_run.h"
#include "support/numbers.h"
#include "support/told_rows.h"
#include "support/value_lists.h"

namespace {

// Checks what two heap sorts tell at two depths. HeapExplained runs a five-value input and
// compares everything told, row by row, with a handwritten list. HeapStepLines runs twenty values
// and hands the shared checker a table of pseudo-code lines together with a function that holds a
// step against the variables and heap told so far. Those two functions, one per algorithm, gather
// broken rules through Expect into one string, so an empty string means that the step agrees. Both
// suites depend on order: a variable or heap range has to be told before the comparison that
// relies on it.
struct ToldCase {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores, as GoogleTest requires.
  std::string name;
  int32_t verfahren;
  ValueList input;
  // The expected telling in order. A leading number with a bar is the pseudo-code line of a step,
  // "j = 4" a variable taking a new value, and the text after » the caption for the heap just
  // told. The emptied heap 1..0 has the caption "(none)".
  std::vector<std::string> rows;
};

// GoogleTest finds this overload through the argument's namespace and prints the name with it;
// otherwise a failure would show the parameter as raw bytes.
void PrintTo(const ToldCase& c, std::ostream* os) {
  *os << c.name;
}

class HeapExplained : public ::testing::TestWithParam<ToldCase> {};

TEST_P(HeapExplained, TellsEveryStepWithItsLineAndWhatItKnows) {
  // Rows that carry no step count as well: telling "r = 4" after "heap 1..4" instead of before it
  // changes the list, even though the sorting is the same.
  ExpectRows(ToldRows(GetParam().verfahren, GetParam().input), GetParam().rows);
}

// clang-format off
// The construction sifts 2 and then 1 into the heap 5, 4, 3, 1, 2; each value taken off leaves a
// smaller heap to sift its new root into.
const ToldCase kToldHeapSort{"HeapSort_1_2_3_4_5", kHeapSort, {1, 2, 3, 4, 5}, {
    "l = 3",
    "r = 5",
    "l = 2",
    "heap 2..5 building » Heap 2..5, im Aufbau",
    "i = 2",
    "j = 4",
    "15 | take feld[2] = 2",
    "x = 2",
    "18 | Vergleich der Kinder feld[4] = 4 und feld[5] = 5",
    "j = 5",
    "20 | Vergleich: feld[5] = 5 mit dem abzusenkenden Wert x = 2",
    "21 | Verschieben: feld[5] = 5 an Stelle 2",
    "i = 5",
    "j = 10",
    "25 | Einfügen: 2 an Stelle 5",
    "yield",
    "l = 1",
    "heap 1..5 building » Heap 1..5, im Aufbau",
    "i = 1",
    "j = 2",
    "15 | take feld[1] = 1",
    "x = 1",
    "18 | Vergleich der Kinder feld[2] = 5 und feld[3] = 3",
    "20 | Vergleich: feld[2] = 5 mit dem abzusenkenden Wert x = 1",
    "21 | Verschieben: feld[2] = 5 an Stelle 1",
    "i = 2",
    "j = 4",
    "18 | Vergleich der Kinder feld[4] = 4 und feld[5] = 2",
    "20 | Vergleich: feld[4] = 4 mit dem abzusenkenden Wert x = 1",
    "21 | Verschieben: feld[4] = 4 an Stelle 2",
    "i = 4",
    "j = 8",
    "25 | Einfügen: 1 an Stelle 4",
    "yield",
    "heap 1..5 whole » Heap 1..5",
    "event HeapBuilt",
    "8 | Tausch: feld[1] = 5 ↔ feld[5] = 2",
    "r = 4",
    "heap 1..4 whole » Heap 1..4",
    "final 5..5",
    "event TakenOff",
    "i = 1",
    "j = 2",
    "15 | take feld[1] = 2",
    "x = 2",
    "18 | Vergleich der Kinder feld[2] = 4 und feld[3] = 3",
    "20 | Vergleich: feld[2] = 4 mit dem abzusenkenden Wert x = 2",
    "21 | Verschieben: feld[2] = 4 an Stelle 1",
    "i = 2",
    "j = 4",
    "20 | Vergleich: feld[4] = 1 mit dem abzusenkenden Wert x = 2",
    "25 | Einfügen: 2 an Stelle 2",
    "yield",
    "8 | Tausch: feld[1] = 4 ↔ feld[4] = 1",
    "r = 3",
    "heap 1..3 whole » Heap 1..3",
    "final 4..5",
    "event TakenOff",
    "i = 1",
    "j = 2",
    "15 | take feld[1] = 1",
    "x = 1",
    "18 | Vergleich der Kinder feld[2] = 2 und feld[3] = 3",
    "j = 3",
    "20 | Vergleich: feld[3] = 3 mit dem abzusenkenden Wert x = 1",
    "21 | Verschieben: feld[3] = 3 an Stelle 1",
    "i = 3",
    "j = 6",
    "25 | Einfügen: 1 an Stelle 3",
    "yield",
    "8 | Tausch: feld[1] = 3 ↔ feld[3] = 1",
    "r = 2",
    "heap 1..2 whole » Heap 1..2",
    "final 3..5",
    "event TakenOff",
    "i = 1",
    "j = 2",
    "15 | take feld[1] = 1",
    "x = 1",
    "20 | Vergleich: feld[2] = 2 mit dem abzusenkenden Wert x = 1",
    "21 | Verschieben: feld[2] = 2 an Stelle 1",
    "i = 2",
    "j = 4",
    "25 | Einfügen: 1 an Stelle 2",
    "yield",
    "8 | Tausch: feld[1] = 2 ↔ feld[2] = 1",
    "r = 1",
    "heap 1..1 whole » Heap 1..1",
    "final 2..5",
    "event TakenOff",
    "i = 1",
    "j = 2",
    "15 | take feld[1] = 1",
    "x = 1",
    "25 | Einfügen: 1 an Stelle 1",
    "yield",
    "heap 1..0 whole » (none)",
    "final 1..5",
}};

// The same heap, found by walking down the larger children first and climbing back; the root's
// own value rewrites the last heap of one.
const ToldCase kToldHeapSortBottomUp{"HeapSortBottomUp_1_2_3_4_5", kHeapSortBottomUp,
                                     {1, 2, 3, 4, 5}, {
    "k = 2",
    "heap 2..5 building » Heap 2..5, im Aufbau",
    "l = 2",
    "r = 5",
    "j = 2",
    "11 | Vergleich der Kinder feld[4] = 4 und feld[5] = 5",
    "j = 5",
    "21 | take feld[5] = 5",
    "x = 5",
    "22 | Verschieben: feld[2] = 2 an Stelle 5",
    "j = 2",
    "25 | take feld[2] = 2",
    "t = 2",
    "26 | Einfügen: 5 an Stelle 2",
    "x = 2",
    "k = 1",
    "heap 1..5 building » Heap 1..5, im Aufbau",
    "l = 1",
    "r = 5",
    "j = 1",
    "11 | Vergleich der Kinder feld[2] = 5 und feld[3] = 3",
    "j = 2",
    "11 | Vergleich der Kinder feld[4] = 4 und feld[5] = 2",
    "j = 4",
    "21 | take feld[4] = 4",
    "x = 4",
    "22 | Verschieben: feld[1] = 1 an Stelle 4",
    "j = 2",
    "25 | take feld[2] = 5",
    "t = 5",
    "26 | Einfügen: 4 an Stelle 2",
    "x = 5",
    "j = 1",
    "25 | take feld[1] = 1",
    "t = 1",
    "26 | Einfügen: 5 an Stelle 1",
    "x = 1",
    "heap 1..5 whole » Heap 1..5",
    "event HeapBuilt",
    "yield",
    "k = 5",
    "5 | Tausch: feld[1] = 5 ↔ feld[5] = 2",
    "heap 1..4 whole » Heap 1..4",
    "final 5..5",
    "event TakenOff",
    "l = 1",
    "r = 4",
    "j = 1",
    "11 | Vergleich der Kinder feld[2] = 4 und feld[3] = 3",
    "j = 2",
    "j = 4",
    "18 | Vergleich: feld[4] = 1 mit der Wurzel feld[1] = 2",
    "j = 2",
    "21 | take feld[2] = 4",
    "x = 4",
    "22 | Verschieben: feld[1] = 2 an Stelle 2",
    "j = 1",
    "25 | take feld[1] = 2",
    "t = 2",
    "26 | Einfügen: 4 an Stelle 1",
    "x = 2",
    "yield",
    "k = 4",
    "5 | Tausch: feld[1] = 4 ↔ feld[4] = 1",
    "heap 1..3 whole » Heap 1..3",
    "final 4..5",
    "event TakenOff",
    "l = 1",
    "r = 3",
    "j = 1",
    "11 | Vergleich der Kinder feld[2] = 2 und feld[3] = 3",
    "j = 3",
    "21 | take feld[3] = 3",
    "x = 3",
    "22 | Verschieben: feld[1] = 1 an Stelle 3",
    "j = 1",
    "25 | take feld[1] = 1",
    "t = 1",
    "26 | Einfügen: 3 an Stelle 1",
    "x = 1",
    "yield",
    "k = 3",
    "5 | Tausch: feld[1] = 3 ↔ feld[3] = 1",
    "heap 1..2 whole » Heap 1..2",
    "final 3..5",
    "event TakenOff",
    "l = 1",
    "r = 2",
    "j = 1",
    "j = 2",
    "21 | take feld[2] = 2",
    "x = 2",
    "22 | Verschieben: feld[1] = 1 an Stelle 2",
    "j = 1",
    "25 | take feld[1] = 1",
    "t = 1",
    "26 | Einfügen: 2 an Stelle 1",
    "x = 1",
    "yield",
    "k = 2",
    "5 | Tausch: feld[1] = 2 ↔ feld[2] = 1",
    "heap 1..1 whole » Heap 1..1",
    "final 2..5",
    "event TakenOff",
    "l = 1",
    "r = 1",
    "j = 1",
    "21 | take feld[1] = 1",
    "x = 1",
    "22 | Verschieben: feld[1] = 1 an Stelle 1",
    "yield",
    "heap 1..0 whole » (none)",
    "final 1..5",
}};
// clang-format on

INSTANTIATE_TEST_SUITE_P(WorkedExamples, HeapExplained,
                         ::testing::Values(kToldHeapSort, kToldHeapSortBottomUp),
                         [](const auto& info) { return info.param.name; });

// Twenty values with repeats: equal children and nodes with one child among them.
const ValueList kTwenty{12, 5, 19, 5, 3, 17, 8, 8, 1, 14, 20, 2, 9, 5, 11, 16, 0, 7, 13, 6};

// Complements the literal rows, whose five distinct values never bring two equal ones together.
// With twenty values node 10 has the single child 20, since 21 lies past the end.
class HeapStepLines : public ::testing::TestWithParam<StepLines> {};

TEST_P(HeapStepLines, ComeFromTheLinesThatMakeThemAndAgreeWithTheVariablesTold) {
  ExpectStepsFromTheirLines(GetParam(), kTwenty);
}

// Appends `what` to `wrong` when `holds` is false.
void Expect(std::string& wrong, bool holds, const char* what) {
  // Adds to the text instead of returning early, so one step can report several broken rules, as
  // in "j is the child compared, the heap ends at r".
  if (!holds) wrong += std::string(wrong.empty() ? "" : ", ") + what;
}

std::string HeapSortAgrees(const Step& s, const Insight& known, const sfeld&,
                           const PseudoCode& code) {
  std::string wrong;
  const int32_t j = ToldVariable(known, code, "j");
  Expect(wrong, s.at == j, "j is the child compared");
  // Integer division maps either child to its parent: with i = 2, both 4 / 2 and 5 / 2 give 2.
  // This also demands that i is told anew before the next level is compared.
  Expect(wrong, j / 2 == ToldVariable(known, code, "i"), "j is a child of i");
  Expect(wrong, known.heap.Contains(s.at), "the child lies in the heap");
  // During construction r stays at the last position. After each exchange r and the heap must both
  // shrink before the next comparison, as in r = 4 followed by heap 1..4.
  Expect(wrong, known.heap.last == ToldVariable(known, code, "r"), "the heap ends at r");
  // The step's first position is a child in both comparisons, so the role of the second one tells
  // them apart. A node with a single child skips the comparison of children and comes straight to
  // the other branch.
  if (s.otherRole == Role::kChild) {
    Expect(wrong, s.other == j + 1, "the children are j and j + 1");
  } else {
    Expect(wrong, s.value == ToldVariable(known, code, "x"), "x is the sifted value");
  }
  return wrong;
}

// Here j means something else than in HeapSortAgrees: on the way down it is the parent whose
// children are compared, and on the way back up the position held against the root.
std::string HeapSortBottomUpAgrees(const Step& s, const Insight& known, const sfeld&,
                                   const PseudoCode& code) {
  std::string wrong;
  const int32_t j = ToldVariable(known, code, "j");
  Expect(wrong, known.heap.last == ToldVariable(known, code, "r"), "the heap ends at r");
  if (s.atRole == Role::kChild) {
    // j has not yet moved down at this point: with j = 2 the step compares 4 and 5, and only then
    // is j = 5 told.
    Expect(wrong, s.at == 2 * j && s.other == 2 * j + 1, "the children of j are compared");
    // The right child has the larger index, so if it is within the heap's end, the left one is
    // too.
    Expect(wrong, known.heap.Contains(s.other), "the children lie in the heap");
  } else {
    Expect(wrong, s.at == ToldVariable(known, code, "l"), "the root sifted is l");
    Expect(wrong, s.other == j, "the climb has reached j");
  }
  return wrong;
}

// The line lists are told apart by position alone: comparisons, shifts, insertions, exchanges,
// then values taken out. For HeapSort these are 18 and 20, 21, 25, 8 and 15, the numbers that lead
// the literal rows above. Renumbering the pseudo-code means changing both places.
INSTANTIATE_TEST_SUITE_P(
    TwentyValues, HeapStepLines,
    ::testing::Values(
        StepLines{"HeapSort", kHeapSort, {18, 20}, {21}, {25}, {8}, {15}, {}, HeapSortAgrees},
        StepLines{"HeapSortBottomUp",
                  kHeapSortBottomUp,
                  {11, 18},
                  {22},
                  {26},
                  {5},
                  {21, 25},
                  {},
                  HeapSortBottomUpAgrees}),
    [](const auto& info) { return info.param.name; });

}  // namespace
