// SPDX-License-Identifier: GPL-3.0-or-later
#include <QBackingStore>
#include <QImage>
#include <QMenuBar>

#include "app/screen_scales.h"
#include "platform/pseudo_random.h"
#include "screens.h"
#include "support/gui/window_fixture.h"
#include "support/numbers.h"

namespace {

// Checks how the window is scaled to whole factors, first in the figures and then in the pixels
// shown. The Scaling tests read the ratio of named test screens and call LargestFittingFactor and
// OverrideFor directly, without a window. The WindowOnScreen tests start the window on one of
// those screens and compare its backing store with the plot's surface. Together they hold that the
// plot is drawn at the same size at each tested factor and is enlarged only when shown.
TEST(Scaling, EachScreenScalesByItsPixelRatioRoundedToAWholeFactor) {
  struct Case {
    const char* screen;
    qreal factor;
  };
  // The ratio is the screen's dots per inch over 96.
  const Case cases[] = {
      {"dpi-096", 1},  // 1
      {"dpi-120", 1},  // 1.25
      {"dpi-144", 2},  // 1.5
      {"dpi-168", 2},  // 1.75
      {"dpi-192", 2},  // 2
  };
  // The ratio rounds to the nearest whole number, with halves going up: 120 / 96 = 1.25 gives 1
  // and 144 / 96 = 1.5 gives 2.
  for (const Case& c : cases) {
    const QScreen* screen = ScreenNamed(c.screen);
    ASSERT_NE(screen, nullptr) << c.screen;
    EXPECT_EQ(screen->devicePixelRatio(), c.factor) << c.screen;
  }
}

TEST(Scaling, AScreenTooSmallForTheWindowAtItsRoundedFactorTakesTheLargestAtWhichItFits) {
  struct Case {
    const char* screen;
    qreal factor;
  };
  // The plot alone is 698 high, so the 540 rows that 1080 leaves at factor 2 are too few and the
  // factor drops to 1. At 288 dots per inch 3 is cut to 2, which leaves 1920 x 1080. Factor 1 is
  // the least, however small the screen.
  const Case cases[] = {
      {"hd-dpi-192", 1},   // 1920 x 1080 holds 960 x 540 at 2
      {"uhd-dpi-288", 2},  // 3840 x 2160 holds 1280 x 720 at 3
      {"wxga-dpi-096", 1},
      {"xga-dpi-096", 1},
  };
  for (const Case& c : cases) {
    const QScreen* screen = ScreenNamed(c.screen);
    ASSERT_NE(screen, nullptr) << c.screen;
    EXPECT_EQ(screen->devicePixelRatio(), c.factor) << c.screen;
  }
}

TEST(Scaling, TheLargestFittingFactorIsTheRoundedOneWhereTheFramedWindowFits) {
  struct Case {
    const char* name;
    int rounded;
    QSize available;
    int factor;
  };
  // The edge cases are built from the framed size itself: exactly twice that size still takes 2,
  // while one row or one column less falls to 1. A factor below 1 is not given out, neither for a
  // screen too small even at 1 nor for a rounded factor of 0.
  const QSize framed = kFramedWindow;
  const Case cases[] = {
      {"fits at 2", 2, {2560, 2048}, 2},
      {"exactly fits at 2", 2, framed * 2, 2},
      {"a row short at 2", 2, framed * 2 - QSize(0, 1), 1},
      {"a column short at 2", 2, framed * 2 - QSize(1, 0), 1},
      {"too short at 2", 2, {1920, 1080}, 1},
      {"too short at 3, fits at 2", 3, {3840, 2160}, 2},
      {"too short even at 1", 1, {1024, 600}, 1},
      {"no factor given", 0, {1280, 1024}, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LargestFittingFactor(c.rounded, c.available), c.factor) << c.name;
}

TEST(Scaling, QtIsToldTheFactorsOfAllScreensOnceOneDiffersFromItsRoundedRatio) {
  struct Case {
    const char* name;
    std::vector<int> rounded;
    std::vector<int> fitting;
    QByteArray screenFactors;
    // Qt heeds screen factors only once one of them is other than 1.
    QByteArray globalFactor;
  };
  // If all fitting factors are 1, Qt would pass over "1;1". The list then says 2 for each screen
  // and the global factor halves it: 2 x 0.5 = 1. With fitting factors of 1 and 2, "1;2" is enough
  // and no global factor is needed. Where all screens fit, nothing is set.
  const Case cases[] = {
      {"every screen fits", {1, 2}, {1, 2}, {}, {}},
      {"a dense screen too small", {2, 2}, {1, 2}, "1;2", {}},
      {"a scale of 3 too large", {3, 1}, {2, 1}, "2;1", {}},
      {"the one screen too small", {2}, {1}, "2", "0.5"},
      {"both screens too small", {2, 1}, {1, 1}, "2;2", "0.5"},
  };
  for (const Case& c : cases) {
    QByteArray screenFactors;
    QByteArray globalFactor;
    for (const ScaleOverride::Variable& variable : OverrideFor(c.rounded, c.fitting).variables) {
      const QByteArray name(variable.name);
      if (name == "QT_SCREEN_SCALE_FACTORS") {
        screenFactors = variable.value;
      } else if (name == "QT_SCALE_FACTOR") {
        globalFactor = variable.value;
      } else {
        // Any variable other than these two counts as a failure, so an addition to the override
        // can't go unnoticed.
        ADD_FAILURE() << c.name << ": " << variable.name;
      }
    }
    EXPECT_EQ(screenFactors, c.screenFactors) << c.name;
    EXPECT_EQ(globalFactor, c.globalFactor) << c.name;
  }
}

// The window on a screen of the given name.
class WindowOnScreen : public WindowTest {
 protected:
  // Leaves out the base class's start, because the screen is chosen by each test: StartOn has to
  // be called before window is used.
  void SetUp() override {}

  // May be called several times in one test, each time for another screen. The last check makes
  // sure that the window really came up on the screen asked for.
  void StartOn(const char* name) {
    QScreen* screen = ScreenNamed(name);
    ASSERT_NE(screen, nullptr) << name;
    Start(screen);
    ASSERT_EQ(window->screen(), screen) << name;
  }

  // The cast loses nothing as long as the screens scale by whole factors.
  int Factor() const { return static_cast<int>(window->devicePixelRatio()); }

  // The plot as the window shows it: its part of the window's backing store, in device pixels.
  QImage ShownPlot() const {
    QPaintDevice* device = window->backingStore()->paintDevice();
    // The device may be cast to QImage only if it is one. Otherwise the result is an empty image,
    // which ShowsEveryPixelAsABlock turns down because of its size.
    if (device->devType() != QInternal::Image) return {};
    const QImage& shown = *static_cast<const QImage*>(device);
    // Position and size are in logical pixels and are multiplied by the factor for the copy: at
    // factor 2 the 698 pixels of the plot become 1396.
    const QRect plot(window->PB5->mapTo(window.get(), QPoint(0, 0)), window->PB5->size());
    return shown.copy(plot.x() * Factor(), plot.y() * Factor(), plot.width() * Factor(),
                      plot.height() * Factor());
  }

  // Whether `shown` is the surface with every pixel a `factor` x `factor` block.
  static ::testing::AssertionResult ShowsEveryPixelAsABlock(const QImage& shown,
                                                            const Raster& surface, int factor) {
    // Comparing the sizes first keeps x / factor and y / factor inside the surface in the loops
    // below.
    if (shown.width() != surface.Width() * factor || shown.height() != surface.Height() * factor)
      return ::testing::AssertionFailure()
             << "shown " << shown.width() << "x" << shown.height() << ", surface "
             << surface.Width() << "x" << surface.Height();
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        // Whole-number division maps a block to its pixel: at factor 2 device pixels 0 and 1 both
        // belong to surface pixel 0, and 1395 belongs to 697.
        const QRgb expected = surface.Pixel(x / factor, y / factor);
        if (shown.pixel(x, y) != expected)
          return ::testing::AssertionFailure()
                 << "device pixel " << x << "," << y << " is "
                 << QString::number(shown.pixel(x, y), 16).toStdString() << ", its surface pixel "
                 << QString::number(expected, 16).toStdString();
      }
    }
    return ::testing::AssertionSuccess();
  }
};

