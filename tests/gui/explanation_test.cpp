// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation over the plot of a watched run, its large view and its legend, in the window.
// The run host's clock and wait are the test's (see WindowTest::DriveTheClock), so paced runs are
// looked at inside their waits and nothing sleeps.

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QSlider>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/explanation/explanation_overlay.h"
#include "app/explanation/explanation_picture.h"
#include "app/explanation/legend_dialog.h"
#include "app/explanation/plot_explanation.h"
#include "plot/geometry.h"
#include "run/player.h"
#include "run/step_caption.h"
#include "run/tempo.h"
#include "support/gui/window_fixture.h"

namespace {

constexpr int kPause = 0;
constexpr int kTenASecond = 3;
constexpr int kHundredASecond = 5;

class Explanation : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    DriveTheClock();
  }

  PlotExplanation& Plot() { return window->Explanation(); }
  const ExplanationPicture& Picture() { return Plot().Overlay().Picture(); }
  const Player& Watched() { return *window->RunHostOfPlot().Watching(); }
  void SetTempo(int position) { window->TrackBar1->setValue(position); }
  // The overlay alone, transparent where it paints nothing.
  QImage OverlayImage() {
    return Plot().Overlay().grab().toImage().convertToFormat(QImage::Format_ARGB32);
  }
  static bool Transparent(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qAlpha(image.pixel(x, y)) != 0) return false;
    return true;
  }
  // What the player shows now in words: the phase and, at 10 /s and slower, the step.
  std::string PhaseNow() { return PhaseCaption(Watched().Shown().Known()); }
  std::string StepNow() {
    const Step* step = Watched().Shown().LastOperation();
    return step == nullptr ? std::string()
                           : StepCaption(*step, Watched().Shown().Values(), Watched().Count());
  }
  std::vector<std::string> Expected(bool withStep) {
    std::vector<std::string> captions;
    if (const std::string phase = PhaseNow(); !phase.empty()) captions.push_back(phase);
    if (withStep) captions.push_back(StepNow());
    return captions;
  }
  void StopTheRun() { Click(window->D1); }
  // `count` values of 0 with one of 10000 in the middle, alone at the plot's middle row, as the
  // plot shows them.
  int32_t PrepareOneMarkAlone(int32_t count) {
    ChooseAlgorithm(QStringLiteral("Bubble-Sort 1"));
    Prepare(count, kVorsortiert);
    for (int32_t p = 1; p <= count; ++p)
      feld[static_cast<size_t>(p)] = 0;
    const int32_t alone = count / 2;
    feld[static_cast<size_t>(alone)] = 10000;
    window->PB5Paint();
    return alone;
  }
  // The first step of a run that F7 starts at "Pause"; `look` sees the screen then, and the run
  // stops after it.
  void LookAtTheFirstStep(const std::function<void()>& look) {
    waits = 0;
    duringWait = [&](int64_t wait) {
      if (wait != 1) return;
      look();
      StopTheRun();
    };
    window->M4->trigger();
    duringWait = nullptr;
  }
};

TEST_F(Explanation, ItsMenuItemsComeAfterTheOthersWithoutKeys) {
  const QList<QAction*> items = window->MM1->actions();
  ASSERT_GE(items.size(), 2);
  EXPECT_EQ(items[items.size() - 2], Plot().LargeViewItem);
  EXPECT_EQ(items.back(), Plot().LegendItem);
  EXPECT_EQ(Plot().LargeViewItem->text(), QStringLiteral("Große Darstellung"));
  EXPECT_EQ(Plot().LegendItem->text(), QStringLiteral("Legende"));
  EXPECT_TRUE(Plot().LargeViewItem->shortcut().isEmpty());
  EXPECT_TRUE(Plot().LegendItem->shortcut().isEmpty());
  Plot().LargeViewItem->trigger();
  EXPECT_TRUE(Plot().LargeView());
  EXPECT_EQ(Plot().LargeViewItem->text(), QStringLiteral("Normale Darstellung"));
  Plot().LargeViewItem->trigger();
  EXPECT_FALSE(Plot().LargeView());
  EXPECT_EQ(Plot().LargeViewItem->text(), QStringLiteral("Große Darstellung"));
  EXPECT_TRUE(programState.stop) << "no command";
}

