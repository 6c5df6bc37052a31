// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "data/arrangements.h"
#include "data/run_state.h"
#include "data/value_set.h"
#include "platform/canvas.h"
#include "platform/raster.h"
#include "plot/geometry.h"
#include "plot/plot_marks.h"
#include "plot/plot_tables.h"
#include "run/algorithm_table.h"
#include "run/sort_run.h"
#include "support/case_names.h"
#include "support/numbers.h"
#include "support/run_fixture.h"

namespace {

// Marks straight into the pixels must leave exactly what the canvas's clipped FillMark leaves,
// in any raster the window may have: the plot's own size, cut below (window lower than wide),
// taller than wide, narrower than the plot, and smaller than a mark; each without a margin and
// with the window's, where the marks at the edges reach into the margin instead. The marks come
// in random order from places at and near every edge, so that held-back marks meet marks of the
// same place, of overlapping places and clipped marks: any column and value, and the columns of
// positions, beyond the plot's last one included, as a run marks them, one by one and four at once.
TEST(PlotMarks, MarksLeaveWhatTheCanvassFillMarkLeaves) {
  struct Size {
    int32_t width, height;
  };
  constexpr int32_t kPlotWidth = 698;
  constexpr int32_t kCount = 200;
  const std::vector<int32_t> columns{-3,  0,   1,   2,   3,   4,   150, 151, 296,
                                     297, 298, 695, 696, 697, 698, 699, 700};
  const std::vector<int32_t> positions{0, 1, 2, 100, 199, 200, 201, 202, 256, kFeldLength - 1};
  const std::vector<int32_t> values{-1,   0,     14,    15,    30,    1000,  1010,
                                    8765, 19950, 19980, 20000, 20001, 32767, 40000};
  const std::vector<int32_t> valuesOfARun{0,    14,    15,    30,    1000,  1010,
                                          8765, 19950, 19980, 20000, 20001, 32767};
  const std::vector<Color> colors{kNavy, kWhite, kBlack};
  std::mt19937 random(20261216);
  const auto pick = [&random](const auto& choices) {
    return choices[std::uniform_int_distribution<size_t>(0, choices.size() - 1)(random)];
  };
  for (const int32_t margin : {0, kMarkMargin}) {
    for (const Size size : {Size{699, 699}, Size{699, 400}, Size{699, 900}, Size{300, 699},
                            Size{3, 699}, Size{699, 2}, Size{0, 0}}) {
      Raster direct(size.width, size.height, kWhite, margin);
      Raster reference(size.width, size.height);
      Canvas directCanvas(direct);
      Canvas referenceCanvas(reference);
      PlotTables tables;
      PlotMarks marks;
      marks.Bind(directCanvas, tables, kPlotWidth, kCount);
      for (int32_t i = 0; i < 20000; ++i) {
        const Color color = pick(colors);
        int32_t x = 0;
        int32_t v = 0;
        const int32_t p = pick(positions);
        switch (i % 4) {
          case 0:
            x = pick(columns);
            v = pick(values);
            marks.Mark(x, v, color);
            break;
          case 1:
            x = ColumnByQuotient(kPlotWidth, kCount, p);
            v = pick(valuesOfARun);
            marks.Mark(marks.ColumnByQuotientOf(p), v, color);
            break;
          case 2:
            x = ColumnByProduct(kPlotWidth, kCount, p);
            v = pick(valuesOfARun);
            marks.Mark(marks.ColumnByProductOf(p), v, color);
            break;
          default: {
            // An exchange of positions p and q: all four marks at once, or one by one if one of
            // them reaches past the buffer, as a run makes them. The last is left to the
            // reference's fill below.
            const int32_t q = pick(positions);
            const MarkColumn& a = marks.ColumnByQuotientOf(p);
            const MarkColumn& b = marks.ColumnByQuotientOf(q);
            const int32_t w = pick(valuesOfARun);
            v = pick(valuesOfARun);
            if (!marks.MarkAllWithin<4>({{{a.left, v, kWhite},
                                          {b.left, w, kWhite},
                                          {a.left, w, color},
                                          {b.left, v, color}}})) {
              marks.Mark(a, v, kWhite);
              marks.Mark(b, w, kWhite);
              marks.Mark(a, w, color);
              marks.Mark(b, v, color);
            }
            const int32_t xa = ColumnByQuotient(kPlotWidth, kCount, p);
            x = ColumnByQuotient(kPlotWidth, kCount, q);
            referenceCanvas.SetBrushColor(kWhite);
            referenceCanvas.FillMark(xa, ValueRow(kPlotWidth, v));
            referenceCanvas.FillMark(x, ValueRow(kPlotWidth, w));
            referenceCanvas.SetBrushColor(color);
            referenceCanvas.FillMark(xa, ValueRow(kPlotWidth, w));
          }
        }
        referenceCanvas.SetBrushColor(color);
        referenceCanvas.FillMark(x, ValueRow(kPlotWidth, v));
        // Now and then the window's turn, and the raster must be complete.
        if (i % 1000 == 999) {
          marks.Publish();
          ASSERT_EQ(direct, reference)
              << size.width << " x " << size.height << " margin " << margin << " mark " << i;
        }
      }
    }
  }
}

TEST(PlotMarks, PublishingHandsTheMarksToTheCanvasOnce) {
  Raster plot(699, 699);
  Canvas canvas(plot);
  PlotTables tables;
  PlotMarks marks;
  marks.Bind(canvas, tables, 698, 200);
  marks.Publish();
  EXPECT_TRUE(canvas.DirtyRect().IsEmpty());
  marks.Mark(100, 10000, kNavy);
  EXPECT_TRUE(canvas.DirtyRect().IsEmpty());  // not before the window's turn
  marks.Publish();
  EXPECT_EQ(canvas.TakeDirtyRect(), (PixelRect{0, 0, 699, 699}));
  marks.Publish();
  EXPECT_TRUE(canvas.DirtyRect().IsEmpty());
}

class MarksAcrossDispatches : public RunFixture {
 protected:
  ScriptedHost host{698};
};

// The window may resize its plot while a run dispatches messages: the marks after that go into
// the new raster, where the canvas would have put them.
TEST_F(MarksAcrossDispatches, MarksAfterADispatchGoIntoTheRasterAsItIsThen) {
  Load({15000, 10000});
  host.RepaintWholePlot();
  host.onDispatch = [this](int64_t k) {
    if (k == 1) host.Plot().Resize(1000, 500);  // white, with another row length
  };
  // Select-Sort: the first pass exchanges, dispatches, then the second redraws position 2.
  RunAlgorithm(host, kSelectSort);
  ASSERT_EQ(host.dispatches, 2);
  Raster expected(1000, 500);
  Canvas canvas(expected);
  canvas.SetBrushColor(kNavy);
  canvas.FillMark(ColumnByQuotient(698, 2, 2), ValueRow(698, 15000));
  EXPECT_EQ(host.Plot(), expected);
}

// The window flushes the plot in the dispatch: the marks of the run so far must be handed over
// by then, and those after the last dispatch by the end of the run.
TEST_F(MarksAcrossDispatches, TheCanvasLearnsOfTheMarksBeforeEveryDispatchAndAtTheEnd) {
  Generate(200, kUnsortiert);
  host.RepaintWholePlot();
  Canvas& canvas = *host.PlotCanvas();
  int64_t dispatchesWithoutChange = 0;
  host.onDispatch = [&](int64_t) {
    if (canvas.TakeDirtyRect().IsEmpty()) ++dispatchesWithoutChange;
  };
  RunAlgorithm(host, kSelectSort);  // exchanges before every dispatch
  EXPECT_EQ(dispatchesWithoutChange, 0);
  // Bubble-Sort 2 redraws the pass's position after the pass's dispatch, the last one included.
  Generate(200, kUnsortiert);
  RunAlgorithm(host, kBubbleSort2);
  EXPECT_EQ(canvas.DirtyRect(), (PixelRect{0, 0, 698, 698}));
}

// A run's marks on the window's surface, whose margin takes the marks at the plot's edges, leave
// the visible plot exactly as on a raster without one, where each of them is clipped: every
// algorithm, with columns at both edges, values at the top and the bottom, and for Bitonic-Sort
// positions beyond the plot's right edge.
class MarksInTheMargin : public RunFixture, public ::testing::WithParamInterface<int32_t> {};

TEST_P(MarksInTheMargin, LeaveThePlotAsClippedMarksDo) {
  struct Case {
    int32_t count;
    int32_t arrangement;
  };
  for (const Case c : {Case{7, kUnsortiert}, Case{200, kUnsortiert}, Case{600, kEntgegengesetzt}}) {
    Generate(c.count, c.arrangement);
    const sfeld input = feld;
    ScriptedHost withMargin(698);
    withMargin.RepaintWholePlot();
    RunAlgorithm(withMargin, GetParam());
    feld = input;
    ScriptedHost withoutMargin(698, 0);
    withoutMargin.RepaintWholePlot();
    RunAlgorithm(withoutMargin, GetParam());
    EXPECT_EQ(withMargin.Plot(), withoutMargin.Plot()) << c.count << " values";
  }
}

std::vector<int32_t> EveryAlgorithmNumber() {
  std::vector<int32_t> numbers;
  for (const Algorithm& algorithm : kAlgorithms)
    numbers.push_back(algorithm.number);
  return numbers;
}

INSTANTIATE_TEST_SUITE_P(EveryAlgorithm, MarksInTheMargin,
                         ::testing::ValuesIn(EveryAlgorithmNumber()),
                         [](const auto& info) { return AlgorithmName(info.param); });

}  // namespace
