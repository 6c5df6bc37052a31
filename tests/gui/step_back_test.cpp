// SPDX-License-Identifier: GPL-3.0-or-later
// "Zurück" (F8) shows the steps shown before, one a press, and "Schritt" shows them again; going
// back changes nothing of the run. The run host's clock and wait are the test's, as in
// pause_and_step_test.cpp: keys are pressed inside the run's waits, nothing sleeps.

#include <QAction>
#include <QMenuBar>
#include <QSlider>
#include <functional>
#include <utility>
#include <vector>

#include "app/window_run_host.h"
#include "run/tempo.h"
#include "support/gui/window_fixture.h"
#include "support/numbers.h"

namespace {

class StepBack : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    DriveTheClock();
  }

  int Tempo() const { return window->TrackBar1->value(); }
  static void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
  static void RepeatedKey(Qt::Key key) {
    QTest::simulateEvent(QApplication::focusWidget(), true, key, {}, QString(), true);
  }

  // What the window shows of a run: its live figures and the values on the plot.
  struct Shown {
    int64_t vergleiche;
    int64_t tauschungen;
    std::vector<int32_t> values;
    bool operator==(const Shown&) const = default;
  };
  Shown Now() const {
    const sfeld& values = window->RunHostOfPlot().ShownValues();
    return {window->Label7->text().toLongLong(), window->Label6->text().toLongLong(),
            std::vector<int32_t>(values.begin() + 1, values.begin() + programState.anzahl + 1)};
  }

  // Runs `actions` one after the other inside the run's waits, each two frames after the one
  // before, so that the figures of the one before are on the screen; then lets the run end at
  // full tempo.
  void Script(std::vector<std::function<void()>> actions) {
    duringWait = [this, actions = std::move(actions), next = size_t{0},
                  sinceAction = 0](int64_t) mutable {
      if (++sinceAction < 3) return;
      sinceAction = 0;
      if (next < actions.size()) {
        actions[next++]();
      } else if (Tempo() != kFullTempo) {
        window->TrackBar1->setValue(kFullTempo);
      }
    };
  }
};

TEST_F(StepBack, TheMenuItemIsZurueckOnF8) {
  EXPECT_EQ(window->M5->text(), QStringLiteral("Zurück"));
  EXPECT_EQ(window->M5->shortcut(), QKeySequence(Qt::Key_F8));
  EXPECT_TRUE(window->M5->autoRepeat());
}

// Six steps forward, three back (a press and two repeats of a held key), one forward again, then
// back past the first: each shows exactly what the screen showed at that step before.
TEST_F(StepBack, GoesBackThroughTheStepsShownAndForwardAgain) {
  ChooseAlgorithm(QStringLiteral("Select-Sort"));
  Prepare(7, kEntgegengesetzt);
  const Figures expected = HeadlessRun(kSelectSort);
  Prepare(7, kEntgegengesetzt);
  window->LB1->setFocus();

  std::vector<Shown> forward;
  std::vector<Shown> seen;
  auto record = [&](std::vector<Shown>& into) { return [&] { into.push_back(Now()); }; };
  std::vector<std::function<void()>> actions;
  for (int step = 0; step < 6; ++step) {
    actions.push_back([] { Key(Qt::Key_F7); });
    actions.push_back(record(forward));
  }
  actions.push_back([] { Key(Qt::Key_F8); });
  actions.push_back(record(seen));
  actions.push_back([] { RepeatedKey(Qt::Key_F8); });
  actions.push_back(record(seen));
  actions.push_back([] { RepeatedKey(Qt::Key_F8); });
  actions.push_back(record(seen));
  actions.push_back([] { Key(Qt::Key_F7); });
  actions.push_back(record(seen));
  for (int step = 0; step < 8; ++step)
    actions.push_back([] { Key(Qt::Key_F8); });
  actions.push_back(record(seen));
  Script(actions);
  // The run's first step comes with the press that starts it.
  Key(Qt::Key_F7);

  ASSERT_EQ(forward.size(), 6u);
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0], forward[4]) << "one back";
  EXPECT_EQ(seen[1], forward[3]) << "two back";
  EXPECT_EQ(seen[2], forward[2]) << "three back";
  EXPECT_EQ(seen[3], forward[3]) << "one forward again";
  // The run's first step was shown before the six: it stays.
  EXPECT_LT(seen[4].vergleiche + seen[4].tauschungen,
            forward[0].vergleiche + forward[0].tauschungen);
  EXPECT_EQ(seen[4].vergleiche + seen[4].tauschungen, 1) << "at the first step";
  // The run itself went on as any run.
  EXPECT_EQ(window->Label7->text().toLongLong(), expected.vergleiche);
  EXPECT_EQ(window->Label6->text().toLongLong(), expected.tauschungen);
  EXPECT_EQ(Values(), expected.values);
  EXPECT_EQ(window->ActiveRuns(), 0);
}

// At another tempo F8 first moves the slider to "Pause", as F7 does; after the run it does
// nothing.
TEST_F(StepBack, PausesARunAtATempoAndDoesNothingAfterTheRun) {
  ChooseAlgorithm(QStringLiteral("Insert-Sort"));
  Prepare(200, kUnsortiert);
  const Figures expected = HeadlessRun(kInsertSort);
  window->TrackBar1->setValue(5);
  int tempoAfterF8 = -1;
  Script({[] { Key(Qt::Key_F8); }, [&] { tempoAfterF8 = Tempo(); }});
  StartRun();
  EXPECT_EQ(tempoAfterF8, 0);
  EXPECT_EQ(window->Label7->text().toLongLong(), expected.vergleiche);
  EXPECT_EQ(window->Label6->text().toLongLong(), expected.tauschungen);

  const QString vergleiche = window->Label7->text();
  const int tempo = Tempo();
  Key(Qt::Key_F8);
  EXPECT_EQ(window->Label7->text(), vergleiche);
  EXPECT_EQ(Tempo(), tempo);
  EXPECT_EQ(Values(), expected.values);
}

}  // namespace
