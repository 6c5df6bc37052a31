// SPDX-License-Identifier: GPL-3.0-or-later
// What the heap sorts tell a watcher: the line of their pseudo-code behind every step, the heap
// while it is built and as it shrinks, the sorted end, their variables and events, and the
// captions that follow from them.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/value_set.h"
#include "run/insight.h"
#include "run/recorded_run.h"
#include "run/shown_run.h"
#include "support/numbers.h"
#include "support/told_run.h"
#include "support/value_lists.h"

namespace {

class HeapExplained : public ::testing::TestWithParam<ExplainedExample> {};

TEST_P(HeapExplained, TellsEveryStepWithItsLineAndWhatItKnows) {
  ExpectRows(TellRun(GetParam().verfahren, GetParam().values).rows, GetParam().rows);
}

// clang-format off
// The construction sifts 2 and then 1 into the heap 5, 4, 3, 1, 2; each value taken off leaves a
// smaller heap to sift its new root into.
const ExplainedExample kToldHeapSort{"HeapSort_1_2_3_4_5", kHeapSort, {1, 2, 3, 4, 5}, {
    "0: l = 3",
    "0: r = 5",
    "0: l = 2",
    "0: heap 2..5 building » Heap 2..5, im Aufbau",
    "0: i = 2",
    "0: j = 4",
    "15: take feld[2] = 2",
    "15: x = 2",
    "18: compare 4 5 | Vergleich der Kinder feld[4] = 4 und feld[5] = 5",
    "18: j = 5",
    "20: compare 5 with 2 | Vergleich: feld[5] = 5 mit dem abzusenkenden Wert x = 2",
    "21: place 2 from 5 | Verschieben: feld[5] = 5 an Stelle 2",
    "21: i = 5",
    "21: j = 10",
    "25: place 5 from hand | Einfügen: 2 an Stelle 5",
    "25: yield point",
    "25: l = 1",
    "25: heap 1..5 building » Heap 1..5, im Aufbau",
    "25: i = 1",
    "25: j = 2",
    "15: take feld[1] = 1",
    "15: x = 1",
    "18: compare 2 3 | Vergleich der Kinder feld[2] = 5 und feld[3] = 3",
    "20: compare 2 with 1 | Vergleich: feld[2] = 5 mit dem abzusenkenden Wert x = 1",
    "21: place 1 from 2 | Verschieben: feld[2] = 5 an Stelle 1",
    "21: i = 2",
    "21: j = 4",
    "18: compare 4 5 | Vergleich der Kinder feld[4] = 4 und feld[5] = 2",
    "20: compare 4 with 1 | Vergleich: feld[4] = 4 mit dem abzusenkenden Wert x = 1",
    "21: place 2 from 4 | Verschieben: feld[4] = 4 an Stelle 2",
    "21: i = 4",
    "21: j = 8",
    "25: place 4 from hand | Einfügen: 1 an Stelle 4",
    "25: yield point",
    "25: heap 1..5 whole » Heap 1..5",
    "25: heap built",
    "8: exchange 1 5 | Tausch: feld[1] = 5 ↔ feld[5] = 2",
    "8: r = 4",
    "8: heap 1..4 whole » Heap 1..4",
    "8: final 5..5",
    "8: taken off",
    "8: i = 1",
    "8: j = 2",
    "15: take feld[1] = 2",
    "15: x = 2",
    "18: compare 2 3 | Vergleich der Kinder feld[2] = 4 und feld[3] = 3",
    "20: compare 2 with 2 | Vergleich: feld[2] = 4 mit dem abzusenkenden Wert x = 2",
    "21: place 1 from 2 | Verschieben: feld[2] = 4 an Stelle 1",
    "21: i = 2",
    "21: j = 4",
    "20: compare 4 with 2 | Vergleich: feld[4] = 1 mit dem abzusenkenden Wert x = 2",
    "25: place 2 from hand | Einfügen: 2 an Stelle 2",
    "25: yield point",
    "8: exchange 1 4 | Tausch: feld[1] = 4 ↔ feld[4] = 1",
    "8: r = 3",
    "8: heap 1..3 whole » Heap 1..3",
    "8: final 4..5",
    "8: taken off",
    "8: i = 1",
    "8: j = 2",
    "15: take feld[1] = 1",
    "15: x = 1",
    "18: compare 2 3 | Vergleich der Kinder feld[2] = 2 und feld[3] = 3",
    "18: j = 3",
    "20: compare 3 with 1 | Vergleich: feld[3] = 3 mit dem abzusenkenden Wert x = 1",
    "21: place 1 from 3 | Verschieben: feld[3] = 3 an Stelle 1",
    "21: i = 3",
    "21: j = 6",
    "25: place 3 from hand | Einfügen: 1 an Stelle 3",
    "25: yield point",
    "8: exchange 1 3 | Tausch: feld[1] = 3 ↔ feld[3] = 1",
    "8: r = 2",
    "8: heap 1..2 whole » Heap 1..2",
    "8: final 3..5",
    "8: taken off",
    "8: i = 1",
    "8: j = 2",
    "15: take feld[1] = 1",
    "15: x = 1",
    "20: compare 2 with 1 | Vergleich: feld[2] = 2 mit dem abzusenkenden Wert x = 1",
    "21: place 1 from 2 | Verschieben: feld[2] = 2 an Stelle 1",
    "21: i = 2",
    "21: j = 4",
    "25: place 2 from hand | Einfügen: 1 an Stelle 2",
    "25: yield point",
    "8: exchange 1 2 | Tausch: feld[1] = 2 ↔ feld[2] = 1",
    "8: r = 1",
    "8: heap 1..1 whole » Heap 1..1",
    "8: final 2..5",
    "8: taken off",
    "8: i = 1",
    "8: j = 2",
    "15: take feld[1] = 1",
    "15: x = 1",
    "25: place 1 from hand | Einfügen: 1 an Stelle 1",
    "25: yield point",
    "25: heap 1..0 whole » (none)",
    "25: final 1..5",
}};

// The same heap, found by walking down the larger children first and climbing back; the root's
// own value rewrites the last heap of one.
const ExplainedExample kToldHeapSortBottomUp{"HeapSortBottomUp_1_2_3_4_5", kHeapSortBottomUp, {1, 2, 3, 4, 5}, {
    "0: k = 2",
    "0: heap 2..5 building » Heap 2..5, im Aufbau",
    "0: l = 2",
    "0: r = 5",
    "0: j = 2",
    "11: compare 4 5 | Vergleich der Kinder feld[4] = 4 und feld[5] = 5",
    "11: j = 5",
    "21: take feld[5] = 5",
    "21: x = 5",
    "22: place 5 from 2 | Verschieben: feld[2] = 2 an Stelle 5",
    "22: j = 2",
    "25: take feld[2] = 2",
    "25: t = 2",
    "26: place 2 from hand | Einfügen: 5 an Stelle 2",
    "26: x = 2",
    "26: k = 1",
    "26: heap 1..5 building » Heap 1..5, im Aufbau",
    "26: l = 1",
    "26: r = 5",
    "26: j = 1",
    "11: compare 2 3 | Vergleich der Kinder feld[2] = 5 und feld[3] = 3",
    "11: j = 2",
    "11: compare 4 5 | Vergleich der Kinder feld[4] = 4 und feld[5] = 2",
    "11: j = 4",
    "21: take feld[4] = 4",
    "21: x = 4",
    "22: place 4 from 1 | Verschieben: feld[1] = 1 an Stelle 4",
    "22: j = 2",
    "25: take feld[2] = 5",
    "25: t = 5",
    "26: place 2 from hand | Einfügen: 4 an Stelle 2",
    "26: x = 5",
    "26: j = 1",
    "25: take feld[1] = 1",
    "25: t = 1",
    "26: place 1 from hand | Einfügen: 5 an Stelle 1",
    "26: x = 1",
    "26: heap 1..5 whole » Heap 1..5",
    "26: heap built",
    "26: yield point",
    "26: k = 5",
    "5: exchange 1 5 | Tausch: feld[1] = 5 ↔ feld[5] = 2",
    "5: heap 1..4 whole » Heap 1..4",
    "5: final 5..5",
    "5: taken off",
    "5: l = 1",
    "5: r = 4",
    "5: j = 1",
    "11: compare 2 3 | Vergleich der Kinder feld[2] = 4 und feld[3] = 3",
    "11: j = 2",
    "11: j = 4",
    "18: compare 1 4 | Vergleich: feld[4] = 1 mit der Wurzel feld[1] = 2",
    "18: j = 2",
    "21: take feld[2] = 4",
    "21: x = 4",
    "22: place 2 from 1 | Verschieben: feld[1] = 2 an Stelle 2",
    "22: j = 1",
    "25: take feld[1] = 2",
    "25: t = 2",
    "26: place 1 from hand | Einfügen: 4 an Stelle 1",
    "26: x = 2",
    "26: yield point",
    "26: k = 4",
    "5: exchange 1 4 | Tausch: feld[1] = 4 ↔ feld[4] = 1",
    "5: heap 1..3 whole » Heap 1..3",
    "5: final 4..5",
    "5: taken off",
    "5: l = 1",
    "5: r = 3",
    "5: j = 1",
    "11: compare 2 3 | Vergleich der Kinder feld[2] = 2 und feld[3] = 3",
    "11: j = 3",
    "21: take feld[3] = 3",
    "21: x = 3",
    "22: place 3 from 1 | Verschieben: feld[1] = 1 an Stelle 3",
    "22: j = 1",
    "25: take feld[1] = 1",
    "25: t = 1",
    "26: place 1 from hand | Einfügen: 3 an Stelle 1",
    "26: x = 1",
    "26: yield point",
    "26: k = 3",
    "5: exchange 1 3 | Tausch: feld[1] = 3 ↔ feld[3] = 1",
    "5: heap 1..2 whole » Heap 1..2",
    "5: final 3..5",
    "5: taken off",
    "5: l = 1",
    "5: r = 2",
    "5: j = 1",
    "5: j = 2",
    "21: take feld[2] = 2",
    "21: x = 2",
    "22: place 2 from 1 | Verschieben: feld[1] = 1 an Stelle 2",
    "22: j = 1",
    "25: take feld[1] = 1",
    "25: t = 1",
    "26: place 1 from hand | Einfügen: 2 an Stelle 1",
    "26: x = 1",
    "26: yield point",
    "26: k = 2",
    "5: exchange 1 2 | Tausch: feld[1] = 2 ↔ feld[2] = 1",
    "5: heap 1..1 whole » Heap 1..1",
    "5: final 2..5",
    "5: taken off",
    "5: l = 1",
    "5: r = 1",
    "5: j = 1",
    "21: take feld[1] = 1",
    "21: x = 1",
    "22: place 1 from 1 | Verschieben: feld[1] = 1 an Stelle 1",
    "22: yield point",
    "22: heap 1..0 whole » (none)",
    "22: final 1..5",
}};
// clang-format on

INSTANTIATE_TEST_SUITE_P(WorkedExamples, HeapExplained,
                         ::testing::Values(kToldHeapSort, kToldHeapSortBottomUp),
                         [](const auto& info) { return info.param.name; });

class HeapStepLines : public ::testing::TestWithParam<StepLines> {};

// On twenty values with repeats, which give equal children and nodes with one child.
TEST_P(HeapStepLines, ComeFromTheLinesThatMakeThemAndAgreeWithTheVariablesTold) {
  ExpectStepsFromTheirLines(GetParam(), kTwentyWithRepeats);
}

std::string HeapSortAgrees(const Step& s, const Insight& known, const sfeld&,
                           const PseudoCode& code) {
  std::string wrong;
  const int32_t j = ToldVariable(known, code, "j");
  NoteUnless(wrong, s.at == j, "j is the child compared");
  NoteUnless(wrong, j / 2 == ToldVariable(known, code, "i"), "j is a child of i");
  NoteUnless(wrong, known.heap.Contains(s.at), "the child lies in the heap");
  NoteUnless(wrong, known.heap.last == ToldVariable(known, code, "r"), "the heap ends at r");
  if (s.otherRole == Role::kChild) {
    NoteUnless(wrong, s.other == j + 1, "the children are j and j + 1");
  } else {
    NoteUnless(wrong, s.value == ToldVariable(known, code, "x"), "x is the sifted value");
  }
  return wrong;
}

std::string HeapSortBottomUpAgrees(const Step& s, const Insight& known, const sfeld&,
                                   const PseudoCode& code) {
  std::string wrong;
  const int32_t j = ToldVariable(known, code, "j");
  NoteUnless(wrong, known.heap.last == ToldVariable(known, code, "r"), "the heap ends at r");
  if (s.atRole == Role::kChild) {
    NoteUnless(wrong, s.at == 2 * j && s.other == 2 * j + 1, "the children of j are compared");
    NoteUnless(wrong, known.heap.Contains(s.other), "the children lie in the heap");
  } else {
    NoteUnless(wrong, s.at == ToldVariable(known, code, "l"), "the root sifted is l");
    NoteUnless(wrong, s.other == j, "the climb has reached j");
  }
  return wrong;
}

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
