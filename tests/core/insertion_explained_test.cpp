// SPDX-License-Identifier: GPL-3.0-or-later
// What the insertion sorts and Select-Sort tell a watcher: the line of their pseudo-code behind
// every step, their passes, gaps, search intervals, final parts, variables and events, and the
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

class InsertionExplained : public ::testing::TestWithParam<ExplainedExample> {};

TEST_P(InsertionExplained, TellsEveryStepWithItsLineAndWhatItKnows) {
  ExpectRows(TellRun(GetParam().verfahren, GetParam().values).rows, GetParam().rows);
}

// clang-format off
// Two insertions: 1 goes in front of 3 and stops at the sentinel, 2 goes between 1 and 3.
const ExplainedExample kToldInsertSort{"InsertSort_3_1_2", kInsertSort, {3, 1, 2}, {
    "0: pass 1 » Durchgang 1",
    "0: ordered 1..1",
    "0: i = 2",
    "2: take feld[2] = 1",
    "2: x = 1",
    "3: place 0 from hand | Wächter: x = 1 an Stelle 0",
    "3: j = 1",
    "5: compare 1 with 1 | Vergleich: feld[1] = 3 mit dem Wert in der Hand x = 1",
    "6: place 2 from 1 | Verschieben: feld[1] = 3 an Stelle 2",
    "6: j = 0",
    "5: compare 0 with 1 | Vergleich: feld[0] = 1 (Wächter) mit dem Wert in der Hand x = 1",
    "9: place 1 from hand | Einfügen: 1 an Stelle 1",
    "9: pass done",
    "9: yield point",
    "9: pass 2 » Durchgang 2",
    "9: ordered 1..2",
    "9: i = 3",
    "2: take feld[3] = 2",
    "2: x = 2",
    "3: place 0 from hand | Wächter: x = 2 an Stelle 0",
    "3: j = 2",
    "5: compare 2 with 2 | Vergleich: feld[2] = 3 mit dem Wert in der Hand x = 2",
    "6: place 3 from 2 | Verschieben: feld[2] = 3 an Stelle 3",
    "6: j = 1",
    "5: compare 1 with 2 | Vergleich: feld[1] = 1 mit dem Wert in der Hand x = 2",
    "9: place 2 from hand | Einfügen: 2 an Stelle 2",
    "9: pass done",
    "9: yield point",
    "9: final 1..3",
}};

// The search narrows to nothing in both passes; the second 2 stays behind the first.
const ExplainedExample kToldInsertSortBinary{"InsertSortBinary_2_1_2", kInsertSortBinary, {2, 1, 2}, {
    "0: pass 1 » Durchgang 1",
    "0: ordered 1..1",
    "0: i = 2",
    "2: take feld[2] = 1",
    "2: x = 1",
    "2: lo = 1",
    "2: hi = 1",
    "2: search 1..1 » Durchgang 1 · Suche in 1..1",
    "4: count",
    "4: mid = 1",
    "7: compare 1 2 | Vergleich: feld[1] = 2 mit dem Wert in der Hand feld[2] = 1",
    "7: hi = 0",
    "7: search 1..0 » Durchgang 1",
    "7: k = 1",
    "14: place 2 from 1 | Verschieben: feld[1] = 2 an Stelle 2",
    "16: place 1 from hand | Einfügen: 1 an Stelle 1",
    "16: pass done",
    "16: yield point",
    "16: pass 2 » Durchgang 2",
    "16: ordered 1..2",
    "16: i = 3",
    "2: take feld[3] = 2",
    "2: x = 2",
    "2: lo = 1",
    "2: hi = 2",
    "2: search 1..2 » Durchgang 2 · Suche in 1..2",
    "4: count",
    "4: mid = 1",
    "7: compare 1 3 | Vergleich: feld[1] = 1 mit dem Wert in der Hand feld[3] = 2",
    "7: lo = 2",
    "7: search 2..2 » Durchgang 2 · Suche in 2..2",
    "7: mid = 2",
    "7: compare 2 3 | Vergleich: feld[2] = 2 mit dem Wert in der Hand feld[3] = 2",
    "7: lo = 3",
    "7: search 3..2 » Durchgang 2",
    "16: place 3 from hand | Einfügen: 2 an Stelle 3",
    "16: pass done",
    "16: yield point",
    "16: final 1..3",
}};

