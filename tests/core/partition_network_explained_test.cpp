// SPDX-License-Identifier: GPL-3.0-or-later
// What a watched Quick-, B-, Comb-, Stooge-, Bitonic- and Oet-Sort tell of themselves: the line
// of their pseudo-code at every step, their calls, pivots, gaps, stages and phases, and the
// captions a watcher reads, written out by hand for a few values each.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "run/algorithm_table.h"
#include "support/case_names.h"
#include "support/told_run.h"
#include "support/value_lists.h"

namespace {

class PartitionNetworkExplained : public ::testing::TestWithParam<ExplainedExample> {};

TEST_P(PartitionNetworkExplained, TellsEveryStepWithItsLineAndCaption) {
  const ToldRun told = TellRun(GetParam().verfahren, GetParam().values);
  ExpectRows(told.rows, GetParam().rows);
  EXPECT_TRUE(told.namesOnlyItsCode);
  EXPECT_TRUE(told.callsNest);
}

// clang-format off
// Three calls, each with one exchange of an element with itself; the second scan of
// each inner call takes one step.
const ExplainedExample kQuickSort{"QuickSort", NumberOf("Quick-Sort"), {5, 4, 3, 2, 1}, {
    "1: call 1..5 » Teilfolge 1..5",
    "3: i = 1",
    "3: j = 5",
    "3: x = 3",
    "3: pivot 3 » Teilfolge 1..5, Pivot 3",
    "8: exchange 1 5 | Tausch: feld[1] = 5 ↔ feld[5] = 1",
    "9: i = 2",
    "9: j = 4",
    "8: exchange 2 4 | Tausch: feld[2] = 4 ↔ feld[4] = 2",
    "9: i = 3",
    "9: j = 3",
    "8: exchange 3 3 | Tausch: feld[3] = 3 mit sich selbst",
    "9: i = 4",
    "9: j = 2",
    "10: partition done",
    "1: call 1..2 » Teilfolge 1..2",
    "3: i = 1",
    "3: j = 2",
    "3: x = 1",
    "3: pivot 1 » Teilfolge 1..2, Pivot 1",
    "6: compare 2 with 1 | Vergleich: feld[2] = 2 mit dem Pivot 1",
    "6: j = 1",
    "8: exchange 1 1 | Tausch: feld[1] = 1 mit sich selbst",
    "9: i = 2",
    "9: j = 0",
    "10: partition done",
    "13: yield point",
    "14: return » Teilfolge 1..5",
    "1: call 4..5 » Teilfolge 4..5",
    "3: i = 4",
    "3: j = 5",
    "3: x = 4",
    "3: pivot 4 » Teilfolge 4..5, Pivot 4",
    "6: compare 5 with 4 | Vergleich: feld[5] = 5 mit dem Pivot 4",
    "6: j = 4",
    "8: exchange 4 4 | Tausch: feld[4] = 4 mit sich selbst",
    "9: i = 5",
    "9: j = 3",
    "10: partition done",
    "13: yield point",
    "14: return » Teilfolge 1..5",
    "13: yield point",
    "14: return » (none)",
}};

// The right scan bubbles 1 down to the meeting point; only the right part goes on, in a
// call whose left scan bubbles and whose left part of two is finished in place.
const ExplainedExample kBSort{"BSort", NumberOf("B-Sort"), {2, 5, 1, 4, 3}, {
    "1: call 1..5 (1) » Teilfolge 1..5",
    "1: pivot 1 » Teilfolge 1..5, Pivot 1",
    "2: yield point",
    "4: i = 1",
    "4: j = 5",
    "10: compare 5 with 1 | Vergleich: feld[5] = 3 mit dem Pivot 1",
    "13: j = 4",
    "10: compare 4 with 1 | Vergleich: feld[4] = 4 mit dem Pivot 1",
    "11: compare 4 5 | Vergleich: feld[4] = 4 mit feld[5] = 3",
    "12: exchange 5 4 | Tausch: feld[5] = 3 ↔ feld[4] = 4",
    "13: j = 3",
    "10: compare 3 with 1 | Vergleich: feld[3] = 1 mit dem Pivot 1",
    "11: compare 3 4 | Vergleich: feld[3] = 1 mit feld[4] = 3",
    "13: j = 2",
    "10: compare 2 with 1 | Vergleich: feld[2] = 5 mit dem Pivot 1",
    "11: compare 2 3 | Vergleich: feld[2] = 5 mit feld[3] = 1",
    "12: exchange 3 2 | Tausch: feld[3] = 1 ↔ feld[2] = 5",
    "13: j = 1",
    "16: compare 1 with 1 | Vergleich: feld[1] = 2 mit dem Pivot 1",
    "17: compare 1 2 | Vergleich: feld[1] = 2 mit feld[2] = 1",
    "18: exchange 1 2 | Tausch: feld[1] = 2 ↔ feld[2] = 1",
    "19: pivot placed",
    "1: call 2..5 (5) » Teilfolge 2..5",
    "1: pivot 5 » Teilfolge 2..5, Pivot 5",
    "2: yield point",
    "4: i = 2",
    "4: j = 5",
    "6: compare 2 with 5 | Vergleich: feld[2] = 2 mit dem Pivot 5",
    "9: i = 3",
    "14: exchange 5 3 | Tausch: feld[5] = 4 ↔ feld[3] = 5",
    "6: compare 3 with 5 | Vergleich: feld[3] = 4 mit dem Pivot 5",
    "7: compare 2 3 | Vergleich: feld[2] = 2 mit feld[3] = 4",
    "9: i = 4",
    "6: compare 4 with 5 | Vergleich: feld[4] = 3 mit dem Pivot 5",
    "7: compare 3 4 | Vergleich: feld[3] = 4 mit feld[4] = 3",
    "8: exchange 3 4 | Tausch: feld[3] = 4 ↔ feld[4] = 3",
    "9: i = 5",
    "16: compare 5 with 5 | Vergleich: feld[5] = 5 mit dem Pivot 5",
    "19: pivot placed",
    "21: compare 2 3 | Vergleich: feld[2] = 2 mit feld[3] = 3",
    "27: return » Teilfolge 1..5",
    "27: return » (none)",
}};

// Gaps 3, 2, 1, 1: the last pass finds nothing to exchange and keeps the gap.
const ExplainedExample kCombSort{"CombSort", NumberOf("Comb-Sort"), {5, 4, 3, 2, 1}, {
    "1: gap = 5",
    "3: gap 3 » Lücke 3",
    "3: gap = 3",
    "3: new gap",
    "3: pass 1 » Durchgang 1 · Lücke 3",
    "5: i = 1",
    "6: compare 1 4 | Vergleich: feld[1] = 5 mit feld[4] = 2",
    "7: exchange 1 4 | Tausch: feld[1] = 5 ↔ feld[4] = 2",
    "5: i = 2",
    "6: compare 2 5 | Vergleich: feld[2] = 4 mit feld[5] = 1",
    "7: exchange 2 5 | Tausch: feld[2] = 4 ↔ feld[5] = 1",
    "8: pass done",
    "8: yield point",
    "3: gap 2 » Durchgang 1 · Lücke 2",
    "3: gap = 2",
    "3: new gap",
    "3: pass 2 » Durchgang 2 · Lücke 2",
    "5: i = 1",
    "6: compare 1 3 | Vergleich: feld[1] = 2 mit feld[3] = 3",
    "5: i = 2",
    "6: compare 2 4 | Vergleich: feld[2] = 1 mit feld[4] = 5",
    "5: i = 3",
    "6: compare 3 5 | Vergleich: feld[3] = 3 mit feld[5] = 4",
    "8: pass done",
    "8: yield point",
    "3: gap 1 » Durchgang 2 · Lücke 1",
    "3: gap = 1",
    "3: new gap",
    "3: pass 3 » Durchgang 3 · Lücke 1",
    "5: i = 1",
    "6: compare 1 2 | Vergleich: feld[1] = 2 mit feld[2] = 1",
    "7: exchange 1 2 | Tausch: feld[1] = 2 ↔ feld[2] = 1",
    "5: i = 2",
    "6: compare 2 3 | Vergleich: feld[2] = 2 mit feld[3] = 3",
    "5: i = 3",
    "6: compare 3 4 | Vergleich: feld[3] = 3 mit feld[4] = 5",
    "5: i = 4",
    "6: compare 4 5 | Vergleich: feld[4] = 5 mit feld[5] = 4",
    "7: exchange 4 5 | Tausch: feld[4] = 5 ↔ feld[5] = 4",
    "8: pass done",
    "8: yield point",
    "3: pass 4 » Durchgang 4 · Lücke 1",
    "5: i = 1",
    "6: compare 1 2 | Vergleich: feld[1] = 1 mit feld[2] = 2",
    "5: i = 2",
    "6: compare 2 3 | Vergleich: feld[2] = 2 mit feld[3] = 3",
    "5: i = 3",
    "6: compare 3 4 | Vergleich: feld[3] = 3 mit feld[4] = 4",
    "5: i = 4",
    "6: compare 4 5 | Vergleich: feld[4] = 4 mit feld[5] = 5",
    "8: pass done",
    "8: yield point",
    "9: final 1..5",
}};

// The ends exchange, then each of the three calls on two values only compares.
const ExplainedExample kStoogeSort{"StoogeSort", NumberOf("Stooge-Sort"), {3, 2, 1}, {
    "1: call 1..3 » Teilfolge 1..3",
    "3: compare 1 3 | Vergleich: feld[1] = 3 mit feld[3] = 1",
    "4: exchange 1 3 | Tausch: feld[1] = 3 ↔ feld[3] = 1",
    "4: yield point",
    "6: t = 1",
    "1: call 1..2 » Teilfolge 1..2",
    "3: compare 1 2 | Vergleich: feld[1] = 1 mit feld[2] = 2",
    "10: range done",
    "10: return » Teilfolge 1..3",
    "7: third done",
    "1: call 2..3 » Teilfolge 2..3",
    "3: compare 2 3 | Vergleich: feld[2] = 2 mit feld[3] = 3",
    "10: range done",
    "10: return » Teilfolge 1..3",
    "8: third done",
    "1: call 1..2 » Teilfolge 1..2",
    "3: compare 1 2 | Vergleich: feld[1] = 1 mit feld[2] = 2",
    "10: range done",
    "10: return » Teilfolge 1..3",
    "9: third done",
    "10: range done",
    "10: return » (none)",
}};

// Padded to four: the padding value goes down into the data in the descending block of
// the first stage and back to the end in the last.
const ExplainedExample kBitonicSort{"BitonicSort", NumberOf("Bitonic-Sort"), {3, 2, 1}, {
    "2: padding 4..4",
    "6: stage 2 » Stufe 2",
    "6: s = 2",
    "8: i = 1",
    "14: call 1..2 (1) » Stufe 2, Abstand 1, aufsteigend",
    "17: k = 1",
    "18: compare 1 2 | Vergleich: feld[1] = 3 mit feld[2] = 2",
    "19: exchange 1 2 | Tausch: feld[1] = 3 ↔ feld[2] = 2",
    "22: return » Stufe 2",
    "10: yield point",
    "8: i = 3",
    "14: call 3..4 (0) » Stufe 2, Abstand 1, absteigend",
    "17: k = 3",
    "18: compare 3 4 | Vergleich: feld[3] = 1 mit feld[4] = 32767 (Auffüllwert)",
    "19: exchange 3 4 | Tausch: feld[3] = 1 ↔ feld[4] = 32767 (Auffüllwert)",
    "22: return » Stufe 2",
    "10: yield point",
    "12: stage done",
    "6: stage 4 » Stufe 4",
    "6: s = 4",
    "8: i = 1",
    "14: call 1..4 (1) » Stufe 4, Abstand 2, aufsteigend",
    "17: k = 1",
    "18: compare 1 3 | Vergleich: feld[1] = 2 mit feld[3] = 32767 (Auffüllwert)",
    "17: k = 2",
    "18: compare 2 4 | Vergleich: feld[2] = 3 mit feld[4] = 1 (im aufgefüllten Teil)",
    "19: exchange 2 4 | Tausch: feld[2] = 3 ↔ feld[4] = 1 (im aufgefüllten Teil)",
    "14: call 1..2 (1) » Stufe 4, Abstand 1, aufsteigend",
    "17: k = 1",
    "18: compare 1 2 | Vergleich: feld[1] = 2 mit feld[2] = 1",
    "19: exchange 1 2 | Tausch: feld[1] = 2 ↔ feld[2] = 1",
    "22: return » Stufe 4, Abstand 2, aufsteigend",
    "14: call 3..4 (1) » Stufe 4, Abstand 1, aufsteigend",
    "17: k = 3",
    "18: compare 3 4 | Vergleich: feld[3] = 32767 (Auffüllwert) mit feld[4] = 3 (im aufgefüllten Teil)",
    "19: exchange 3 4 | Tausch: feld[3] = 32767 (Auffüllwert) ↔ feld[4] = 3 (im aufgefüllten Teil)",
    "22: return » Stufe 4, Abstand 2, aufsteigend",
    "22: return » Stufe 4",
    "10: yield point",
    "12: stage done",
}};

// Three phases, even pairs first, each exchanging its one pair.
const ExplainedExample kOetSort{"OetSort", NumberOf("Oet-Sort"), {3, 2, 1}, {
    "4: phase 1 even » Phase 1, gerade Paare",
    "4: k = 1",
    "10: i = 2",
    "10: compare 2 3 | Vergleich: feld[2] = 2 mit feld[3] = 1",
    "11: exchange 2 3 | Tausch: feld[2] = 2 ↔ feld[3] = 1",
    "5: pass done",
    "5: yield point",
    "4: phase 2 odd » Phase 2, ungerade Paare",
    "4: k = 2",
    "10: i = 1",
    "10: compare 1 2 | Vergleich: feld[1] = 3 mit feld[2] = 1",
    "11: exchange 1 2 | Tausch: feld[1] = 3 ↔ feld[2] = 1",
    "5: pass done",
    "5: yield point",
    "4: phase 3 even » Phase 3, gerade Paare",
    "4: k = 3",
    "10: i = 2",
    "10: compare 2 3 | Vergleich: feld[2] = 3 mit feld[3] = 2",
    "11: exchange 2 3 | Tausch: feld[2] = 3 ↔ feld[3] = 2",
    "5: pass done",
    "5: yield point",
}};
// clang-format on

INSTANTIATE_TEST_SUITE_P(PartitionNetwork, PartitionNetworkExplained,
                         ::testing::Values(kQuickSort, kBSort, kCombSort, kStoogeSort, kBitonicSort,
                                           kOetSort),
                         [](const auto& info) { return info.param.name; });

// The recursive sorts' calls nest on more values too: every return ends a call begun before it.
class PartitionNetworkCalls : public ::testing::TestWithParam<int32_t> {};

TEST_P(PartitionNetworkCalls, NestOnAHandfulOfValues) {
  const ToldRun told = TellRun(GetParam(), kTwentyWithRepeats);
  EXPECT_TRUE(told.callsNest);
  EXPECT_TRUE(told.namesOnlyItsCode);
}

INSTANTIATE_TEST_SUITE_P(PartitionNetwork, PartitionNetworkCalls,
                         ::testing::Values(NumberOf("Quick-Sort"), NumberOf("B-Sort"),
                                           NumberOf("Stooge-Sort"), NumberOf("Bitonic-Sort"),
                                           NumberOf("Oet-Sort"), NumberOf("Comb-Sort")),
                         [](const auto& info) { return AlgorithmName(info.param); });

// Bitonic-Sort's descending blocks exchange pairs of padding values, and a caption says so; no
// caption names the padding value without saying what it is.
TEST(BitonicSortExplained, CaptionsThePaddingAsSuch) {
  const ToldRun told = TellRun(NumberOf("Bitonic-Sort"), {5, 4, 3, 2, 1});
  const auto paddingPairs =
      std::count_if(told.captions.begin(), told.captions.end(), [](const std::string& caption) {
        return caption.starts_with("Tausch zweier Auffüllwerte: ");
      });
  EXPECT_EQ(paddingPairs, 3);
  for (const std::string& caption : told.captions) {
    size_t at = 0;
    while ((at = caption.find("= 32767", at)) != std::string::npos) {
      EXPECT_EQ(caption.substr(at, 22), "= 32767 (Auffüllwert)") << caption;
      ++at;
    }
  }
}

}  // namespace
