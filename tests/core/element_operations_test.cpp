// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

#include "data/run_state.h"
#include "data/value_set.h"
#include "platform/canvas.h"
#include "plot/geometry.h"
#include "run/run_scope.h"
#include "run/sort_run.h"
#include "support/repainted_plot.h"
#include "support/run_fixture.h"
#include "support/value_lists.h"

namespace {

class ElementOperations : public RunFixture {
 protected:
  // The element operations are used on their own, inside a run on feld as the button starts it.
  void SetUp() override {
    RunFixture::SetUp();
    scope_.emplace(feld);
  }
  void TearDown() override { scope_.reset(); }

  // A run over the host's plot, set up as the button does: clear pen, plot repainted.
  SortRun StartRun() {
    host.RepaintWholePlot();
    host.PlotCanvas()->SetPenStyle(PenStyle::kClear);
    return SortRun(host, 0);
  }

  ScriptedHost host{698};

 private:
  std::optional<RunScope> scope_;
};

TEST_F(ElementOperations, ExchangeRepaintsBothMarksWithTheOtherValue) {
  Generate(200, 2);  // values 100, 200: rows 695 and 691; columns 3 and 7
  SortRun run = StartRun();
  run.Exchange(1, 2);
  run.PublishMarks();
  EXPECT_EQ(feld[1], 200);
  EXPECT_EQ(feld[2], 100);
  EXPECT_EQ(programState.tauschungen, 2);
  const Raster& plot = host.Plot();
  // Column 3 now carries rows 689..692 (value 200), column 7 rows 693..696 (value 100).
  for (int32_t y = 680; y < 698; ++y) {
    EXPECT_EQ(plot.Pixel(1, y) == kNavy, y >= 689 && y <= 692) << y;
    EXPECT_EQ(plot.Pixel(6, y) == kNavy, y >= 693 && y <= 696) << y;
  }
}

TEST_F(ElementOperations, ExchangeWithItselfAndPlaceOfTheSameValueChangeNothing) {
  Load({5000, 15000, 9000});
  SortRun run = StartRun();
  const Raster clean = host.Plot();
  const auto values = feld;
  run.Exchange(1, 1);
  EXPECT_EQ(programState.tauschungen, 2);
  run.Place(2, feld[2]);
  run.PublishMarks();
  EXPECT_EQ(programState.tauschungen, 3);
  EXPECT_EQ(feld, values);
  EXPECT_EQ(host.Plot(), clean);
}

TEST_F(ElementOperations, PlaceAndExchangeUseTheirOwnColumnFormulas) {
  Generate(2600, 2);
  SortRun run = StartRun();
  // Position 650 sits at column 175 in the repaint and for Exchange, at 174 for Place.
  run.Place(650, feld[650]);
  run.PublishMarks();
  const int32_t row = ValueRow(698, feld[650]);
  EXPECT_EQ(host.Plot().Pixel(172, row), kNavy);  // Place's mark: columns 172..175
  run.Exchange(650, 650);                         // Exchange: erase and draw 173..176
  run.PublishMarks();
  EXPECT_EQ(host.Plot().Pixel(172, row), kNavy);  // the leftover column of Place's mark
  EXPECT_EQ(host.Plot().Pixel(176, row), kNavy);
  host.RepaintWholePlot();
  EXPECT_EQ(host.Plot(), RepaintedPlot());
}

TEST_F(ElementOperations, ErasureNotchesOverlappingNeighboursUntilTheNextRepaint) {
  Generate(16000, 2);  // neighbours share columns
  SortRun run = StartRun();
  run.Exchange(8000, 1);
  run.PublishMarks();
  EXPECT_NE(host.Plot(), RepaintedPlot());
  host.RepaintWholePlot();
  EXPECT_EQ(host.Plot(), RepaintedPlot());
}

TEST_F(ElementOperations, MarksFollowTheRunsWidthNotTheHosts) {
  Generate(200, 2);
  host.RepaintWholePlot();
  SortRun run(host, 0);
  host.PlotCanvas()->SetPenStyle(PenStyle::kClear);
  EXPECT_EQ(run.Breite(), 698);
  run.Exchange(1, 200);
  run.PublishMarks();
  EXPECT_EQ(host.Plot().Pixel(697, 694), kNavy);  // value 100 at column 698, row 695
}

TEST_F(ElementOperations, WithoutACanvasValuesStillMoveAndCount) {
  ScriptedHost headless;
  Load({3, 1, 2});
  SortRun run(headless, 0);
  run.Exchange(1, 2);
  run.Place(3, 7);
  EXPECT_EQ(Values(), (std::vector<int32_t>{1, 3, 7}));
  EXPECT_EQ(programState.tauschungen, 3);
}

TEST_F(ElementOperations, SentinelSlotAndPaddingAreClippedAtTheEdges) {
  Load({5000, 5000});
  feld[0] = 20000;
  SortRun run = StartRun();
  run.Place(0, feld[0]);  // column 0: only columns 0 and 1 of the mark are visible
  run.PublishMarks();
  EXPECT_EQ(host.Plot().Pixel(0, 0), kNavy);
  EXPECT_EQ(host.Plot().Pixel(1, 1), kNavy);
  EXPECT_EQ(host.Plot().Pixel(2, 0), kWhite);
  feld[3] = kPaddingValue;
  run.Exchange(2, 3);  // the padding comes into the plot above its top: nothing visible
  EXPECT_EQ(feld[2], kPaddingValue);
}

// Exchange and Place paint what their erasures and drawings would paint one after the other,
// whatever they leave out: here checked against those marks on a canvas of their own, for
// neighbours within one column, values a row or two apart, the clipped edge columns and rows,
// and places marked again and again.
TEST_F(ElementOperations, ExchangeAndPlaceLeaveWhatTheirMarksInTurnLeave) {
  for (int32_t n : {200, 16000}) {
    Generate(n, 0);
    SortRun run = StartRun();
    Raster expected = host.Plot();
    Canvas reference(expected);
    const auto mark = [&](int32_t x, int32_t v, Color color) {
      reference.SetBrushColor(color);
      reference.FillMark(x, ValueRow(698, v));
    };
    std::mt19937 random(20261216);
    const auto position = [&] {
      // Mostly near neighbours and the ends, where columns are shared and marks clipped.
      const int32_t near = std::uniform_int_distribution<int32_t>(1, 3)(random);
      switch (std::uniform_int_distribution<int32_t>(0, 3)(random)) {
        case 0:
          return near;
        case 1:
          return n + 1 - near;
        default:
          return std::uniform_int_distribution<int32_t>(1, n)(random);
      }
    };
    for (int32_t step = 0; step < 4000; ++step) {
      const int32_t i = position();
      const int32_t j = std::clamp(i + std::uniform_int_distribution<int32_t>(-2, 2)(random), 1, n);
      if (step % 2 == 0) {
        const int32_t xi = ColumnByQuotient(698, n, i);
        const int32_t xj = ColumnByQuotient(698, n, j);
        mark(xi, feld[i], kWhite);
        mark(xj, feld[j], kWhite);
        mark(xi, feld[j], kNavy);
        mark(xj, feld[i], kNavy);
        run.Exchange(i, j);
      } else {
        // A value a few rows from the one there, or one from elsewhere.
        const int32_t v =
            std::clamp(feld[j] + std::uniform_int_distribution<int32_t>(-60, 60)(random), 0, 20000);
        const int32_t x = ColumnByProduct(698, n, i);
        mark(x, feld[i], kWhite);
        mark(x, v, kNavy);
        run.Place(i, v);
      }
      if (step % 500 == 499) {
        run.PublishMarks();
        ASSERT_EQ(host.Plot(), expected) << n << " step " << step;
      }
    }
  }
}

}  // namespace
