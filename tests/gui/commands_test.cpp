// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMenuBar>

#include "support/gui/window_fixture.h"
#include "support/numbers.h"

namespace {

using Commands = WindowTest;

// Escape closes the window, so the loop calls Start before every control to have a visible one
// again. The controls are given as functions, not pointers: they are read through window only
// after Start, and so belong to the window of that pass. The last check holds that closing leaves
// the value array at its full length.
TEST_F(Commands, EscapeClosesTheIdleWindowFromEveryControl) {
  const std::function<QWidget*()> focused[] = {
      [this] { return window->LB1; },
      [this] { return window->Edit1; },
      [this] { return window->D1; },
      [this] { return window->RadioGroup1->Item(0); },
  };
  for (const auto& control : focused) {
    Start();
    control()->setFocus();
    QTest::keyClick(control(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(feld.size(), static_cast<size_t>(kFeldLength));
  }
}

TEST_F(Commands, EndeInTheMenuBarClosesTheIdleWindow) {
  Click(window->MM1, window->MM1->actionGeometry(window->M1).center());
  EXPECT_FALSE(window->isVisible());
}

// The two values written by hand break the rising order, 20000 before 0, so IsRising can hold only
// if the button generated the values anew. The count of 400 has to survive that: the largest
// value, 20000, then stands at position 400.
TEST_F(Commands, ZuruecksetzenRegeneratesWithTheCurrentArrangementAndCount) {
  Prepare(400, kVorsortiert);
  feld[1] = 20000;
  feld[2] = 0;
  Click(window->D2);
  EXPECT_EQ(programState.anzahl, 400);
  EXPECT_TRUE(IsRising());
  EXPECT_EQ(feld[400], 20000);
  EXPECT_TRUE(window->PB5->Surface() == ExpectedPlot());
}

TEST_F(Commands, AnotherArrangementRegeneratesTheSameOneDoesNot) {
  ChooseArrangement(kVorsortiert);
  EXPECT_EQ(window->RadioGroup1->ItemIndex(), kVorsortiert);
  EXPECT_TRUE(IsRising());
  EXPECT_TRUE(window->PB5->Surface() == ExpectedPlot());

  // 20000 at position 1 is a marker: new values in rising order would overwrite it, so finding it
  // again shows that choosing the arrangement already chosen generated nothing.
  feld[1] = 20000;
  ChooseArrangement(kVorsortiert);
  EXPECT_EQ(feld[1], 20000);

  ChooseArrangement(kEntgegengesetzt);
  // With greater as the order, equal neighbours pass; a value larger than the one before it fails.
  EXPECT_TRUE(std::ranges::is_sorted(DataPositions(), std::greater<>()));
  EXPECT_TRUE(window->PB5->Surface() == ExpectedPlot());
}

TEST_F(Commands, ArrowsRegenerateWithTheCountTheyShow) {
  struct Case {
    const char* how;
    std::function<void()> press;
    int shown;
  };
  const Case cases[] = {
      {"upper arrow", [this] { Click(window->UpDown1->UpArrow()); }, 1200},
      {"lower arrow", [this] { Click(window->UpDown1->DownArrow()); }, 800},
      {"Up key", [this] { QTest::keyClick(window->Edit1, Qt::Key_Up); }, 1200},
      {"Down key", [this] { QTest::keyClick(window->Edit1, Qt::Key_Down); }, 800},
  };
  for (const Case& c : cases) {
    // Without a fresh start the cases would build on each other: the lower arrow after the upper
    // one would show 1000, not 800.
    Start();
    ChooseArrangement(kVorsortiert);
    c.press();
    EXPECT_EQ(window->Edit1->text(), QString::number(c.shown)) << c.how;
    EXPECT_EQ(programState.anzahl, c.shown) << c.how;
    EXPECT_TRUE(IsRising()) << c.how;
    EXPECT_EQ(feld[programState.anzahl], 20000) << c.how;
    EXPECT_TRUE(window->PB5->Surface() == ExpectedPlot()) << c.how;
  }
}

TEST_F(Commands, ArrowsStepTwoHundredAndStopAtTheLimits) {
  QAbstractButton* down = window->UpDown1->DownArrow();
  for (int shown : {800, 600, 400, 200}) {
    Click(down);
    EXPECT_EQ(window->Edit1->text(), QString::number(shown));
  }
  feld[1] = 32767;
  Click(down);
  QTest::keyClick(window->Edit1, Qt::Key_Down);
  EXPECT_EQ(window->Edit1->text(), QStringLiteral("200"));
  EXPECT_EQ(feld[1], 32767) << "a press at the limit regenerates nothing";

  // Set one step below the limit, since clicking up from 200 would take 79 presses.
  window->UpDown1->SetPosition(15800);
  Click(window->UpDown1->UpArrow());
  EXPECT_EQ(window->Edit1->text(), QStringLiteral("16000"));
  EXPECT_EQ(programState.anzahl, 16000);
  feld[1] = 32767;
  Click(window->UpDown1->UpArrow());
  QTest::keyClick(window->Edit1, Qt::Key_Up);
  EXPECT_EQ(window->Edit1->text(), QStringLiteral("16000"));
  EXPECT_EQ(feld[1], 32767);
}

TEST_F(Commands, LargerClientGrowsThePlotAndKeepsTheLeftPanel) {
  // The client area grows from 915 by 698 to 1215 by 898. Panel3 keeps its 217 columns and the
  // plot takes the whole gain in width, 698 + 300 = 998.
  window->resize(window->width() + 300, window->height() + 200);
  QCoreApplication::processEvents();
  EXPECT_EQ(window->Panel3->geometry(), QRect(0, 0, 217, 898));
  EXPECT_EQ(window->Panel2->geometry(), QRect(217, 0, 998, 898));
  EXPECT_EQ(window->PB5->geometry(), QRect(0, 0, 998, 898));
  // Just below the plot, out of view.
  EXPECT_EQ(window->Panel1->pos(), QPoint(0, 898));
  EXPECT_FALSE(window->Panel4->rect().intersects(window->Panel1->geometry()));
  // The repaint scales with the new width.
  EXPECT_TRUE(window->PB5->Surface() == ExpectedPlot());

  window->resize(window->width() - 300, window->height() - 200);
  QCoreApplication::processEvents();
  EXPECT_EQ(window->PB5->geometry(), QRect(0, 0, 698, 698));
  EXPECT_EQ(window->Panel1->pos(), QPoint(0, 698));
  EXPECT_TRUE(window->PB5->Surface() == ExpectedPlot());
}

TEST_F(Commands, TheWindowCannotShrinkBelowItsDesignedSize) {
  EXPECT_EQ(window->minimumSize(), window->size());
}

}  // namespace
