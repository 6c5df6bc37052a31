// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/gui/window_fixture.h"

namespace {

using PaintRequests = WindowTest;

// A surface that differs from the plot everywhere, as the run's own drawing could leave it, with
// a dirty rectangle over the whole plot.
void PaintOverThePlot(PaintBox& plot) {
  Canvas& canvas = plot.PaintCanvas();
  // With the pen clear only the navy brush marks the surface. The rectangle reaches one pixel past
  // the width and the height, so the plot's last column and row are covered too.
  canvas.SetPenStyle(PenStyle::kClear);
  canvas.SetBrushColor(kNavy);
  canvas.Rectangle(0, 0, plot.width() + 1, plot.height() + 1);
}

TEST_F(PaintRequests, ARequestNextToTheOwnFlushStillRebuildsThePlot) {
  struct Case {
    const char* order;
    std::function<void(PaintBox&)> requestAndFlush;
  };
  // Both orders must end in a rebuilt plot: the flush may neither use up a request already waiting
  // nor keep a later one from being served.
  const Case cases[] = {
      {"flush, then request",
       [](PaintBox& plot) {
         plot.Flush();
         plot.update();
       }},
      {"request, then flush",
       [](PaintBox& plot) {
         plot.update();
         plot.Flush();
       }},
  };
  for (const Case& c : cases) {
    // A fresh window for each case, so that nothing the first order left pending can rebuild the
    // plot for the second.
    Start();
    PaintOverThePlot(*window->PB5);
    c.requestAndFlush(*window->PB5);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->PB5->Surface() == ExpectedPlot()) << c.order;
  }
}

TEST_F(PaintRequests, TheOwnFlushAloneShowsTheDrawingAsItIs) {
  PaintOverThePlot(*window->PB5);
  window->PB5->Flush();
  QCoreApplication::processEvents();
  EXPECT_EQ(window->PB5->Surface().Pixel(10, 10), kNavy);
  EXPECT_TRUE(window->PB5->PaintCanvas().DirtyRect().IsEmpty());
}

TEST_F(PaintRequests, ARegenerationWhileTheWindowIsHiddenIsShownWhenItComesBack) {
  window->hide();
  QCoreApplication::processEvents();
  ASSERT_FALSE(window->PB5->IsOnScreen());
  window->UpDown1->SetPosition(2000);
  window->T3Change();
  window->show();
  QCoreApplication::processEvents();
  // Without the new count the comparison below could pass on the old value set.
  ASSERT_EQ(programState.anzahl, 2000);
  EXPECT_TRUE(window->PB5->Surface() == ExpectedPlot());
}

}  // namespace
