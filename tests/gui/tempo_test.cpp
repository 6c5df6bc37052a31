// SPDX-License-Identifier: GPL-3.0-or-later
// The tempo slider and paced runs in the window. The run host's clock and wait are the test's:
// a wait moves the clock on by the time asked for and handles the pending events, so the tests
// drive the time and never sleep.

#include <QLocale>
#include <QSlider>
#include <string>
#include <vector>

#include "app/window_run_host.h"
#include "run/result_text.h"
#include "run/tempo.h"
#include "support/gui/window_fixture.h"
#include "support/numbers.h"

namespace {

// Checks the tempo slider by itself and its effect on runs started in the window. Runs are steered
// from duringWait, which gets the number of the current wait and can read the labels and the plot,
// move the slider or give a command while StartRun has not yet returned. A test that starts
// several runs sets waits back to 0 before each, since its callback picks its moments by that
// number. The default locale is shared by the whole process and is therefore put back after each
// test.
class Tempo : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Fixes how numbers are written in the labels, whatever the locale of the machine running the
    // tests.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    DriveTheClock();
  }
  void TearDown() override {
    QLocale::setDefault(savedLocale_);
    WindowTest::TearDown();
  }

  void SetTempo(int position) { window->TrackBar1->setValue(position); }
  // The order is time, comparisons, exchanges, as the expected lists below have it.
  QStringList ResultLabels() const {
    return {window->Label8->text(), window->Label7->text(), window->Label6->text()};
  }
  bool PlotHasRed() const {
    const Raster& plot = window->PB5->Surface();
    for (int32_t y = 0; y < plot.Height(); ++y)
      for (int32_t x = 0; x < plot.Width(); ++x)
        if (plot.Pixel(x, y) == kRed) return true;
    return false;
  }

 private:
  // Initialised when the fixture is constructed, thus before SetUp changes the default: a
  // default-constructed QLocale takes the default locale of that moment.
  const QLocale savedLocale_;
};

TEST_F(Tempo, SliderSitsBelowTheArrangementsAndStartsAtFullTempo) {
  EXPECT_EQ(window->TrackBar1->geometry(), QRect(16, 668, 185, 22));
  EXPECT_EQ(window->TrackBar1->parentWidget(), window->Panel3);
  EXPECT_EQ(window->TrackBar1->orientation(), Qt::Horizontal);
  EXPECT_EQ(window->TrackBar1->minimum(), 0);
  EXPECT_EQ(window->TrackBar1->maximum(), 14);
  EXPECT_EQ(window->TrackBar1->value(), 14);
  EXPECT_EQ(window->Label9->pos(), QPoint(16, 650));
  EXPECT_EQ(window->Label9->text(), QStringLiteral("Tempo"));
  EXPECT_EQ(window->Label10->pos(), QPoint(112, 650));
  EXPECT_EQ(window->Label10->text(), QStringLiteral("unbegrenzt"));
  // The host has the slider's rate before any run has been started.
  EXPECT_EQ(window->RunHostOfPlot().Watching()->Rate(), kUnlimitedRate);
}

TEST_F(Tempo, EveryPositionShowsItsRate) {
  // The texts are indexed by slider position, as kTempoRates is: "Pause" is 0 and "unbegrenzt" is
  // 14.
  const char* texts[] = {"Pause",    "1 /s",      "3 /s",      "10 /s",      "30 /s",
                         "100 /s",   "300 /s",    "1000 /s",   "3000 /s",    "10000 /s",
                         "30000 /s", "100000 /s", "300000 /s", "1000000 /s", "unbegrenzt"};
  for (int position = 0; position <= 14; ++position) {
    SetTempo(position);
    EXPECT_EQ(window->Label10->text(), QString::fromUtf8(texts[position])) << position;
    EXPECT_EQ(window->RunHostOfPlot().Watching()->Rate(), kTempoRates[position]) << position;
  }
}

TEST_F(Tempo, KeysMoveTheSliderAsOnAnySlider) {
  struct Case {
    const char* name;
    int from;
    Qt::Key key;
    int to;
  };
  // A page key moves three positions, from 4 to 7 or to 1, and Right at 14 stays there.
  const Case cases[] = {
      {"Left", 14, Qt::Key_Left, 13},
      {"Right", 5, Qt::Key_Right, 6},
      {"Home", 9, Qt::Key_Home, 0},
      {"End", 2, Qt::Key_End, 14},
      {"PageUp", 4, Qt::Key_PageUp, 7},
      {"PageDown", 4, Qt::Key_PageDown, 1},
      {"RightAtTheEnd", 14, Qt::Key_Right, 14},
  };
  for (const Case& c : cases) {
    SetTempo(c.from);
    window->TrackBar1->setFocus();
    QTest::keyClick(window->TrackBar1, c.key);
    EXPECT_EQ(window->TrackBar1->value(), c.to) << c.name;
    EXPECT_EQ(window->Label10->text().toStdString(), TempoText(c.to)) << c.name;
  }
}

TEST_F(Tempo, MovingTheSliderIsNoCommand) {
  Prepare(400, kUnsortiert);
  const std::vector<int32_t> before = Values();
  SetTempo(3);
  SetTempo(14);
  EXPECT_EQ(Values(), before);
  // With stop still set no run has begun.
  EXPECT_TRUE(programState.stop);
}

