// SPDX-License-Identifier: GPL-3.0-or-later
// What a watched Bubble-Sort 1 and 2 tell of themselves: the line of their pseudo-code at every
// step, their passes, final parts and variables, and the captions a watcher reads.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "run/algorithm_table.h"
#include "support/case_names.h"
#include "support/told_run.h"

namespace {

class BubbleExplained : public ::testing::TestWithParam<ExplainedExample> {};

TEST_P(BubbleExplained, TellsEveryStepWithItsLine) {
  const ToldRun told = TellRun(GetParam().verfahren, GetParam().values);
  EXPECT_EQ(Table(told.steps), Table(GetParam().steps));
  EXPECT_TRUE(told.namesOnlyItsCode);
}

TEST_P(BubbleExplained, CaptionsEveryStepAndPhase) {
  const ToldRun told = TellRun(GetParam().verfahren, GetParam().values);
  EXPECT_EQ(Table(told.captions), Table(GetParam().captions));
}

// The smallest value of the tail goes down to the front.
const ExplainedExample kBubbleSort1{"BubbleSort1",
                                    NumberOf("Bubble-Sort 1"),
                                    {3, 1, 2},
                                    R"(
1: pass 1
1: i = 2
2: j = 3
3: compare 2 3
2: j = 2
3: compare 1 2
4: exchange 1 2
4: final 1..1
4: pass done
4: yield point
1: pass 2
1: i = 3
2: j = 3
3: compare 2 3
4: exchange 2 3
4: final 1..2
4: pass done
4: yield point
4: final 1..3
)",
                                    R"(
Durchgang 1
Vergleich: feld[2] = 1 mit feld[3] = 2
Vergleich: feld[1] = 3 mit feld[2] = 1
Tausch: feld[1] = 3 ↔ feld[2] = 1
Durchgang 2
Vergleich: feld[2] = 3 mit feld[3] = 2
Tausch: feld[2] = 3 ↔ feld[3] = 2
)"};

// The fixed position takes every smaller value it meets, and its mark is drawn anew.
const ExplainedExample kBubbleSort2{"BubbleSort2",
                                    NumberOf("Bubble-Sort 2"),
                                    {2, 3, 1},
                                    R"(
1: pass 1
1: i = 1
2: j = 2
3: compare 1 2
2: j = 3
3: compare 1 3
4: exchange 1 3
4: final 1..1
4: pass done
4: yield point
5: redraw 1
1: pass 2
1: i = 2
2: j = 3
3: compare 2 3
4: exchange 2 3
4: final 1..2
4: pass done
4: yield point
5: redraw 2
5: final 1..3
)",
                                    R"(
Durchgang 1
Vergleich: feld[2] = 3 mit der festen Stelle feld[1] = 2
Vergleich: feld[3] = 1 mit der festen Stelle feld[1] = 2
Tausch: feld[1] = 2 ↔ feld[3] = 1
Neu gezeichnet: feld[1]
Durchgang 2
Vergleich: feld[3] = 2 mit der festen Stelle feld[2] = 3
Tausch: feld[2] = 3 ↔ feld[3] = 2
Neu gezeichnet: feld[2]
)"};

INSTANTIATE_TEST_SUITE_P(Bubble, BubbleExplained, ::testing::Values(kBubbleSort1, kBubbleSort2),
                         [](const auto& info) { return std::string(info.param.name); });

// What the markers say is final holds for the values shown when they are told.
class BubbleClaims : public ::testing::TestWithParam<std::tuple<int32_t, ValueList>> {};

TEST_P(BubbleClaims, ClaimNoMoreThanTheValuesShow) {
  const auto& [verfahren, values] = GetParam();
  EXPECT_EQ(OverclaimingMarkers(verfahren, values), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Bubble, BubbleClaims,
                         ::testing::Combine(::testing::Values(NumberOf("Bubble-Sort 1"),
                                                              NumberOf("Bubble-Sort 2")),
                                            ::testing::ValuesIn(kMarkerChecks)),
                         [](const auto& info) {
                           return SmallRunName(std::get<0>(info.param), std::get<1>(info.param));
                         });

}  // namespace
