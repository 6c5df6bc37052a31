// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLocale>
#include <QRegularExpression>

#include "run/result_text.h"
#include "support/gui/window_fixture.h"
#include "support/numbers.h"

namespace {

class RunInTheWindow : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ChooseAlgorithm(QStringLiteral("Bubble-Sort 1"));
  }

  void ExpectFigures(int64_t comparisons, int64_t exchanges) {
    EXPECT_EQ(window->Label7->text().toStdString(), CountText(comparisons, "."));
    EXPECT_EQ(window->Label6->text().toStdString(), CountText(exchanges, "."));
  }
  void ExpectIdle() {
    EXPECT_TRUE(programState.stop);
    EXPECT_EQ(window->D1->text(), QStringLiteral("Sortieren"));
  }
};

TEST_F(RunInTheWindow, SortsTheSelectedAlgorithmAndShowsItsFigures) {
  struct Case {
    int arrangement;
    int count;
  };
  for (const Case c :
       {Case{kUnsortiert, 1000}, Case{kEntgegengesetzt, 200}, Case{kVorsortiert, 600}}) {
    Prepare(c.count, c.arrangement);
    const Figures expected = HeadlessRun(kBubbleSort1);
    StartRun();
    EXPECT_EQ(Values(), expected.values);
    EXPECT_TRUE(IsRising());
    ExpectFigures(expected.vergleiche, expected.tauschungen);
    ExpectIdle();
    // The last changes have reached the screen.
    EXPECT_TRUE(window->PB5->PaintCanvas().DirtyRect().IsEmpty());
  }
}

TEST_F(RunInTheWindow, KnownFiguresOfASortedThousand) {
  Prepare(1000, kVorsortiert);
  StartRun();
  EXPECT_EQ(window->Label7->text(), QStringLiteral("499500"));
  EXPECT_EQ(window->Label6->text(), QStringLiteral("0"));
}

TEST_F(RunInTheWindow, TimeIsShownWithTheLocalesDecimalSeparator) {
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Prepare(1000, kEntgegengesetzt);
  StartRun();
  QLocale::setDefault(saved);
  static const QRegularExpression kSeconds(QStringLiteral("^[0-9]+(,[0-9]{1,3})? s$"));
  EXPECT_TRUE(kSeconds.match(window->Label8->text()).hasMatch())
      << window->Label8->text().toStdString();
}

TEST_F(RunInTheWindow, LabelsShowZeroDuringTheRun) {
  Label* labels[] = {window->Label8, window->Label7, window->Label6};
  for (Label* label : labels)
    label->SetCaption(QStringLiteral("alt"));
  QStringList during;
  QString caption;
  Later([&] {
    for (Label* label : labels)
      during << label->text();
    caption = window->D1->text();
  });
  StartRun();
  EXPECT_EQ(during, (QStringList{QStringLiteral("0 s"), QStringLiteral("0"), QStringLiteral("0")}));
  EXPECT_EQ(caption, QStringLiteral("Abbruch !"));
}

TEST_F(RunInTheWindow, AbbruchStopsTheRunAndShowsTheFiguresReached) {
  const Figures expected = HeadlessRun(kBubbleSort1, [](int64_t) { programState.stop = true; });
  ClickLater(window->D1);
  StartRun();
  // Bubble-Sort 1 stops at the yield point after its first pass.
  ExpectFigures(999, expected.tauschungen);
  EXPECT_EQ(Values(), expected.values);
  ExpectIdle();
}

TEST_F(RunInTheWindow, InputQueuedBeforeTheRunIsHandledAtItsFirstYieldPoint) {
  // Shell-Sort reaches its first yield point after one insertion: far less work than the
  // window otherwise lets pass before it looks at its messages again.
  ChooseAlgorithm(QStringLiteral("Shell-Sort"));
  const Figures expected = HeadlessRun(kShellSort, [](int64_t) { programState.stop = true; });
  ASSERT_LT(expected.vergleiche + expected.tauschungen, 10);
  ClickLater(window->D1);
  StartRun();
  ExpectFigures(expected.vergleiche, expected.tauschungen);
  EXPECT_EQ(Values(), expected.values);
  ExpectIdle();
}

TEST_F(RunInTheWindow, SecondOfTwoQuickClicksStopsTheRunTheFirstStarted) {
  ClickLater(window->D1);
  ClickLater(window->D1);
  QCoreApplication::processEvents();
  EXPECT_EQ(window->Label7->text(), QStringLiteral("999"));
  EXPECT_FALSE(IsRising());
  ExpectIdle();
}