// Gap 2 moves every value that moves; gap 1 finds each value in its place, its first test
// failing uncounted.
const ExplainedExample kToldShellSort{"ShellSort_5_4_3_2_1", kShellSort, {5, 4, 3, 2, 1}, {
    "0: h = 5",
    "0: pass 1 » Durchgang 1",
    "0: gap 2 » Durchgang 1 · Lücke 2",
    "0: h = 2",
    "0: new gap",
    "0: i = 3",
    "5: take feld[3] = 3",
    "5: x = 3",
    "5: j = 5",
    "7: compare 5 with 3 | Vergleich: feld[5] = 1 mit dem Wert in der Hand x = 3",
    "8: place 3 from 5 | Verschieben: feld[5] = 1 an Stelle 3",
    "8: j = 7",
    "11: place 5 from hand | Einfügen: 3 an Stelle 5",
    "11: yield point",
    "11: i = 2",
    "5: take feld[2] = 4",
    "5: x = 4",
    "5: j = 4",
    "7: compare 4 with 4 | Vergleich: feld[4] = 2 mit dem Wert in der Hand x = 4",
    "8: place 2 from 4 | Verschieben: feld[4] = 2 an Stelle 2",
    "8: j = 6",
    "11: place 4 from hand | Einfügen: 4 an Stelle 4",
    "11: yield point",
    "11: i = 1",
    "5: take feld[1] = 5",
    "5: x = 5",
    "5: j = 3",
    "7: compare 3 with 5 | Vergleich: feld[3] = 1 mit dem Wert in der Hand x = 5",
    "8: place 1 from 3 | Verschieben: feld[3] = 1 an Stelle 1",
    "8: j = 5",
    "7: compare 5 with 5 | Vergleich: feld[5] = 3 mit dem Wert in der Hand x = 5",
    "8: place 3 from 5 | Verschieben: feld[5] = 3 an Stelle 3",
    "8: j = 7",
    "11: place 5 from hand | Einfügen: 5 an Stelle 5",
    "11: yield point",
    "11: pass done",
    "11: pass 2 » Durchgang 2 · Lücke 2",
    "11: gap 1 » Durchgang 2 · Lücke 1",
    "11: h = 1",
    "11: new gap",
    "11: i = 4",
    "5: take feld[4] = 4",
    "5: x = 4",
    "5: j = 5",
    "11: place 4 from hand | Einfügen: 4 an Stelle 4",
    "11: yield point",
    "11: i = 3",
    "5: take feld[3] = 3",
    "5: x = 3",
    "5: j = 4",
    "11: place 3 from hand | Einfügen: 3 an Stelle 3",
    "11: yield point",
    "11: i = 2",
    "5: take feld[2] = 2",
    "5: x = 2",
    "5: j = 3",
    "11: place 2 from hand | Einfügen: 2 an Stelle 2",
    "11: yield point",
    "11: i = 1",
    "5: take feld[1] = 1",
    "5: x = 1",
    "5: j = 2",
    "11: place 1 from hand | Einfügen: 1 an Stelle 1",
    "11: yield point",
    "11: pass done",
    "11: final 1..5",
}};

// The rightmost of the two smallest values goes to the front; the last two passes exchange a
// position with itself.
const ExplainedExample kToldSelectSort{"SelectSort_2_1_1", kSelectSort, {2, 1, 1}, {
    "0: pass 1 » Durchgang 1",
    "0: final 1..0",
    "0: i = 1",
    "0: m = 2",
    "0: k = 1",
    "0: j = 3",
    "5: compare 1 3 | Vergleich: feld[3] = 1 mit dem Minimum feld[1] = 2",
    "5: k = 3",
    "5: m = 1",
    "5: j = 2",
    "5: compare 3 2 | Vergleich: feld[2] = 1 mit dem Minimum feld[3] = 1",
    "10: exchange 1 3 | Tausch: feld[1] = 2 ↔ feld[3] = 1",
    "10: pass done",
    "10: yield point",
    "10: pass 2 » Durchgang 2",
    "10: final 1..1",
    "10: i = 2",
    "10: m = 1",
    "10: k = 2",
    "10: j = 3",
    "5: compare 2 3 | Vergleich: feld[3] = 2 mit dem Minimum feld[2] = 1",
    "10: exchange 2 2 | Tausch: feld[2] = 1 mit sich selbst",
    "10: pass done",
    "10: yield point",
    "10: pass 3 » Durchgang 3",
    "10: final 1..2",
    "10: i = 3",
    "10: m = 2",
    "10: k = 3",
    "10: exchange 3 3 | Tausch: feld[3] = 2 mit sich selbst",
    "10: pass done",
    "10: yield point",
    "10: final 1..3",
}};
// clang-format on