// Bubble-Sort 1 on sorted values compares 199 times in its first pass and exchanges nothing: at
// one step a second "Vergleiche" climbs by one a second, and the run sleeps between its steps.
TEST_F(Tempo, LiveFiguresClimbWithTheClock) {
  ChooseAlgorithm(QStringLiteral("Bubble-Sort 1"));
  Prepare(200, kVorsortiert);
  SetTempo(1);
  std::vector<std::pair<uint32_t, QStringList>> seen;
  duringWait = [&](int64_t) {
    // Subtracting 5000 makes the readings count from the start of the run, so the first one is at
    // 1000.
    seen.push_back({now - 5000, ResultLabels()});
    // The click comes in the sixth wait, at 6000 ms; while a run is on, this button ends it.
    if (now - 5000 >= 6000) Click(window->D1);
  };
  StartRun();
  // Gives the last reading taken no later than the given time, or an empty list if there is none.
  auto at = [&](uint32_t milliseconds) {
    QStringList shown;
    for (const auto& [when, labels] : seen)
      if (when <= milliseconds) shown = labels;
    return shown;
  };
  // Each reading, at the end of a wait, shows the figures of the step before the one due then.
  EXPECT_EQ(at(1000), (QStringList{"0 s", "0", "0"}));
  // At 2000 ms the second step is just falling due, so the labels still show the first: one
  // second, one comparison.
  EXPECT_EQ(at(2000), (QStringList{"1 s", "1", "0"}));
  EXPECT_EQ(at(5000), (QStringList{"4 s", "4", "0"}));
  EXPECT_EQ(seen.size(), 6u) << "a wait for each second";
  // "Abbruch !" ended the run at the yield point after the pass, with the real figures.
  EXPECT_EQ(window->Label7->text(), QStringLiteral("199"));
  EXPECT_EQ(window->Label6->text(), QStringLiteral("0"));
  EXPECT_EQ(window->D1->text(), QStringLiteral("Sortieren"));
}

TEST_F(Tempo, TheOperationJustShownIsRedAtOneHundredAndNotAtThreeHundred) {
  ChooseAlgorithm(QStringLiteral("Bubble-Sort 1"));
  // Position 5 is 100 steps a second and position 6 is 300, the two sides of the limit for the red
  // mark.
  for (const int position : {5, 6}) {
    Prepare(200, kEntgegengesetzt);
    SetTempo(position);
    waits = 0;
    bool redSeen = false;
    duringWait = [&](int64_t wait) {
      // Looked for in each wait and then remembered, since the mark need not be there in all of
      // them.
      redSeen = redSeen || PlotHasRed();
      // Ends the run early; the plot must then be free of red at both tempos.
      if (wait == 40) Click(window->D1);
    };
    StartRun();
    EXPECT_EQ(redSeen, position == 5) << window->Label10->text().toStdString();
    EXPECT_FALSE(PlotHasRed());
    EXPECT_TRUE(window->PB5->Surface() == ExpectedPlot()) << "a stopped run shows feld";
  }
}

TEST_F(Tempo, PauseHoldsTheRunAndEveryCommandStillStopsIt) {
  ChooseAlgorithm(QStringLiteral("Insert-Sort"));
  Prepare(1000, kUnsortiert);
  SetTempo(0);
  for (const Command& c : StoppingCommands()) {
    // Values are laid out anew for each command, because the one before has stopped a run or
    // changed them.
    Prepare(1000, kUnsortiert);
    const std::vector<int32_t> before = Values();
    Raster atPause;
    duringWait = [&](int64_t wait) {
      // The picture of the first wait is the measure: 99 waits later the plot must still be the
      // same.
      if (wait == 1) atPause = window->PB5->Surface();
      if (wait == 100) {
        EXPECT_TRUE(window->PB5->Surface() == atPause) << c.name << ": nothing moves";
        c.give();
      }
    };
    waits = 0;
    StartRun();
    // The command is given in wait 100, so a count of 101 would mean that the run waited once more
    // after it.
    EXPECT_EQ(waits, 100) << c.name << ": the stop ends the pause at once";
    EXPECT_TRUE(window->isVisible()) << c.name;
    EXPECT_TRUE(programState.stop) << c.name;
    EXPECT_EQ(window->D1->text(), QStringLiteral("Sortieren")) << c.name;
    // A run stopped midway need not leave the values sorted, but none may be lost or doubled.
    EXPECT_TRUE(std::is_permutation(before.begin(), before.end(), Values().begin())) << c.name;
    EXPECT_TRUE(window->PB5->Surface() == ExpectedPlot()) << c.name;
  }
}

TEST_F(Tempo, UnbegrenztInTheMiddleOfARunFinishesItAtOnce) {
  ChooseAlgorithm(QStringLiteral("Shell-Sort"));
  Prepare(1000, kUnsortiert);
  const Figures expected = HeadlessRun(kShellSort);
  SetTempo(2);
  duringWait = [&](int64_t wait) {
    if (wait == 30) window->TrackBar1->setValue(kFullTempo);
  };
  StartRun();
  // The slider goes to full tempo inside wait 30, and from there to the end the run must not wait
  // again.
  EXPECT_EQ(waits, 30);
  EXPECT_TRUE(IsRising());
  EXPECT_EQ(window->Label7->text().toStdString(), CountText(expected.vergleiche, ","));
  EXPECT_EQ(window->Label6->text().toStdString(), CountText(expected.tauschungen, ","));
}

}  // namespace
