// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/gui/window_fixture.h"
#include "support/numbers.h"

namespace {

using CloseDuringARun = WindowTest;

// Closing asks the run to stop but leaves "Abbruch !" on the button: it is the run's end, not
// the close, that gives the button its caption back.
TEST_F(CloseDuringARun, StopsTheRunAndLeavesTheCaptionToTheRunsEnd) {
  ChooseAlgorithm(QStringLiteral("Bubble-Sort 1"));
  const Figures firstPass = HeadlessRun(kBubbleSort1, [](int64_t) { programState.stop = true; });
  QString captionAfterClose;
  bool stopAfterClose = false;
  bool visibleAfterClose = false;
  Later([&] {
    window->close();
    captionAfterClose = window->D1->text();
    stopAfterClose = programState.stop;
    visibleAfterClose = window->isVisible();
  });
  StartRun();
  EXPECT_TRUE(stopAfterClose);
  EXPECT_EQ(captionAfterClose, QStringLiteral("Abbruch !"));
  EXPECT_TRUE(visibleAfterClose);
  // The run stopped at its next stop test, showed its figures, and the window then closed.
  EXPECT_EQ(window->Label7->text(), QStringLiteral("999"));
  EXPECT_EQ(Values(), firstPass.values);
  EXPECT_EQ(window->D1->text(), QStringLiteral("Sortieren"));
  EXPECT_TRUE(programState.stop);
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