INSTANTIATE_TEST_SUITE_P(WorkedExamples, InsertionExplained,
                         ::testing::Values(kToldInsertSort, kToldInsertSortBinary, kToldShellSort,
                                           kToldSelectSort),
                         [](const auto& info) { return info.param.name; });

class InsertionStepLines : public ::testing::TestWithParam<StepLines> {};

// On twenty values with repeats, which take every path of the loops, the sentinel's included.
TEST_P(InsertionStepLines, ComeFromTheLinesThatMakeThemAndAgreeWithTheVariablesTold) {
  ExpectStepsFromTheirLines(GetParam(), kTwentyWithRepeats);
}

std::string InsertSortAgrees(const Step& s, const Insight& known, const sfeld&,
                             const PseudoCode& code) {
  std::string wrong;
  NoteUnless(wrong, s.at == ToldVariable(known, code, "j"), "j is the scanned position");
  NoteUnless(wrong, s.value == ToldVariable(known, code, "x"), "x is the value in hand");
  NoteUnless(wrong, known.pass == ToldVariable(known, code, "i") - 1, "pass i - 1");
  return wrong;
}

std::string InsertSortBinaryAgrees(const Step& s, const Insight& known, const sfeld& values,
                                   const PseudoCode& code) {
  std::string wrong;
  const int32_t i = ToldVariable(known, code, "i");
  NoteUnless(wrong, s.at == ToldVariable(known, code, "mid"), "mid is the probe");
  NoteUnless(wrong, s.other == i, "x stands at i");
  NoteUnless(wrong, values[static_cast<size_t>(s.other)] == ToldVariable(known, code, "x"),
             "x is the value in hand");
  NoteUnless(wrong, known.search.Contains(s.at), "the probe lies in the search interval");
  NoteUnless(
      wrong,
      known.search == (Span{ToldVariable(known, code, "lo"), ToldVariable(known, code, "hi")}),
      "the search interval is lo..hi");
  NoteUnless(wrong, known.orderedPart == (Span{1, i - 1}), "1..i - 1 is ordered");
  NoteUnless(wrong, known.pass == i - 1, "pass i - 1");
  return wrong;
}

std::string ShellSortAgrees(const Step& s, const Insight& known, const sfeld&,
                            const PseudoCode& code) {
  std::string wrong;
  const int32_t h = ToldVariable(known, code, "h");
  const int32_t i = ToldVariable(known, code, "i");
  NoteUnless(wrong, s.at == ToldVariable(known, code, "j"), "j is the scanned position");
  NoteUnless(wrong, s.value == ToldVariable(known, code, "x"), "x is the value in hand");
  NoteUnless(wrong, known.gap == h, "the gap is h");
  NoteUnless(wrong, s.at > i && (s.at - i) % h == 0, "j lies on i's chain");
  return wrong;
}

std::string SelectSortAgrees(const Step& s, const Insight& known, const sfeld& values,
                             const PseudoCode& code) {
  std::string wrong;
  const int32_t i = ToldVariable(known, code, "i");
  NoteUnless(wrong, s.at == ToldVariable(known, code, "k"), "the minimum stands at k");
  NoteUnless(wrong, values[static_cast<size_t>(s.at)] == ToldVariable(known, code, "m"),
             "m is the minimum");
  NoteUnless(wrong, s.other == ToldVariable(known, code, "j"), "j is the scanned position");
  NoteUnless(wrong, known.finalPart == (Span{1, i - 1}), "1..i - 1 is final");
  NoteUnless(wrong, known.pass == i, "pass i");
  return wrong;
}

INSTANTIATE_TEST_SUITE_P(
    TwentyValues, InsertionStepLines,
    ::testing::Values(
        StepLines{"InsertSort", kInsertSort, {5}, {6}, {3, 9}, {}, {2}, {}, InsertSortAgrees},
        StepLines{"InsertSortBinary",
                  kInsertSortBinary,
                  {7},
                  {14},
                  {16},
                  {},
                  {2},
                  {4},
                  InsertSortBinaryAgrees},
        StepLines{"ShellSort", kShellSort, {7}, {8}, {11}, {}, {5}, {}, ShellSortAgrees},
        StepLines{"SelectSort", kSelectSort, {5}, {}, {}, {10}, {}, {}, SelectSortAgrees}),
    [](const auto& info) { return info.param.name; });

}  // namespace