TEST_F(Explanation, NothingAtUnbegrenztNorAfterARun) {
  ChooseAlgorithm(QStringLiteral("Insert-Sort"));
  Prepare(400, kUnsortiert);
  Plot().LargeViewItem->trigger();
  bool emptyInTheRun = false;
  Later([&] { emptyInTheRun = Picture().Empty() && !programState.stop; });
  StartRun();
  EXPECT_TRUE(emptyInTheRun);
  EXPECT_TRUE(Picture().Empty());
  EXPECT_TRUE(Transparent(OverlayImage()));

  // Watched at 10 /s, then finished at full tempo: gone once the tempo is faster, and after.
  Prepare(400, kUnsortiert);
  SetTempo(kTenASecond);
  bool explainedWhileWatched = false;
  bool emptyAtFullTempo = false;
  duringWait = [&](int64_t wait) {
    if (wait == 5) {
      explainedWhileWatched = !Picture().Empty() && !Transparent(OverlayImage());
      SetTempo(kFullTempo);
      emptyAtFullTempo = Picture().Empty();
    }
  };
  StartRun();
  EXPECT_TRUE(explainedWhileWatched);
  EXPECT_TRUE(emptyAtFullTempo);
  EXPECT_TRUE(IsRising());
  EXPECT_TRUE(Picture().Empty());
  EXPECT_TRUE(Transparent(OverlayImage()));

  // Stopped while watched.
  Prepare(400, kUnsortiert);
  SetTempo(kTenASecond);
  waits = 0;
  duringWait = [&](int64_t wait) {
    if (wait == 5) StopTheRun();
  };
  StartRun();
  EXPECT_EQ(waits, 5);
  EXPECT_TRUE(Picture().Empty());
  EXPECT_TRUE(Transparent(OverlayImage()));
  EXPECT_TRUE(window->PB5->Surface() == ExpectedPlot()) << "a stopped run shows feld";
}

TEST_F(Explanation, StepsInWordsAtTenASecondTheirPhaseAloneAtOneHundred) {
  ChooseAlgorithm(QStringLiteral("Select-Sort"));
  for (const int tempo : {kTenASecond, kHundredASecond}) {
    Prepare(200, kUnsortiert);
    SetTempo(tempo);
    waits = 0;
    int64_t looked = 0;
    duringWait = [&](int64_t wait) {
      if (Watched().Shown().LastOperation() != nullptr) {
        EXPECT_EQ(Picture().captions, Expected(tempo == kTenASecond)) << "wait " << wait;
        ++looked;
      }
      if (wait == 30) StopTheRun();
    };
    StartRun();
    EXPECT_GT(looked, 20) << TempoText(tempo);
  }
}

TEST_F(Explanation, ARunSlowedAfterItsStartAtUnbegrenztSaysItTellsNothing) {
  ChooseAlgorithm(QStringLiteral("Select-Sort"));
  Prepare(1000, kUnsortiert);
  Later([this] { SetTempo(kHundredASecond); });
  std::vector<std::string> captions;
  duringWait = [&](int64_t wait) {
    if (wait == 3) {
      captions = Picture().captions;
      StopTheRun();
    }
  };
  StartRun();
  EXPECT_FALSE(Watched().Told());
  EXPECT_EQ(captions, std::vector<std::string>{kUntoldRunCaption});
}

TEST_F(Explanation, ARunStartedAtPauseSaysHowItGoesOnUntilItsFirstStep) {
  ChooseAlgorithm(QStringLiteral("Bubble-Sort 1"));
  Prepare(200, kUnsortiert);
  SetTempo(kPause);
  std::vector<std::string> waiting;
  std::vector<std::string> afterAStep;
  duringWait = [&](int64_t wait) {
    if (wait == 1) {
      waiting = Picture().captions;
      window->M4->trigger();
    }
    if (wait == 2) {
      afterAStep = Picture().captions;
      StopTheRun();
    }
  };
  StartRun();
  ASSERT_FALSE(waiting.empty());
  EXPECT_EQ(waiting.back(), kWaitingCaption);
  EXPECT_EQ(std::string(kWaitingCaption), "Pause – weiter mit F6, ein Schritt mit F7");
  ASSERT_FALSE(afterAStep.empty());
  EXPECT_NE(afterAStep.back(), kWaitingCaption);
  EXPECT_EQ(std::ranges::count(afterAStep, std::string(kWaitingCaption)), 0);
}