TEST_F(RunInTheWindow, ClickAfterTheStopStartsANestedRun) {
  // What the nested run meets: the values after the first pass.
  const Figures firstPass = HeadlessRun(kBubbleSort1, [](int64_t) { programState.stop = true; });
  const sfeld start = feld;
  std::copy(firstPass.values.begin(), firstPass.values.end(), feld.begin() + 1);
  const Figures nested = HeadlessRun(kBubbleSort1);
  feld = start;

  ClickLater(window->D1);
  ClickLater(window->D1);
  StartRun();
  // The outer run returns at its stop test and shows the counts since the nested run began.
  ExpectFigures(499500, nested.tauschungen);
  EXPECT_TRUE(IsRising());
  ExpectIdle();
}

TEST_F(RunInTheWindow, CommandsDuringARunOnlyStopIt) {
  struct Case {
    const char* command;
    std::function<void()> give;
    int arrangementAfter;
    QString countShownAfter;
  };
  const Case cases[] = {
      {"Zurücksetzen", [this] { Click(window->D2); }, kUnsortiert, QStringLiteral("1000")},
      {"other arrangement", [this] { ChooseArrangement(kVorsortiert); }, kVorsortiert,
       QStringLiteral("1000")},
      {"upper arrow", [this] { Click(window->UpDown1->UpArrow()); }, kUnsortiert,
       QStringLiteral("1200")},
      {"Esc", [this] { QTest::keyClick(window->LB1, Qt::Key_Escape); }, kUnsortiert,
       QStringLiteral("1000")},
  };
  for (const Case& c : cases) {
    Start();
    ChooseAlgorithm(QStringLiteral("Bubble-Sort 1"));
    const Figures expected = HeadlessRun(kBubbleSort1, [](int64_t) { programState.stop = true; });
    Later(c.give);
    StartRun();
    EXPECT_EQ(window->Label7->text(), QStringLiteral("999")) << c.command;
    EXPECT_EQ(Values(), expected.values) << c.command << ": nothing was regenerated";
    EXPECT_EQ(programState.anzahl, 1000) << c.command;
    EXPECT_EQ(window->RadioGroup1->ItemIndex(), c.arrangementAfter) << c.command;
    EXPECT_EQ(window->Edit1->text(), c.countShownAfter) << c.command;
    EXPECT_TRUE(window->isVisible()) << c.command;
    ExpectIdle();
  }
}

TEST_F(RunInTheWindow, TheNextRegenerationUsesWhatChangedDuringTheRun) {
  Later([this] { Click(window->UpDown1->UpArrow()); });
  Later([this] { ChooseArrangement(kVorsortiert); });
  StartRun();
  Click(window->D2);
  EXPECT_EQ(programState.anzahl, 1200);
  EXPECT_TRUE(IsRising());
}

TEST_F(RunInTheWindow, ClosingDuringARunWaitsUntilTheRunHasReturned) {
  const std::function<void()> closers[] = {
      [this] { window->close(); },
      // Abbruch, then Esc in the same dispatch: the second Esc would quit.
      [this] {
        Click(window->D1);
        QTest::keyClick(window->LB1, Qt::Key_Escape);
      },
  };
  for (const auto& closeWindow : closers) {
    Start();
    ChooseAlgorithm(QStringLiteral("Bubble-Sort 1"));
    bool visibleAfterClose = false;
    Later([&] {
      closeWindow();
      visibleAfterClose = window->isVisible();
    });
    StartRun();
    EXPECT_TRUE(visibleAfterClose);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(programState.stop);
    EXPECT_EQ(window->Label7->text(), QStringLiteral("999"));
    EXPECT_EQ(feld.size(), static_cast<size_t>(kFeldLength));
  }
}

TEST_F(RunInTheWindow, ResizingDuringARunKeepsTheRunsWidthForItsMarks) {
  // Falling values: every pass of Bubble-Sort 1 exchanges down to its last pair, (199, 200),
  // which ends up holding 19900 and 20000.
  Prepare(200, kVorsortiert);
  for (int32_t p = 1; p <= 200; ++p)
    feld[p] = (201 - p) * 100;
  Later([this] { window->resize(window->width() + 300, window->height() + 200); });
  StartRun();
  ASSERT_EQ(window->PB5->width(), 998);
  ASSERT_TRUE(IsRising());
  const Raster& plot = window->PB5->Surface();
  ASSERT_EQ(plot.Width(), 998);
  // Position 200 with value 20000 at the run's width 698: column 698, row 0. At the new width
  // no mark comes near the top rows there; only the run's own drawing put navy on them.
  for (int32_t x = 696; x <= 699; ++x) {
    EXPECT_EQ(plot.Pixel(x, 0), kNavy) << x;
    EXPECT_EQ(plot.Pixel(x, 1), kNavy) << x;
  }
  // The next full repaint, as Qt asks for one, uses the new width.
  window->PB5->update();
  QCoreApplication::processEvents();
  EXPECT_EQ(window->PB5->Surface().Pixel(697, 0), kWhite);
  EXPECT_TRUE(window->PB5->Surface() == ExpectedPlot());
}

}  // namespace