TEST_F(WindowOnScreen, KeepsItsSizesInLogicalPixelsAtFactorTwo) {
  StartOn("dpi-192");
  ASSERT_EQ(Factor(), 2);
  struct Case {
    const QWidget* control;
    QRect geometry;
  };
  // The geometry is the same as without scaling; the side panel's 217 and the plot's 698 make up
  // the width of 915.
  const Case cases[] = {
      {window->Panel0, {0, window->MM1->height(), 915, 698}},
      {window->Panel3, {0, 0, 217, 698}},
      {window->PB5, {0, 0, 698, 698}},
      {window->LB1, {16, 40, 185, 256}},
      {window->D1, {24, 344, 169, 25}},
      {window->RadioGroup1, {16, 488, 185, 153}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.control->geometry(), c.geometry) << c.control;
  EXPECT_EQ(window->size(), QSize(915, window->MM1->height() + 698));
  EXPECT_EQ(window->LB1->visualItemRect(window->LB1->item(0)).height(), 14);
  EXPECT_EQ(window->font().pixelSize(), 12);
  // The surface isn't enlarged with the screen: it keeps 698 pixels a side, and the doubling
  // happens when it is shown.
  EXPECT_EQ(window->PB5->Surface().Width(), 698);
  EXPECT_EQ(window->PB5->Surface().Height(), 698);
}

TEST_F(WindowOnScreen, ThePlotIsDrawnAsUnscaledAndShownInSharpBlocks) {
  // The three screens give the factors 1, 2 and 2, the middle one by rounding up from 1.5.
  for (const char* name : {"dpi-096", "dpi-144", "dpi-192"}) {
    StartOn(name);
    EXPECT_TRUE(window->PB5->Surface() == ExpectedPlot()) << name;
    EXPECT_TRUE(ShowsEveryPixelAsABlock(ShownPlot(), window->PB5->Surface(), Factor())) << name;
  }
}

TEST_F(WindowOnScreen, ARunEndsOnTheSamePictureAtFactorsOneAndTwo) {
  struct Case {
    const char* algorithm;
    int count;
    int arrangement;
  };
  const Case cases[] = {
      {"Bubble-Sort 1", 400, kUnsortiert},
      {"Quick-Sort", 4000, kAlternierend},
      {"Shell-Sort", 2000, kEntgegengesetzt},
  };
  for (const Case& c : cases) {
    const QString algorithm = QString::fromUtf8(c.algorithm);
    struct Ending {
      Raster surface;
      QImage shown;
    };
    std::vector<Ending> endings;
    for (const char* name : {"dpi-096", "dpi-192"}) {
      StartOn(name);
      // The same seed before each Prepare gives both screens the same random values to start from.
      SetRandomSeed(20261216);
      Prepare(c.count, c.arrangement);
      ChooseAlgorithm(algorithm);
      StartRun();
      // Assertions rather than expectations, since the comparison after the loop is about two
      // finished runs.
      ASSERT_TRUE(IsRising()) << c.algorithm << " on " << name;
      ASSERT_TRUE(ShowsEveryPixelAsABlock(ShownPlot(), window->PB5->Surface(), Factor()))
          << c.algorithm << " on " << name;
      // Both pictures are kept as copies, so they outlast the window, which is started again for
      // the next screen.
      endings.push_back({window->PB5->Surface(), ShownPlot()});
    }
    EXPECT_TRUE(endings[0].surface == endings[1].surface) << c.algorithm;
    // FastTransformation repeats pixels without blending them, so the picture at factor 2 must be
    // exactly the one at factor 1 with each pixel doubled in both directions.
    EXPECT_EQ(endings[1].shown,
              endings[0].shown.scaled(endings[0].shown.size() * 2, Qt::IgnoreAspectRatio,
                                      Qt::FastTransformation))
        << c.algorithm;
  }
}

}  // namespace
