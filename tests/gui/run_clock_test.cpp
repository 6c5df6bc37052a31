// SPDX-License-Identifier: GPL-3.0-or-later
// The time a run shows comes from the window's run host's clock, which the tests drive.

#include <QLocale>
#include <ostream>
#include <string>
#include <vector>

#include "app/window_run_host.h"
#include "support/gui/window_fixture.h"
#include "support/numbers.h"

namespace {

// A clock that gives the ticks of a script, one per reading, and notes what the window showed
// at each reading.
struct ScriptedClock {
  std::vector<uint32_t> ticks;
  QStringList timeShownAtReading;
  QStringList buttonAtReading;
};

class RunClock : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ChooseAlgorithm(QStringLiteral("Bubble-Sort 1"));
    Prepare(200, kVorsortiert);
  }
  void TearDown() override {
    QLocale::setDefault(savedLocale_);
    WindowTest::TearDown();
  }

  void Drive(ScriptedClock& clock) {
    window->RunHostOfPlot().clock = [this, &clock] {
      const auto reading = static_cast<size_t>(clock.timeShownAtReading.size());
      clock.timeShownAtReading << window->Label8->text();
      clock.buttonAtReading << window->D1->text();
      return reading < clock.ticks.size() ? clock.ticks[reading] : clock.ticks.back();
    };
  }

 private:
  const QLocale savedLocale_;
};

struct Elapsed {
  const char* name;
  std::vector<uint32_t> ticks;
  const char* shown;
};

void PrintTo(const Elapsed& c, std::ostream* os) {
  *os << "ticks " << ::testing::PrintToString(c.ticks) << " shown as \"" << c.shown << '"';
}

class RunClockElapsed : public RunClock, public ::testing::WithParamInterface<Elapsed> {};

TEST_P(RunClockElapsed, LabelShowsTheTicksBetweenTheRunsTwoReadings) {
  ScriptedClock clock{GetParam().ticks, {}, {}};
  Drive(clock);
  window->Label8->SetCaption(QStringLiteral("alt"));
  StartRun();
  EXPECT_EQ(window->Label8->text(), QString::fromUtf8(GetParam().shown));
  ASSERT_EQ(clock.timeShownAtReading.size(), 2);
  // The first reading comes after the set-up has reset the labels and captioned the button,
  // the second before the figures are shown: neither part of the click is timed.
  EXPECT_EQ(clock.timeShownAtReading, (QStringList{QStringLiteral("0 s"), QStringLiteral("0 s")}));
  EXPECT_EQ(clock.buttonAtReading,
            (QStringList{QStringLiteral("Abbruch !"), QStringLiteral("Abbruch !")}));
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, RunClockElapsed,
    ::testing::Values(Elapsed{"NoTickPassed", {5000, 5000}, "0 s"},
                      Elapsed{"SixteenMilliseconds", {5000, 5016}, "0,016 s"},
                      Elapsed{"AcrossTheWrapOfTheCounter", {4294967290u, 10}, "0,016 s"},
                      Elapsed{"LongRun", {1, 123457}, "123,456 s"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunClock, OuterRunShowsItsTimeIncludingTheNestedRun) {
  Prepare(1000, kUnsortiert);
  // Outer start, nested start, nested end, outer end.
  ScriptedClock clock{{1000, 2000, 2250, 5000}, {}, {}};
  Drive(clock);
  // "Abbruch !" and a second click in the first yield point: the second starts a nested run.
  ClickLater(window->D1);
  ClickLater(window->D1);
  StartRun();
  ASSERT_EQ(clock.timeShownAtReading.size(), 4);
  EXPECT_EQ(clock.timeShownAtReading[3], QStringLiteral("0,25 s")) << "the nested run's own time";
  EXPECT_EQ(window->Label8->text(), QStringLiteral("4 s"));
}

}  // namespace
