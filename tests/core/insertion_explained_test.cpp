// SPDX-License-Identifier: GPL-3.0-or-later
// What the insertion sorts and Select-Sort tell a watcher: the line of their pseudo-code behind
// every step, their passes, gaps, search intervals, final parts, variables and events, and the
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

// One worked run. The name doubles as the test's suffix and as its printed form, and the rows are
// the transcript expected for that input, from the first pass to the final span.
struct ToldCase {
  std::string name;
  int32_t verfahren;
  ValueList input;
  // A number before the bar is the pseudo-code line behind a step, "name = value" is a variable
  // told, and the text after » is the caption at that moment. An interval that has become empty
  // drops out of the caption: search 1..1 shows "Suche in 1..1", search 1..0 shows the pass alone.
  std::vector<std::string> rows;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the parameter with it.
// The name is enough, since the transcripts run to dozens of rows.
void PrintTo(const ToldCase& c, std::ostream* os) {
  *os << c.name;
}

class InsertionExplained : public ::testing::TestWithParam<ToldCase> {};

TEST_P(InsertionExplained, TellsEveryStepWithItsLineAndWhatItKnows) {
  ExpectRows(ToldRows(GetParam().verfahren, GetParam().input), GetParam().rows);
}

// clang-format off
// Two insertions: 1 goes in front of 3 and stops at the sentinel, 2 goes between 1 and 3.
const ToldCase kToldInsertSort{"InsertSort_3_1_2", kInsertSort, {3, 1, 2}, {
    "pass 1 » Durchgang 1",
    "ordered 1..1",
    "i = 2",
    "2 | take feld[2] = 1",
    "x = 1",
    "3 | Wächter: x = 1 an Stelle 0",
    "j = 1",
    "5 | Vergleich: feld[1] = 3 mit dem Wert in der Hand x = 1",
    "6 | Verschieben: feld[1] = 3 an Stelle 2",
    "j = 0",
    "5 | Vergleich: feld[0] = 1 (Wächter) mit dem Wert in der Hand x = 1",
    "9 | Einfügen: 1 an Stelle 1",
    "event PassDone",
    "yield",
    "pass 2 » Durchgang 2",
    "ordered 1..2",
    "i = 3",
    "2 | take feld[3] = 2",
    "x = 2",
    "3 | Wächter: x = 2 an Stelle 0",
    "j = 2",
    "5 | Vergleich: feld[2] = 3 mit dem Wert in der Hand x = 2",
    "6 | Verschieben: feld[2] = 3 an Stelle 3",
    "j = 1",
    "5 | Vergleich: feld[1] = 1 mit dem Wert in der Hand x = 2",
    "9 | Einfügen: 2 an Stelle 2",
    "event PassDone",
    "yield",
    "final 1..3",
}};

// The search narrows to nothing in both passes; the second 2 stays behind the first.
const ToldCase kToldInsertSortBinary{"InsertSortBinary_2_1_2", kInsertSortBinary, {2, 1, 2}, {
    "pass 1 » Durchgang 1",
    "ordered 1..1",
    "i = 2",
    "2 | take feld[2] = 1",
    "x = 1",
    "lo = 1",
    "hi = 1",
    "search 1..1 » Durchgang 1 · Suche in 1..1",
    "4 | count",
    "mid = 1",
    "7 | Vergleich: feld[1] = 2 mit dem Wert in der Hand feld[2] = 1",
    "hi = 0",
    "search 1..0 » Durchgang 1",
    "k = 1",
    "14 | Verschieben: feld[1] = 2 an Stelle 2",
    "16 | Einfügen: 1 an Stelle 1",
    "event PassDone",
    "yield",
    "pass 2 » Durchgang 2",
    "ordered 1..2",
    "i = 3",
    "2 | take feld[3] = 2",
    "x = 2",
    "lo = 1",
    "hi = 2",
    "search 1..2 » Durchgang 2 · Suche in 1..2",
    "4 | count",
    "mid = 1",
    "7 | Vergleich: feld[1] = 1 mit dem Wert in der Hand feld[3] = 2",
    "lo = 2",
    "search 2..2 » Durchgang 2 · Suche in 2..2",
    "mid = 2",
    "7 | Vergleich: feld[2] = 2 mit dem Wert in der Hand feld[3] = 2",
    "lo = 3",
    "search 3..2 » Durchgang 2",
    "16 | Einfügen: 2 an Stelle 3",
    "event PassDone",
    "yield",
    "final 1..3",
}};

// Gap 2 moves every value that moves; gap 1 finds each value in its place, its first test
// failing uncounted.
const ToldCase kToldShellSort{"ShellSort_5_4_3_2_1", kShellSort, {5, 4, 3, 2, 1}, {
    "h = 5",
    "pass 1 » Durchgang 1",
    "gap 2 » Durchgang 1 · Lücke 2",
    "h = 2",
    "event NewGap",
    "i = 3",
    "5 | take feld[3] = 3",
    "x = 3",
    "j = 5",
    "7 | Vergleich: feld[5] = 1 mit dem Wert in der Hand x = 3",
    "8 | Verschieben: feld[5] = 1 an Stelle 3",
    "j = 7",
    "11 | Einfügen: 3 an Stelle 5",
    "yield",
    "i = 2",
    "5 | take feld[2] = 4",
    "x = 4",
    "j = 4",
    "7 | Vergleich: feld[4] = 2 mit dem Wert in der Hand x = 4",
    "8 | Verschieben: feld[4] = 2 an Stelle 2",
    "j = 6",
    "11 | Einfügen: 4 an Stelle 4",
    "yield",
    "i = 1",
    "5 | take feld[1] = 5",
    "x = 5",
    "j = 3",
    "7 | Vergleich: feld[3] = 1 mit dem Wert in der Hand x = 5",
    "8 | Verschieben: feld[3] = 1 an Stelle 1",
    "j = 5",
    "7 | Vergleich: feld[5] = 3 mit dem Wert in der Hand x = 5",
    "8 | Verschieben: feld[5] = 3 an Stelle 3",
    "j = 7",
    "11 | Einfügen: 5 an Stelle 5",
    "yield",
    "event PassDone",
    "pass 2 » Durchgang 2 · Lücke 2",
    "gap 1 » Durchgang 2 · Lücke 1",
    "h = 1",
    "event NewGap",
    "i = 4",
    "5 | take feld[4] = 4",
    "x = 4",
    "j = 5",
    "11 | Einfügen: 4 an Stelle 4",
    "yield",
    "i = 3",
    "5 | take feld[3] = 3",
    "x = 3",
    "j = 4",
    "11 | Einfügen: 3 an Stelle 3",
    "yield",
    "i = 2",
    "5 | take feld[2] = 2",
    "x = 2",
    "j = 3",
    "11 | Einfügen: 2 an Stelle 2",
    "yield",
    "i = 1",
    "5 | take feld[1] = 1",
    "x = 1",
    "j = 2",
    "11 | Einfügen: 1 an Stelle 1",
    "yield",
    "event PassDone",
    "final 1..5",
}};

// The rightmost of the two smallest values goes to the front; the last two passes exchange a
// position with itself.
const ToldCase kToldSelectSort{"SelectSort_2_1_1", kSelectSort, {2, 1, 1}, {
    "pass 1 » Durchgang 1",
    "final 1..0",
    "i = 1",
    "m = 2",
    "k = 1",
    "j = 3",
    "5 | Vergleich: feld[3] = 1 mit dem Minimum feld[1] = 2",
    "k = 3",
    "m = 1",
    "j = 2",
    "5 | Vergleich: feld[2] = 1 mit dem Minimum feld[3] = 1",
    "10 | Tausch: feld[1] = 2 ↔ feld[3] = 1",
    "event PassDone",
    "yield",
    "pass 2 » Durchgang 2",
    "final 1..1",
    "i = 2",
    "m = 1",
    "k = 2",
    "j = 3",
    "5 | Vergleich: feld[3] = 2 mit dem Minimum feld[2] = 1",
    "10 | Tausch: feld[2] = 1 mit sich selbst",
    "event PassDone",
    "yield",
    "pass 3 » Durchgang 3",
    "final 1..2",
    "i = 3",
    "m = 2",
    "k = 3",
    "10 | Tausch: feld[3] = 2 mit sich selbst",
    "event PassDone",
    "yield",
    "final 1..3",
}};
// clang-format on

INSTANTIATE_TEST_SUITE_P(WorkedExamples, InsertionExplained,
                         ::testing::Values(kToldInsertSort, kToldInsertSortBinary, kToldShellSort,
                                           kToldSelectSort),
                         [](const auto& info) { return info.param.name; });

// Twenty values with repeats: every path of the loops, the sentinel's included.
const ValueList kTwenty{12, 5, 19, 5, 3, 17, 8, 8, 1, 14, 20, 2, 9, 5, 11, 16, 0, 7, 13, 6};

// The parameter carries the expected line numbers of one algorithm and, as its last member, the
// function that compares a step with the variables told.
class InsertionStepLines : public ::testing::TestWithParam<StepLines> {};

TEST_P(InsertionStepLines, ComeFromTheLinesThatMakeThemAndAgreeWithTheVariablesTold) {
  // All four algorithms get the same input. Its smallest value, 0, stands at position 17, so
  // Insert-Sort has to carry it past sixteen others until only the sentinel stops it; the three 5s
  // and two 8s bring in comparisons of equal values.
  ExpectStepsFromTheirLines(GetParam(), kTwenty);
}

// Appends `what` to `wrong` when `holds` is false.
void Expect(std::string& wrong, bool holds, const char* what) {
  // The string stays empty as long as everything holds, so an empty result means agreement. Later
  // failures are joined with a comma, so one message can name several broken rules.
  if (!holds) wrong += std::string(wrong.empty() ? "" : ", ") + what;
}

// Checks a comparison of feld[j] with the value in hand. The values are unnamed because x is held
// outside the scanned positions and the step brings it along; the parameter stays so that all four
// functions share one signature.
std::string InsertSortAgrees(const Step& s, const Insight& known, const sfeld&,
                             const PseudoCode& code) {
  std::string wrong;
  // This holds at the sentinel too: in 3, 1, 2 the first pass ends with a comparison at position 0
  // while j = 0.
  Expect(wrong, s.at == ToldVariable(known, code, "j"), "j is the scanned position");
  Expect(wrong, s.value == ToldVariable(known, code, "x"), "x is the value in hand");
  // The first value inserted is the one at position 2, so i runs one ahead of the pass number.
  Expect(wrong, known.pass == ToldVariable(known, code, "i") - 1, "pass i - 1");
  return wrong;
}

// Checks a probe of the binary search. Unlike plain Insert-Sort, the step compares two positions,
// feld[mid] and feld[i], so x is looked up through the values.
std::string InsertSortBinaryAgrees(const Step& s, const Insight& known, const sfeld& values,
                                   const PseudoCode& code) {
  std::string wrong;
  const int32_t i = ToldVariable(known, code, "i");
  Expect(wrong, s.at == ToldVariable(known, code, "mid"), "mid is the probe");
  Expect(wrong, s.other == i, "x stands at i");
  // True only because shifting starts after the search has ended. In 2, 1, 2 the probe at mid = 1
  // still finds x = 1 at position 2; the shift that follows overwrites that position with 2.
  Expect(wrong, values[static_cast<size_t>(s.other)] == ToldVariable(known, code, "x"),
         "x is the value in hand");
  Expect(wrong, known.search.Contains(s.at), "the probe lies in the search interval");
  // The interval told has to be the one the probe was chosen from, before its result narrows it.
  // In the second pass of 2, 1, 2 the probe at 1 belongs to 1..2, and only the next one, at 2, to
  // 2..2.
  Expect(wrong,
         known.search == (Span{ToldVariable(known, code, "lo"), ToldVariable(known, code, "hi")}),
         "the search interval is lo..hi");
  // The value at i is still being placed, so the ordered part ends just before it: i = 3 gives
  // 1..2.
  Expect(wrong, known.orderedPart == (Span{1, i - 1}), "1..i - 1 is ordered");
  Expect(wrong, known.pass == i - 1, "pass i - 1");
  return wrong;
}

// Checks a comparison in a gap pass. The pass number is left out because it counts gaps here, not
// insertions, and so does not follow from i.
std::string ShellSortAgrees(const Step& s, const Insight& known, const sfeld&,
                            const PseudoCode& code) {
  std::string wrong;
  const int32_t h = ToldVariable(known, code, "h");
  const int32_t i = ToldVariable(known, code, "i");
  Expect(wrong, s.at == ToldVariable(known, code, "j"), "j is the scanned position");
  Expect(wrong, s.value == ToldVariable(known, code, "x"), "x is the value in hand");
  Expect(wrong, known.gap == h, "the gap is h");
  // Values are inserted towards the right: i falls, and x is compared with positions i + h, i + 2h
  // and so on. With h = 2 and i = 1 those are 3 and 5. A j at i itself or off by one would belong
  // to another step or another chain. The remainder needs h to be at least 1, which holds as the
  // last gap is 1.
  Expect(wrong, s.at > i && (s.at - i) % h == 0, "j lies on i's chain");
  return wrong;
}

// Checks a comparison of the scanned value with the smallest so far. The step's first position is
// the minimum's and its second the scanned one, the reverse of the order in which the told row
// names them.
std::string SelectSortAgrees(const Step& s, const Insight& known, const sfeld& values,
                             const PseudoCode& code) {
  std::string wrong;
  const int32_t i = ToldVariable(known, code, "i");
  Expect(wrong, s.at == ToldVariable(known, code, "k"), "the minimum stands at k");
  // k and m change together after a smaller value is found, so at the next comparison feld[k] has
  // to be m again. In 2, 1, 1 the first comparison has k = 1, m = 2 and the second k = 3, m = 1.
  Expect(wrong, values[static_cast<size_t>(s.at)] == ToldVariable(known, code, "m"),
         "m is the minimum");
  Expect(wrong, s.other == ToldVariable(known, code, "j"), "j is the scanned position");
  // In the first pass this is 1..0, the empty span, since nothing is final before the first
  // exchange.
  Expect(wrong, known.finalPart == (Span{1, i - 1}), "1..i - 1 is final");
  // Here i starts at 1, so it equals the pass number instead of running one ahead as in the
  // insertion sorts.
  Expect(wrong, known.pass == i, "pass i");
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
