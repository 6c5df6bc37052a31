// SPDX-License-Identifier: GPL-3.0-or-later
// What a watched Jump-, Ripple-, Simple- and Shaker-Sort tell of themselves: the line of their
// pseudo-code at every step, their passes, final or ordered parts, Shaker-Sort's bounds, their
// variables, and the captions a watcher reads.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "run/algorithm_table.h"
#include "support/case_names.h"
#include "support/told_run.h"

namespace {

class ExchangeExplained : public ::testing::TestWithParam<ExplainedExample> {};

TEST_P(ExchangeExplained, TellsEveryStepWithItsLine) {
  const ToldRun told = TellRun(GetParam().verfahren, GetParam().values);
  EXPECT_EQ(Table(told.steps), Table(GetParam().steps));
  EXPECT_TRUE(told.namesOnlyItsCode);
}

TEST_P(ExchangeExplained, CaptionsEveryStepAndPhase) {
  const ToldRun told = TellRun(GetParam().verfahren, GetParam().values);
  EXPECT_EQ(Table(told.captions), Table(GetParam().captions));
}

// The largest value is carried to the end, which is then exchanged with itself.
const ExplainedExample kJumpSort{"JumpSort",
                                 NumberOf("Jump-Sort"),
                                 {3, 1, 2},
                                 R"(
1: pass 1
1: b = 3
2: m = 1
3: j = 1
4: compare 2 1
5: exchange 2 1
6: m = 2
3: j = 2
4: compare 3 2
5: exchange 3 2
6: m = 3
7: exchange 3 3
7: final 3..3
7: pass done
7: yield point
1: pass 2
1: b = 2
2: m = 1
3: j = 1
4: compare 2 1
6: m = 2
7: exchange 2 2
7: final 2..3
7: pass done
7: yield point
7: final 1..3
)",
                                 R"(
Durchgang 1
Vergleich: feld[2] = 1 mit feld[1] = 3
Tausch: feld[2] = 1 ↔ feld[1] = 3
Vergleich: feld[3] = 2 mit feld[2] = 3
Tausch: feld[3] = 2 ↔ feld[2] = 3
Tausch: feld[3] = 3 mit sich selbst
Durchgang 2
Vergleich: feld[2] = 2 mit feld[1] = 1
Tausch: feld[2] = 2 mit sich selbst
)"};

// Every pass but the last exchanges the fixed position with itself; the front is in order after
// each pass, yet only the last one puts the value of position n in.
const ExplainedExample kRippleSort{"RippleSort",
                                   NumberOf("Ripple-Sort"),
                                   {2, 3, 1},
                                   R"(
1: pass 1
1: i = 1
2: j = 1
3: compare 1 1
4: exchange 1 1
2: j = 2
3: compare 1 2
4: exchange 1 2
4: ordered 1..1
4: pass done
4: yield point
1: pass 2
1: i = 2
2: j = 1
3: compare 2 1
4: exchange 2 1
2: j = 2
3: compare 2 2
4: exchange 2 2
4: ordered 1..2
4: pass done
4: yield point
1: pass 3
1: i = 3
2: j = 1
3: compare 3 1
4: exchange 3 1
2: j = 2
3: compare 3 2
4: exchange 3 2
4: ordered 1..3
4: pass done
4: yield point
)",
                                   R"(
Durchgang 1
Vergleich: feld[1] = 2 mit sich selbst
Tausch: feld[1] = 2 mit sich selbst
Vergleich: feld[2] = 3 mit der festen Stelle feld[1] = 2
Tausch: feld[1] = 2 ↔ feld[2] = 3
Durchgang 2
Vergleich: feld[1] = 3 mit der festen Stelle feld[2] = 2
Tausch: feld[2] = 2 ↔ feld[1] = 3
Vergleich: feld[2] = 3 mit sich selbst
Tausch: feld[2] = 3 mit sich selbst
Durchgang 3
Vergleich: feld[1] = 2 mit der festen Stelle feld[3] = 1
Tausch: feld[3] = 1 ↔ feld[1] = 2
Vergleich: feld[2] = 3 mit der festen Stelle feld[3] = 2
Tausch: feld[3] = 2 ↔ feld[2] = 3
)"};

// Equal values are exchanged too.
const ExplainedExample kSimpleSort{"SimpleSort",
                                   NumberOf("Simple-Sort"),
                                   {2, 2, 1},
                                   R"(
1: pass 1
1: b = 3
2: j = 1
3: compare 1 3
4: exchange 1 3
2: j = 2
3: compare 2 3
4: exchange 2 3
4: final 3..3
4: pass done
4: yield point
1: pass 2
1: b = 2
2: j = 1
3: compare 1 2
3: final 2..3
3: pass done
3: yield point
3: final 1..3
)",
                                   R"(
