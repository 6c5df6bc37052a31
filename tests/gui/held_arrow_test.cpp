// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractEventDispatcher>
#include <QTimerEvent>
#include <algorithm>

#include "support/gui/window_fixture.h"
#include "support/numbers.h"

namespace {

// An arrow of the up-down held down with the mouse: the press, the steps of its auto-repeat
// and the release, each given by the test, so that the number of steps does not depend on how
// long the test takes.
class HeldArrow {
 public:
  explicit HeldArrow(QAbstractButton* arrow) : arrow_(arrow) {
    // Qt's own repeat timer must never add a step; the test sends its ticks itself.
    constexpr int kNever = 24 * 60 * 60 * 1000;
    arrow_->setAutoRepeatDelay(kNever);
    arrow_->setAutoRepeatInterval(kNever);
  }

  void Press() { QTest::mousePress(arrow_, Qt::LeftButton, {}, arrow_->rect().center()); }
  // One tick of the button's repeat timer, as the event loop delivers it while the arrow is held.
  void Repeat() {
    const QList<QAbstractEventDispatcher::TimerInfo> timers =
        QAbstractEventDispatcher::instance()->registeredTimers(arrow_);
    ASSERT_EQ(timers.size(), 1) << "the arrow is held and repeats";
    QTimerEvent tick(timers.front().timerId);
    QCoreApplication::sendEvent(arrow_, &tick);
  }
  void Release() { QTest::mouseRelease(arrow_, Qt::LeftButton, {}, arrow_->rect().center()); }

 private:
  QAbstractButton* arrow_;
};

// A value no generation gives: where it is gone, the value set was generated anew.
constexpr int32_t kScribble = 32767;

class HoldingAnArrow : public WindowTest {
 protected:
  void ScribbleOnTheValues() { feld[1] = kScribble; }
  bool Regenerated() const { return feld[1] != kScribble; }
  // A fresh set of rising values, shown in the plot.
  void ExpectFreshRisingValues(const std::string& step) {
    EXPECT_TRUE(Regenerated()) << step;
    EXPECT_TRUE(IsRising()) << step;
    EXPECT_EQ(feld[programState.anzahl], 20000) << step;
    EXPECT_TRUE(window->PB5->Surface() == ExpectedPlot()) << step;
  }
  QString Shown() const { return window->Edit1->text(); }
};

TEST_F(HoldingAnArrow, EveryRepeatRegeneratesWhileIdle) {
  struct Case {
    const char* arrow;
    QAbstractButton* (UpDown::*button)() const;
    int step;
  };
  const Case cases[] = {
      {"upper arrow", &UpDown::UpArrow, +200},
      {"lower arrow", &UpDown::DownArrow, -200},
  };
  for (const Case& c : cases) {
    Start();
    Prepare(3000, kVorsortiert);
    HeldArrow arrow((window->UpDown1->*c.button)());
    arrow.Press();
    int shown = 3000;
    for (int repeat = 1; repeat <= 3; ++repeat) {
      const std::string step = std::string(c.arrow) + ", repeat " + std::to_string(repeat);
      ScribbleOnTheValues();
      arrow.Repeat();
      shown += c.step;
      EXPECT_EQ(Shown(), QString::number(shown)) << step;
      ExpectFreshRisingValues(step);
    }
    // Letting go is the last step.
    ScribbleOnTheValues();
    arrow.Release();
    shown += c.step;
    EXPECT_EQ(Shown(), QString::number(shown)) << c.arrow;
    ExpectFreshRisingValues(std::string(c.arrow) + ", release");
    // The next regeneration uses the count the arrows left.
    Click(window->D2);
    EXPECT_EQ(programState.anzahl, shown) << c.arrow;
    EXPECT_TRUE(programState.stop) << c.arrow;
  }
}

TEST_F(HoldingAnArrow, FirstRepeatDuringARunOnlyStopsItAndTheLaterOnesRegenerate) {
  ChooseAlgorithm(QStringLiteral("Bubble-Sort 1"));
  Prepare(1000, kVorsortiert);
  // Falling values, so that the run's first pass changes them.
  std::ranges::reverse(DataPositions());
  const Figures firstPass = HeadlessRun(kBubbleSort1, [](int64_t) { programState.stop = true; });

  struct AfterStep {
    QString caption;
    bool stopped = false;
    QString shown;
    std::vector<int32_t> values;
    bool regenerated = false;
    bool plotShowsValues = false;
  };
  AfterStep afterPress;
  AfterStep afterRepeat[2];
  HeldArrow arrow(window->UpDown1->UpArrow());
  auto record = [this](AfterStep& after) {
    after.caption = window->D1->text();
    after.stopped = programState.stop;
    after.shown = Shown();
    after.values = Values();
    after.regenerated = Regenerated();
    after.plotShowsValues = window->PB5->Surface() == ExpectedPlot();
  };
  Later([&] {
    arrow.Press();
    record(afterPress);
    for (AfterStep& after : afterRepeat) {
      ScribbleOnTheValues();
      arrow.Repeat();
      record(after);
    }
  });
  StartRun();

  // A Qt button steps with its repeats and its release, not with the press.
  EXPECT_EQ(afterPress.caption, QStringLiteral("Abbruch !"));
  EXPECT_FALSE(afterPress.stopped);
  EXPECT_EQ(afterPress.shown, QStringLiteral("1000"));

  // The first repeat stops the run; the up-down takes its step, the values stay as they were.
  EXPECT_TRUE(afterRepeat[0].stopped);
  EXPECT_EQ(afterRepeat[0].caption, QStringLiteral("Sortieren"));
  EXPECT_EQ(afterRepeat[0].shown, QStringLiteral("1200"));
  EXPECT_FALSE(afterRepeat[0].regenerated);
  std::vector<int32_t> untouched = firstPass.values;
  untouched[0] = kScribble;
  EXPECT_EQ(afterRepeat[0].values, untouched) << "nothing was regenerated";

  // The second one, in the same yield point of the stopped run, regenerates.
  EXPECT_TRUE(afterRepeat[1].stopped);
  EXPECT_EQ(afterRepeat[1].caption, QStringLiteral("Sortieren"));
  EXPECT_EQ(afterRepeat[1].shown, QStringLiteral("1400"));
  EXPECT_TRUE(afterRepeat[1].regenerated);
  EXPECT_TRUE(std::is_sorted(afterRepeat[1].values.begin(), afterRepeat[1].values.end()));
  EXPECT_TRUE(afterRepeat[1].plotShowsValues);

  // The stopped run returned at its stop test without touching the new values.
  EXPECT_EQ(window->Label7->text(), QStringLiteral("999"));
  EXPECT_EQ(Values(), afterRepeat[1].values);
  EXPECT_TRUE(programState.stop);
  EXPECT_EQ(window->D1->text(), QStringLiteral("Sortieren"));

  // The arrow is still held after the run: its next repeat and its release regenerate.
  ScribbleOnTheValues();
  arrow.Repeat();
  EXPECT_EQ(Shown(), QStringLiteral("1600"));
  ExpectFreshRisingValues("repeat after the run");
  ScribbleOnTheValues();
  arrow.Release();
  EXPECT_EQ(Shown(), QStringLiteral("1800"));
  ExpectFreshRisingValues("release after the run");
  EXPECT_TRUE(programState.stop);
}

}  // namespace
