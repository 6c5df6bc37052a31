// SPDX-License-Identifier: GPL-3.0-or-later
// A recorded run tells every step of the run the algorithm makes anywhere else.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/value_set.h"
#include "run/algorithm_table.h"
#include "run/recorded_run.h"
#include "run/run_scope.h"
#include "run/shown_run.h"
#include "run/sort_run.h"
#include "support/case_names.h"
#include "support/program_state.h"
#include "support/scripted_host.h"

namespace {

// Values occupy positions 1 to list.size(); index 0 and the rest of the field stay zero. The list
// must therefore be shorter than kFeldLength.
sfeld ValuesOf(const std::vector<int32_t>& list) {
  sfeld values(kFeldLength, 0);
  for (size_t k = 0; k < list.size(); ++k)
    values[k + 1] = list[k];
  return values;
}

// Twenty values with repeats, as a handful on the board might be.
const std::vector<int32_t> kHandful{12, 5, 19, 5, 3,  17, 8, 8, 1,  14,
                                    20, 2, 9,  5, 11, 16, 0, 7, 13, 6};

class RecordedEveryAlgorithm : public ::testing::TestWithParam<Algorithm> {
 protected:
  // The cases share the global programState, so each starts from a reset one.
  void SetUp() override { ResetProgramState(); }
};

TEST_P(RecordedEveryAlgorithm, ShowsTheUnwatchedRunsValuesAndCountsAtItsEnd) {
  const auto count = static_cast<int32_t>(kHandful.size());
  sfeld recordedValues = ValuesOf(kHandful);
  // RecordRun sorts the values it is given in place, which is why the playback below begins from a
  // fresh copy.
  const RecordedRun recorded = RecordRun(GetParam().number, recordedValues, count);

  sfeld unwatched = ValuesOf(kHandful);
  ScriptedHost host;
  programState.anzahl = count;
  RunFigures figures;
  {
    // The count reaches this run through programState, set before the scope opens. The scope has
    // to last until Perform returns, and the inner block closes it before the results are
    // compared.
    RunScope scope(programState, unwatched);
    SortRun run(host, GetParam().number);
    figures = run.Perform();
  }
  EXPECT_EQ(recorded.counts, (Counts{figures.vergleiche, figures.tauschungen}));
  // Whole fields are compared, so a stray write outside positions 1 to count would show as well.
  EXPECT_EQ(recordedValues, unwatched);

  // Played through, the steps bring the start to the end, counts and all.
  ShownRun shown;
  shown.Begin(ValuesOf(kHandful), {});
  // For a repaint, step.at is an index into the snapshots and the step needs that snapshot; the
  // other kinds are shown without one.
  for (const Step& step : recorded.steps.steps)
    shown.Show(step, step.kind == Step::Kind::kRepaint
                         ? &recorded.steps.snapshots[static_cast<size_t>(step.at)]
                         : nullptr);
  EXPECT_EQ(shown.CountsShown(), recorded.counts);
  EXPECT_TRUE(std::equal(shown.Values().begin() + 1, shown.Values().begin() + count + 1,
                         unwatched.begin() + 1));
}

INSTANTIATE_TEST_SUITE_P(EveryAlgorithm, RecordedEveryAlgorithm, ::testing::ValuesIn(kAlgorithms),
                         [](const auto& info) { return AlgorithmName(info.param.number); });

}  // namespace