Durchgang 1
Vergleich: feld[1] = 2 mit der festen Stelle feld[3] = 1
Tausch: feld[1] = 2 ↔ feld[3] = 1
Vergleich: feld[2] = 2 mit der festen Stelle feld[3] = 2
Tausch: feld[2] = 2 ↔ feld[3] = 2
Durchgang 2
Vergleich: feld[1] = 1 mit der festen Stelle feld[2] = 2
)"};

// One double pass: the bounds cross after it. A sweep spans the positions it compares, so the
// values outside the bounds are final.
const ExplainedExample kShakerSort{"ShakerSort",
                                   NumberOf("Shaker-Sort"),
                                   {2, 3, 1},
                                   R"(
1: l = 2
1: r = 3
1: k = 3
1: bounds 1..3 down
2: pass 1
3: getauscht = 0
4: j = 3
5: compare 2 3
6: exchange 2 3
7: k = 3
7: getauscht = 1
4: j = 2
5: compare 1 2
6: exchange 1 2
7: k = 2
7: getauscht = 1
8: l = 3
8: bounds 2..3 up
9: j = 3
10: compare 2 3
13: r = 1
13: bounds 2..1 down
13: pass done
13: yield point
)",
                                   R"(
Bereich 1..3, abwärts
Durchgang 1 · Bereich 1..3, abwärts
Vergleich: feld[2] = 3 mit feld[3] = 1
Tausch: feld[2] = 3 ↔ feld[3] = 1
Vergleich: feld[1] = 2 mit feld[2] = 1
Tausch: feld[1] = 2 ↔ feld[2] = 1
Durchgang 1 · Bereich 2..3, aufwärts
Vergleich: feld[2] = 2 mit feld[3] = 3
Durchgang 1
)"};

// Two double passes: the second's downward sweep exchanges nothing, so the left bound comes from
// the last exchange of the upward sweep before it, and the range is empty.
const ExplainedExample kShakerSortTwice{"ShakerSortTwoDoublePasses",
                                        NumberOf("Shaker-Sort"),
                                        {2, 4, 1, 3},
                                        R"(
1: l = 2
1: r = 4
1: k = 4
1: bounds 1..4 down
2: pass 1
3: getauscht = 0
4: j = 4
5: compare 3 4
4: j = 3
5: compare 2 3
6: exchange 2 3
7: k = 3
7: getauscht = 1
4: j = 2
5: compare 1 2
6: exchange 1 2
7: k = 2
7: getauscht = 1
8: l = 3
8: bounds 2..4 up
9: j = 3
10: compare 2 3
9: j = 4
10: compare 3 4
11: exchange 3 4
12: k = 4
12: getauscht = 1
13: r = 3
13: bounds 2..3 down
13: pass done
13: yield point
2: pass 2
3: getauscht = 0
4: j = 3
5: compare 2 3
8: l = 5
8: bounds 4..3 up
13: r = 3
13: bounds 4..3 down
13: pass done
13: yield point
)",
                                        R"(
Bereich 1..4, abwärts
Durchgang 1 · Bereich 1..4, abwärts
Vergleich: feld[3] = 1 mit feld[4] = 3
Vergleich: feld[2] = 4 mit feld[3] = 1
Tausch: feld[2] = 4 ↔ feld[3] = 1
Vergleich: feld[1] = 2 mit feld[2] = 1
Tausch: feld[1] = 2 ↔ feld[2] = 1
Durchgang 1 · Bereich 2..4, aufwärts
Vergleich: feld[2] = 2 mit feld[3] = 4
Vergleich: feld[3] = 4 mit feld[4] = 3
Tausch: feld[3] = 4 ↔ feld[4] = 3
Durchgang 1 · Bereich 2..3, abwärts
Durchgang 2 · Bereich 2..3, abwärts
Vergleich: feld[2] = 2 mit feld[3] = 3
Durchgang 2
)"};

INSTANTIATE_TEST_SUITE_P(Exchange, ExchangeExplained,
                         ::testing::Values(kJumpSort, kRippleSort, kSimpleSort, kShakerSort,
                                           kShakerSortTwice),
                         [](const auto& info) { return std::string(info.param.name); });

// What the markers say is final or in order holds for the values shown when they are told.
class ExchangeClaims : public ::testing::TestWithParam<std::tuple<int32_t, ValueList>> {};

TEST_P(ExchangeClaims, ClaimNoMoreThanTheValuesShow) {
  const auto& [verfahren, values] = GetParam();
  EXPECT_EQ(OverclaimingMarkers(verfahren, values), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Exchange, ExchangeClaims,
    ::testing::Combine(::testing::Values(NumberOf("Jump-Sort"), NumberOf("Ripple-Sort"),
                                         NumberOf("Simple-Sort"), NumberOf("Shaker-Sort")),
                       ::testing::ValuesIn(kMarkerChecks)),
    [](const auto& info) {
      return SmallRunName(std::get<0>(info.param), std::get<1>(info.param));
    });

}  // namespace
