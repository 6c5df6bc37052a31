// SPDX-License-Identifier: GPL-3.0-or-later
// Runs watched one step at a time at "Pause": every counted comparison and every element
// operation is a step of its own, the comparison drawn as rings and lines that leave no trace.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/raster.h"
#include "plot/comparison_overlay.h"
#include "plot/plot_scale.h"
#include "run/algorithm_table.h"
#include "run/player.h"
#include "support/case_names.h"
#include "support/numbers.h"
#include "support/repainted_plot.h"
#include "support/run_fixture.h"
#include "support/scripted_host.h"
#include "support/value_lists.h"
#include "support/waited_time.h"

namespace {

// A drawing host paused from the start whose clock moves by what each wait asks for; after
// every wait it takes a picture and the live figures, then grants the next step.
class SteppedHost : public ScriptedHost {
 public:
  SteppedHost() : ScriptedHost(698) {
    clock = [this] { return now; };
    onFigures = [this](uint32_t, int64_t v, int64_t t) { figures = {v, t}; };
    onWait = [this](uint32_t milliseconds) {
      now += MillisecondsWaited(milliseconds);
      if (shown.empty() || shown.back() != figures) shown.push_back(figures);
      if (onStep) onStep();
      player.GrantStep();
    };
    player.SetRate(0, now);
    player.GrantStep();
  }

