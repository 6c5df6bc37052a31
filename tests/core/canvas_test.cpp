// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/raster.h"
#include "support/raster_printers.h"

namespace {

// The pixels of `raster` in the given colour, as a set of (x, y) pairs in a string picture.
std::string Picture(const Raster& raster) {
  std::string rows;
  for (int32_t y = 0; y < raster.Height(); ++y) {
    for (int32_t x = 0; x < raster.Width(); ++x) {
      const Color c = raster.Pixel(x, y);
      // Any other colour becomes '?', which no expected picture contains, so a stray colour fails
      // the test.
      rows += c == kWhite ? '.' : c == kBlack ? '#' : c == kNavy ? 'n' : '?';
    }
    rows += '\n';
  }
  return rows;
}

TEST(Canvas, ClearPenFillsAllButTheRightColumnAndBottomRow) {
  Raster raster(6, 5);
  Canvas canvas(raster);
  canvas.SetPenStyle(PenStyle::kClear);
  canvas.SetBrushColor(kNavy);
  // The right and bottom bounds are exclusive and the clear pen leaves off one more pixel: columns
  // 1..3 and rows 1..2 are filled.
  canvas.Rectangle(1, 1, 5, 4);
  EXPECT_EQ(Picture(raster),
            "......\n"
            ".nnn..\n"
            ".nnn..\n"
            "......\n"
            "......\n");
  EXPECT_EQ(canvas.DirtyRect(), (PixelRect{1, 1, 4, 3}));
}

TEST(Canvas, SolidPenDrawsTheOutlineOnTheOuterRing) {
  Raster raster(7, 6);
  Canvas canvas(raster);
  canvas.SetBrushColor(kNavy);
  // No pen style is set, so this also checks that a new canvas draws a solid black outline:
  // columns 1 and 5, rows 1 and 4.
  canvas.Rectangle(1, 1, 6, 5);
  EXPECT_EQ(Picture(raster),
            ".......\n"
            ".#####.\n"
            ".#nnn#.\n"
            ".#nnn#.\n"
            ".#####.\n"
            ".......\n");
}

TEST(Canvas, RectanglesAreClippedToTheRaster) {
  Raster raster(4, 4);
  Canvas canvas(raster);
  // White on a white raster leaves just the outline to be seen.
  canvas.SetBrushColor(kWhite);
  canvas.Rectangle(-1, -1, 4, 4);  // outline on columns -1 and 3, rows -1 and 3
  EXPECT_EQ(Picture(raster),
            "...#\n"
            "...#\n"
            "...#\n"
            "####\n");
  canvas.SetPenStyle(PenStyle::kClear);
  canvas.SetBrushColor(kNavy);
  // Covers columns up to 0 and rows from 2 on; clipping leaves two pixels, the lower one painted
  // over the black outline.
  canvas.Rectangle(-10, 2, 2, 100);
  EXPECT_EQ(Picture(raster),
            "...#\n"
            "...#\n"
            "n..#\n"
            "n###\n");
  canvas.Rectangle(10, 10, 20, 20);  // entirely outside: nothing, and nothing dirty added
  EXPECT_EQ(canvas.TakeDirtyRect(), (PixelRect{0, 0, 4, 4}));
  // Taking the dirty rectangle also resets it.
  EXPECT_TRUE(canvas.DirtyRect().IsEmpty());
}

TEST(Canvas, MarkIsTheClearPenRectangleOfItsCorners) {
  // Marks at every offset around the edges paint what the rectangle rule paints.
  for (int32_t x = -3; x <= 9; ++x) {
    // On 7 pixels, offset -3 puts the mark at -5..-2 and offset 9 at 7..10, so the loops run from
    // wholly outside through clipped to wholly inside.
    for (int32_t y = -3; y <= 9; ++y) {
      Raster viaRectangle(7, 7), viaMark(7, 7);
      Canvas a(viaRectangle), b(viaMark);
      a.SetPenStyle(PenStyle::kClear);
      a.SetBrushColor(kNavy);
      // The second canvas keeps its default pen: FillMark has to match without a clear pen being
      // set.
      b.SetBrushColor(kNavy);
      // A mark is four pixels wide: for x = 3 the bounds 1 and 6 fill columns 1..4.
      a.Rectangle(x - 2, y - 2, x + 3, y + 3);
      b.FillMark(x, y);
      ASSERT_EQ(viaRectangle, viaMark) << "mark at " << x << ", " << y;
      ASSERT_EQ(a.DirtyRect(), b.DirtyRect());
    }
  }
}

TEST(Canvas, DrawCopiesABitmapClipped) {
  Raster target(4, 3);
  Raster bitmap(3, 3, kNavy);
  bitmap.SetPixel(0, 0, kBlack);
  Canvas canvas(target);
  // The bitmap's top row falls on row -1 and its last column on 4, so both are cut. The black
  // pixel lies in that top row; a clip that failed to skip it in the source would show '#'.
  canvas.Draw(2, -1, bitmap);
  EXPECT_EQ(Picture(target),
            "..nn\n"
            "..nn\n"
            "....\n");
  EXPECT_EQ(canvas.DirtyRect(), (PixelRect{2, 0, 4, 2}));
}

// The margin round the window's plot is the marks' alone: whatever the canvas draws lands in
// the visible block exactly as on a raster without one, and the margin stays as it was.
TEST(Canvas, DrawingOnARasterWithAMarginKeepsToTheVisibleBlock) {
  const auto draw = [](Raster& raster) {
    Canvas canvas(raster);
    canvas.SetBrushColor(kNavy);
    canvas.Rectangle(-1, -1, 7, 6);
    canvas.SetPenStyle(PenStyle::kClear);
    for (int32_t x = -3; x <= 9; x += 3)
      for (int32_t y = -3; y <= 8; y += 3)
        canvas.FillMark(x, y);
    canvas.Draw(-2, 3, Raster(10, 4, kBlack));
    return canvas.DirtyRect();
  };
  Raster plain(7, 6);
  Raster withMargin(7, 6, kWhite, kMarkMargin);
  const PixelRect plainDirty = draw(plain);
  EXPECT_EQ(draw(withMargin), plainDirty);
  EXPECT_EQ(withMargin, plain);
  for (int32_t y = -kMarkMargin; y < 6 + kMarkMargin; ++y) {
    for (int32_t x = -kMarkMargin; x < 7 + kMarkMargin; ++x) {
      const bool inMargin = x < 0 || y < 0 || x >= 7 || y >= 6;
      if (inMargin) {
        EXPECT_EQ(withMargin.Pixel(x, y), kWhite) << x << "," << y;
      }
    }
  }
}

TEST(Raster, EqualityComparesTheVisibleBlockOnly) {
  Raster plain(5, 4);
  Raster withMargin(5, 4, kWhite, kMarkMargin);
  withMargin.SetPixel(-1, 2, kNavy);
  withMargin.SetPixel(5, 3, kNavy);
  withMargin.SetPixel(0, -2, kNavy);
  EXPECT_EQ(withMargin, plain);
  EXPECT_EQ(withMargin.Stride(), 5 + 2 * kMarkMargin);
  withMargin.SetPixel(4, 3, kNavy);
  EXPECT_FALSE(withMargin == plain);
  EXPECT_FALSE(Raster(5, 4) == Raster(4, 5));
}

// The plot's marks hold "no mark" as a mark in the scratch room and write it as any other: it
// must lie past every pixel of the buffer, the margin's included, for every size and after a
// resize, and hold a whole mark.
TEST(Raster, AMarkInTheScratchRoomLeavesEveryPixelOfTheBuffer) {
  struct Case {
    int32_t width, height, margin;
  };
  for (const Case c : {Case{5, 4, 0}, Case{5, 4, kMarkMargin}, Case{1, 1, 0}, Case{0, 0, 0},
                       Case{0, 0, kMarkMargin}, Case{698, 698, kMarkMargin}}) {
    for (const bool resized : {false, true}) {
      Raster raster(resized ? c.width + 3 : c.width, resized ? c.height + 2 : c.height, kWhite,
                    c.margin);
      if (resized) raster.Resize(c.width, c.height);
      WriteMark(raster.Scratch(), raster.Stride(), kNavy);
      for (int32_t y = -c.margin; y < c.height + c.margin; ++y)
        for (int32_t x = -c.margin; x < c.width + c.margin; ++x)
          ASSERT_EQ(raster.Pixel(x, y), kWhite)
              << c.width << " x " << c.height << " margin " << c.margin << " resized " << resized
              << " at " << x << "," << y;
    }
  }
}

// The pictures above rely on this, as they expect '.' wherever nothing was drawn.
TEST(Raster, NewRastersAreWhite) {
  Raster raster(3, 2);
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 3; ++x)
      EXPECT_EQ(raster.Pixel(x, y), kWhite);
}

}  // namespace