// The size of the marks of the large view, on the overlay's own pixels: the mark of a value alone
// in the middle of the plot, at Pause after the first step.
TEST_F(Explanation, TheLargeViewsMarksAreEightUpToFourHundredSixUpToAThousand) {
  struct Case {
    int32_t count;
    int side;
  };
  Plot().LargeViewItem->trigger();
  for (const Case c : {Case{200, 8}, Case{400, 8}, Case{1000, 6}, Case{2000, 0}}) {
    const int32_t alone = PrepareOneMarkAlone(c.count);
    const int x = ColumnByQuotient(698, c.count, alone);
    const int y = ValueRow(698, 10000);
    QRect navy;
    LookAtTheFirstStep([&] {
      EXPECT_EQ(Picture().markSize, c.side) << c.count;
      EXPECT_EQ(Picture().lineWidth, 3) << c.count;
      const QImage image = OverlayImage();
      for (int row = y - 12; row <= y + 12; ++row)
        for (int column = x - 12; column <= x + 12; ++column)
          if (image.pixel(column, row) == qRgb(0, 0, 128)) navy |= QRect(column, row, 1, 1);
    });
    if (c.side == 0) {
      EXPECT_TRUE(navy.isEmpty()) << c.count << ": nothing over the raster's own mark";
      continue;
    }
    EXPECT_EQ(navy, QRect(x - c.side / 2, y - c.side / 2, c.side, c.side)) << c.count;
  }
}

TEST_F(Explanation, TheRasterIsTheSameWithTheLargeViewAndWithout) {
  std::vector<Raster> rasters;
  for (const bool large : {false, true}) {
    if (Plot().LargeView() != large) Plot().LargeViewItem->trigger();
    PrepareOneMarkAlone(400);
    LookAtTheFirstStep([&] {
      EXPECT_EQ(Picture().marks.empty(), !large);
      rasters.push_back(window->PB5->Surface());
    });
  }
  ASSERT_EQ(rasters.size(), 2u);
  EXPECT_TRUE(rasters[0] == rasters[1]);
}

// The overlay is painted anew over the raster as the run left it, not over a rebuilt plot: the red
// marks of the exchange just shown, which a full repaint would not draw again, stay in the raster.
TEST_F(Explanation, PaintingTheOverlayLeavesTheRasterAsTheRunDrewIt) {
  ChooseAlgorithm(QStringLiteral("Bubble-Sort 1"));
  Prepare(200, kEntgegengesetzt);
  Plot().LargeViewItem->trigger();
  SetTempo(kHundredASecond);
  int64_t exchangesSeen = 0;
  duringWait = [&](int64_t wait) {
    const Step* step = Watched().Shown().LastOperation();
    if (step != nullptr && step->kind == Step::Kind::kExchange) {
      ++exchangesSeen;
      EXPECT_FALSE(Picture().marks.empty());
      const Raster& raster = window->PB5->Surface();
      for (const int32_t p : {step->at, step->other}) {
        // A pixel of the mark that the plot shows, also at its edges.
        const int x = std::clamp(ColumnByQuotient(698, 200, p) - 1, 0, 697);
        const int y = std::clamp(
            ValueRow(698, Watched().Shown().Values()[static_cast<size_t>(p)]) - 1, 0, 697);
        EXPECT_EQ(raster.Pixel(x, y), kRed) << "wait " << wait << ", position " << p;
      }
    }
    if (wait == 20) StopTheRun();
  };
  StartRun();
  EXPECT_GT(exchangesSeen, 5);
}

TEST_F(Explanation, TheLegendNamesEverythingThePlotShows) {
  EXPECT_EQ(Plot().Legend(), nullptr);
  Plot().LegendItem->trigger();
  LegendDialog* legend = Plot().Legend();
  ASSERT_NE(legend, nullptr);
  EXPECT_TRUE(legend->isVisible());
  EXPECT_FALSE(legend->isModal()) << "a run goes on beside it";
  EXPECT_EQ(legend->windowTitle(), QStringLiteral("Legende"));
  QStringList shown;
  for (const QLabel* label : legend->findChildren<QLabel*>())
    if (!label->text().isEmpty()) shown.append(label->text());
  EXPECT_EQ(shown, LegendDialog::Texts());
  const char* named[] = {"Dunkelblaues Quadrat",
                         "Rotes Quadrat",
                         "Orange Ringe",
                         "Orange Linie",
                         "Schwarzer Ring",
                         "Hohles Quadrat",
                         "Grüner Streifen",
                         "Schraffierter",
                         "Heap, während",
                         "fertige Heap",
                         "innerste Aufruf",
                         "Pivot",
                         "Drittel",
                         "Bitonic-Sort",
                         "Shaker-Sort",
                         "Lücke",
                         "gesucht",
                         "Oet-Sort",
                         "Kasten oben"};
  const QString all = shown.join(QLatin1Char('\n'));
  for (const char* name : named)
    EXPECT_TRUE(all.contains(QString::fromUtf8(name))) << name;
  Plot().LegendItem->trigger();
  EXPECT_EQ(Plot().Legend(), legend) << "one legend";
}

}  // namespace