  uint32_t now = 1000;
  Counts figures;
  // The live figures after each step that moved them.
  std::vector<Counts> shown;
  std::function<void()> onStep;
};

bool HasColor(const Raster& plot, Color color) {
  for (int32_t y = 0; y < plot.Height(); ++y)
    for (int32_t x = 0; x < plot.Width(); ++x)
      if (plot.Pixel(x, y) == color) return true;
  return false;
}

using Stepping = RunFixture;

class SteppingEveryAlgorithm : public RunFixture,
                               public ::testing::WithParamInterface<Algorithm> {};

// Each step moves the figures by one comparison or one element operation (1 move for a
// placement, 2 for an exchange; a redraw moves nothing), and the run ends with the figures,
// values and picture of a run at full tempo.
TEST_P(SteppingEveryAlgorithm, ShowsOneComparisonOrOneOperationAStep) {
  const Algorithm& algorithm = GetParam();
  Generate(algorithm.number == kStoogeSort ? 12 : 24, kUnsortiert);
  const ValueList input = Values();
  ScriptedHost fullTempo(698);
  fullTempo.RepaintWholePlot();
  const RunFigures expected = RunAlgorithm(fullTempo, algorithm.number);
  const ValueList sorted = Values();

  Load(input);
  SteppedHost host;
  host.RepaintWholePlot();
  const RunFigures figures = RunAlgorithm(host, algorithm.number);
  // The last step ends the run: no wait follows it.
  host.shown.push_back(host.figures);
  EXPECT_EQ(figures.vergleiche, expected.vergleiche);
  EXPECT_EQ(figures.tauschungen, expected.tauschungen);
  EXPECT_EQ(Values(), sorted);
  EXPECT_TRUE(host.Plot() == fullTempo.Plot()) << "the final picture, without rings or lines";

  ASSERT_GT(host.shown.size(), 10u);
  // Binary Insert-Sort counts its search as a whole before it starts: a count without a picture,
  // which comes with the next step.
  const int64_t mostComparisons = algorithm.number == kInsertSortBinary ? 2 : 1;
  Counts before;
  for (const Counts& after : host.shown) {
    const int64_t compared = after.vergleiche - before.vergleiche;
    const int64_t moved = after.tauschungen - before.tauschungen;
    if (compared == 0 && moved == 0) continue;
    if (moved == 0) {
      EXPECT_GE(compared, 1);
      EXPECT_LE(compared, mostComparisons) << "after " << before.vergleiche;
    } else {
      EXPECT_EQ(compared, 0) << "after " << before.vergleiche;
      EXPECT_TRUE(moved == 1 || moved == 2) << moved;
    }
    before = after;
  }
  EXPECT_EQ(before.vergleiche, expected.vergleiche);
  EXPECT_EQ(before.tauschungen, expected.tauschungen);
}

INSTANTIATE_TEST_SUITE_P(Stepping, SteppingEveryAlgorithm, ::testing::ValuesIn(kAlgorithms),
                         [](const auto& info) { return CaseName(info.param.caption); });

// Bubble-Sort 2 on 2000, 1000, 3000: its first step compares positions 1 and 2, ringing both
// marks one pixel clear of them; the exchange that follows takes the rings away.
TEST_F(Stepping, AComparisonRingsBothMarksUntilTheNextStep) {
  Load({2000, 1000, 3000});
  SteppedHost host;
  host.RepaintWholePlot();
  const Raster before = host.Plot();
  std::vector<Raster> pictures;
  host.onStep = [&] { pictures.push_back(host.Plot()); };
  RunAlgorithm(host, kBubbleSort2);
  ASSERT_GE(pictures.size(), 2u);

  PlotScale scale;
  scale.Prepare(698, 3);
  const Raster& compared = pictures[0];
  for (const int32_t position : {1, 2}) {
    const int32_t x = scale.ColumnByQuotientOf(position);
    const int32_t y = scale.RowOf(position == 1 ? 2000 : 1000);
    EXPECT_EQ(compared.Pixel(x - 4, y - 4), kCompared);
    EXPECT_EQ(compared.Pixel(x + 3, y + 3), kCompared);
    EXPECT_EQ(compared.Pixel(x - 4, y), kCompared);
    EXPECT_EQ(compared.Pixel(x, y), kNavy) << "the mark itself stays";
    EXPECT_EQ(compared.Pixel(x + 4, y), before.Pixel(x + 4, y)) << "nothing beyond the ring";
  }
  EXPECT_FALSE(HasColor(pictures[1], kCompared)) << "the exchange's step";
  EXPECT_TRUE(HasColor(pictures[1], kRed));
}

// Insert-Sort compares its held value with the values of the ordered part it goes into: a ring
// round the value's mark and a line across that part at the held value's row, from the left edge
// of its first mark to the right edge of its last.
TEST_F(Stepping, AHeldValueIsALineAcrossTheOrderedPart) {
  Load({10000, 15000, 5000});
  SteppedHost host;
  host.RepaintWholePlot();
  std::vector<Raster> pictures;
  host.onStep = [&] { pictures.push_back(host.Plot()); };
  RunAlgorithm(host, kInsertSort);
  PlotScale scale;
  scale.Prepare(698, 3);
  const int32_t heldRow = scale.RowOf(5000);
  const int32_t first = scale.ColumnByQuotientOf(1);
  const int32_t last = scale.ColumnByQuotientOf(2);
  const auto compared = std::find_if(pictures.begin(), pictures.end(), [&](const Raster& picture) {
    return picture.Pixel(first, heldRow) == kCompared;
  });
  ASSERT_NE(compared, pictures.end()) << "5000 is compared with the values before it";
  for (const int32_t x : {first - 2, first + 50, last + 1})
    EXPECT_EQ(compared->Pixel(x, heldRow), kCompared) << x;
  for (const int32_t x : {0, first - 3, last + 2, 697})
    EXPECT_NE(compared->Pixel(x, heldRow), kCompared) << x;
  EXPECT_EQ(compared->Pixel(last - 4, scale.RowOf(15000) - 4), kCompared) << "the ring";
  EXPECT_FALSE(HasColor(host.Plot(), kCompared));
}

// A full repaint while a comparison is shown, as an expose makes one, rebuilds the plot with the
// comparison on top; the next step takes it away without a trace.
TEST_F(Stepping, ARepaintKeepsTheComparisonOnTop) {
  Load({2, 1});
  SteppedHost host;
  host.RepaintWholePlot();
  Raster repainted;
  host.onStep = [&] {
    if (!repainted.Width() && HasColor(host.Plot(), kCompared)) {
      const Raster shown = host.Plot();
      host.RepaintWholePlot();
      repainted = host.Plot();
      EXPECT_TRUE(repainted == shown);
    }
  };
  RunAlgorithm(host, kBubbleSort1);
  EXPECT_GT(repainted.Width(), 0);
  EXPECT_TRUE(host.Plot() == RepaintedPlot());
}

}  // namespace
