// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <utility>

#include "data/value_set.h"
#include "platform/canvas.h"
#include "plot/full_repaint.h"
#include "plot/geometry.h"
#include "plot/plot_scale.h"
#include "plot/plot_tables.h"
#include "support/run_fixture.h"

namespace {

// Position p of n goes to 698 * p / n, rounded to the nearest column. A half goes to the even
// neighbour: position 50 of 200 lies at 174.5 and gives 174. Both functions must agree on these
// cases, position 0 included.
TEST(PlotGeometry, ColumnsOfPositions) {
  struct Case {
    int32_t n, p, column;
  };
  for (const Case& c :
       {Case{1000, 1, 1}, Case{1000, 500, 349}, Case{1000, 1000, 698}, Case{16000, 1, 0},
        Case{200, 1, 3}, Case{200, 2, 7}, Case{200, 50, 174}, Case{200, 0, 0}}) {
    EXPECT_EQ(ColumnByQuotient(698, c.n, c.p), c.column) << c.n << " " << c.p;
    EXPECT_EQ(ColumnByProduct(698, c.n, c.p), c.column) << c.n << " " << c.p;
  }
}

// Every count here is a multiple of 200, so n / 4 is a whole position, whose exact column is 698 /
// 4 = 174.5. ColumnByProduct keeps the half and rounds it to the even 174. For the eight listed
// counts ColumnByQuotient ends at 175 instead, for example at n = 2600, p = 650. Rearranging
// either formula would move such marks by a pixel.
TEST(PlotGeometry, TheOrderOfOperationsDecidesTheHalfAtAQuarter) {
  for (int32_t n = 200; n <= 16000; n += 200) {
    const bool differs = n == 2600 || n == 5200 || n == 5400 || n == 9000 || n == 10400 ||
                         n == 10600 || n == 10800 || n == 11000;
    for (int32_t p = 1; p <= n; ++p) {
      const bool quarter = differs && p == n / 4;
      if (quarter) {
        ASSERT_EQ(ColumnByQuotient(698, n, p), 175) << n;
        ASSERT_EQ(ColumnByProduct(698, n, p), 174) << n;
      } else {
        ASSERT_EQ(ColumnByQuotient(698, n, p), ColumnByProduct(698, n, p)) << n << " " << p;
      }
    }
  }
}

// Rows count down from the top: 698 * (20000 - v) / 20000, again with halves to even. Value 15000
// gives 174.5 and row 174, value 5000 gives 523.5 and row 524. Values 14 and 15 sit on either side
// of a rounding step, at 697.51 and 697.48.
TEST(PlotGeometry, RowsOfValues) {
  struct Case {
    int32_t v, row;
  };
  for (const Case& c : {Case{0, 698}, Case{20000, 0}, Case{10000, 349}, Case{15000, 174},
                        Case{5000, 524}, Case{14, 698}, Case{15, 697}, Case{32767, -446}}) {
    EXPECT_EQ(ValueRow(698, c.v), c.row) << c.v;
  }
}

// Every entry of the tables, for widths and counts whose quotients lie on a half at some
// positions and values (698 / 2600 at p = 650, 698 (20000 - v) / 20000 at v = 10000), negative
// rows above the top included, and beyond the widths the tables build without the formulas.
TEST(PlotScale, LookupsGiveTheFormulasResults) {
  // One scale serves all widths and counts, so each Prepare must replace whatever the previous
  // pair left behind.
  PlotScale scale;
  for (int32_t w : {0, 1, 2, 698, 699, 1396, 1703, 4096, 1 << 20}) {
    for (int32_t n : {1, 3, 200, 1000, 2600, 5200, 16000, kFeldLength}) {
      scale.Prepare(w, n);
      // Positions run past n to the end of the field, since a column may be asked for beyond the
      // last value.
      for (int32_t p = 0; p < kFeldLength; ++p) {
        ASSERT_EQ(scale.ColumnByQuotientOf(p), ColumnByQuotient(w, n, p)) << w << " " << n;
        ASSERT_EQ(scale.ColumnByProductOf(p), ColumnByProduct(w, n, p)) << w << " " << n;
      }
      for (int32_t v = 0; v <= PlotScale::kRowTableSize; ++v)
        ASSERT_EQ(scale.RowOf(v), ValueRow(w, v)) << w << " " << v;
      // A value of 40000 lies as far above the top as 0 lies below it: at width 698 its row is
      // -698.
      ASSERT_EQ(scale.RowOf(40000), ValueRow(w, 40000)) << w;
    }
  }
}

class Repaint : public RunFixture {
 protected:
  // Repaints into a target of width x height that starts out grey, so that untouched pixels show.
  Raster Paint(int32_t width, int32_t height) {
    Raster target(width, height, 0xFF808080u);
    Canvas canvas(target);
    PlotTables tables;
    // The values come from what Load or Generate left in the fixture. The width alone scales both
    // axes, while the height only cuts: at 120 x 100, value 0 still belongs to row 120.
    RebuildPlot(canvas, tables, width, height);
    return target;
  }
};

TEST_F(Repaint, EmptyValueSetShowsTheWhiteSquareOnly) {
  const Raster plot = Paint(698, 698);
  EXPECT_EQ(plot, Raster(698, 698, kWhite));
}

TEST_F(Repaint, MarksAreFourByFourAtTheirColumnAndRow) {
  Load({0, 10000, 20000});  // columns 233, 465, 698; rows 698, 349, 0
  const Raster plot = Paint(698, 698);
  auto navy = [&](int32_t x, int32_t y) { return plot.Pixel(x, y) == kNavy; };
  // Position 2, value 10000: columns 463..466, rows 347..350.
  for (int32_t x = 462; x <= 467; ++x) {
    // Both loops reach one pixel beyond the mark on each side, so the comparison also catches a
    // mark that is too large or shifted. A mark covers two pixels before its column and row, and
    // one after.
    for (int32_t y = 346; y <= 351; ++y) {
      EXPECT_EQ(navy(x, y), x >= 463 && x <= 466 && y >= 347 && y <= 350) << x << "," << y;
    }
  }
  // Position 1, value 0: only rows 696 and 697 of its mark are visible.
  EXPECT_TRUE(navy(231, 696) && navy(234, 697));
  EXPECT_FALSE(navy(231, 695));
  // Position 3, value 20000: columns 696, 697 and rows 0, 1 visible.
  EXPECT_TRUE(navy(696, 0) && navy(697, 1));
  // Column 698 would fill 696 to 699 and row 0 would fill -2 to 1; what lies outside the raster is
  // cut off, not pushed inwards.
  EXPECT_FALSE(navy(695, 0) || navy(697, 2));
}

TEST_F(Repaint, LaterMarksPaintOverEarlierOnes) {
  Load({10000, 10000});
  const Raster plot = Paint(4, 4);  // columns 2 and 4, row 2
  EXPECT_EQ(plot.Pixel(0, 0), kNavy);
  EXPECT_EQ(plot.Pixel(3, 3), kNavy);
}

// Value 32767 belongs to row -446, so its mark ends at row -445 and no part of it may show at the
// top edge.
TEST_F(Repaint, PaddingAboveTheTopIsNotVisible) {
  Load({32767, 32767, 32767});
  EXPECT_EQ(Paint(698, 698), Raster(698, 698, kWhite));
}

TEST_F(Repaint, TallerPlotShowsTheOutlineAndWhiteBelow) {
  Load({0});
  const Raster plot = Paint(100, 110);  // mark at column 100 (cut) and row 100
  for (int32_t x = 0; x < 100; ++x) {
    if (x >= 98) continue;  // the mark of position 1 covers columns 98, 99
    EXPECT_EQ(plot.Pixel(x, 100), kBlack) << x;
  }
  // The mark covers the outline here, so the outline has to be drawn before the marks.
  EXPECT_EQ(plot.Pixel(99, 100), kNavy);
  EXPECT_EQ(plot.Pixel(99, 101), kNavy);
  EXPECT_EQ(plot.Pixel(50, 99), kWhite);
  EXPECT_EQ(plot.Pixel(50, 101), kWhite);
  EXPECT_EQ(plot.Pixel(50, 109), kWhite);
}

TEST_F(Repaint, WiderPlotCutsTheSquareAtTheBottom) {
  Load({0, 20000});
  const Raster plot = Paint(120, 100);  // value 0 at row 120: not visible
  for (int32_t y = 0; y < 100; ++y)
    EXPECT_NE(plot.Pixel(60, y), kNavy);
  EXPECT_EQ(plot.Pixel(119, 0), kNavy);  // value 20000 at column 120, row 0
  EXPECT_EQ(plot.Pixel(5, 99), kWhite);
}

TEST_F(Repaint, ATargetLargerThanThePlotKeepsItsPixelsBeyondIt) {
  Generate(1000, 0);
  for (const auto& [width, height] :
       {std::pair{698, 698}, std::pair{300, 200}, std::pair{200, 300}}) {
    const Raster plot = Paint(width, height);
    Raster larger(width + 40, height + 40, 0xFF808080u);
    Canvas canvas(larger);
    PlotTables tables;
    RebuildPlot(canvas, tables, width, height);
    for (int32_t y = 0; y < larger.Height(); ++y) {
      for (int32_t x = 0; x < larger.Width(); ++x) {
        // Column x == width and row y == height are compared by neither branch, as the outline may
        // lie there. Anything further out must stay grey, even though a mark at column 698 would
        // by itself reach 699.
        if (x > width || y > height) {
          ASSERT_EQ(larger.Pixel(x, y), 0xFF808080u) << x << "," << y;
        } else if (x < width && y < height) {
          ASSERT_EQ(larger.Pixel(x, y), plot.Pixel(x, y)) << x << "," << y;
        }
      }
    }
    // The dirty rectangle is one pixel larger than the plot each way, to take in that outline.
    EXPECT_EQ(canvas.DirtyRect(), (PixelRect{0, 0, width + 1, height + 1}));
  }
}

TEST_F(Repaint, LeavesTheTargetsBrushAndPenAsTheyWere) {
  Load({10000});
  Raster target(100, 100);
  Canvas canvas(target);
  // Black differs from the square's white and the marks' navy, so a brush left over from either
  // would be noticed.
  canvas.SetBrushColor(kBlack);
  canvas.SetPenStyle(PenStyle::kSolid);
  PlotTables tables;
  RebuildPlot(canvas, tables, 100, 100);
  EXPECT_EQ(canvas.BrushColor(), kBlack);
  EXPECT_EQ(canvas.Pen(), PenStyle::kSolid);
  EXPECT_EQ(canvas.DirtyRect(), (PixelRect{0, 0, 100, 100}));
}

}  // namespace
