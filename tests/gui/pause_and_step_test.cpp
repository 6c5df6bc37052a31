// SPDX-License-Identifier: GPL-3.0-or-later
// "Pause" (F6), "Schritt" (F7) and the tempo keys "+" and "-". The run host's clock and wait are
// the test's: a wait moves the clock on by the time asked for and handles the pending events, so
// the tests drive the time, press keys inside a run's waits, and never sleep.

#include <QAction>
#include <QMenuBar>
#include <QSlider>
#include <optional>
#include <string>
#include <vector>

#include "app/window_run_host.h"
#include "run/tempo.h"
#include "support/gui/window_fixture.h"
#include "support/numbers.h"

namespace {

class PauseAndStep : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    DriveTheClock();
  }

  // A fresh window whose runs the test's clock drives.
  void Restart() {
    Start();
    DriveTheClock();
  }

  int Tempo() const { return window->TrackBar1->value(); }
  void SetTempo(int position) { window->TrackBar1->setValue(position); }
  // A key press and its release at the control with the focus, as from the keyboard.
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  // A further press of a key held down: the keyboard's auto-repeat.
  static void RepeatedKey(Qt::Key key) {
    QTest::simulateEvent(QApplication::focusWidget(), true, key, {}, QString(), true);
  }
  int64_t Vergleiche() const { return window->Label7->text().toLongLong(); }
  int64_t Tauschungen() const { return window->Label6->text().toLongLong(); }
  bool Running() const { return window->ActiveRuns() > 0 && !programState.stop; }
};

TEST_F(PauseAndStep, MenuItemsFollowMessreiheWithTheirKeys) {
  const QList<QAction*> items = window->MM1->actions();
  // Ende, Messreihe, Pause, Schritt, Zurück, Tafel, then the plot's "Große Darstellung" and
  // "Legende".
  ASSERT_EQ(items.size(), 8);
  EXPECT_EQ(items[1], window->M2);
  EXPECT_EQ(items[2], window->M3);
  EXPECT_EQ(items[3], window->M4);
  EXPECT_EQ(items[4], window->M5);
  EXPECT_EQ(items[5], window->M9);
  EXPECT_EQ(window->M3->text(), QStringLiteral("Pause"));
  EXPECT_EQ(window->M3->shortcut(), QKeySequence(Qt::Key_F6));
  EXPECT_EQ(window->M4->text(), QStringLiteral("Schritt"));
  EXPECT_EQ(window->M4->shortcut(), QKeySequence(Qt::Key_F7));
}

// F6 goes to "Pause" and back to the last other position, however the slider got to either.
TEST_F(PauseAndStep, F6PausesAndResumesAtTheLastTempo) {
  struct Case {
    const char* name;
    std::function<void()> before;
    int resumed;
  };
  const Case cases[] = {
      {"from unbegrenzt", [] {}, kFullTempo},
      {"from 30 /s", [this] { SetTempo(4); }, 4},
      {"Home on the slider first",
       [this] {
         SetTempo(6);
         window->TrackBar1->setFocus();
         Key(Qt::Key_Home);
       },
       6},
      {"at Pause from the start", [this] { SetTempo(0); }, kFullTempo},
  };
  for (const Case& c : cases) {
    Restart();
    c.before();
    if (Tempo() != 0) {
      Key(Qt::Key_F6);
      EXPECT_EQ(Tempo(), 0) << c.name;
      EXPECT_EQ(window->Label10->text(), QStringLiteral("Pause")) << c.name;
    }
    EXPECT_EQ(window->M3->text(), QStringLiteral("Weiter")) << c.name;
    Key(Qt::Key_F6);
    EXPECT_EQ(Tempo(), c.resumed) << c.name;
    EXPECT_EQ(window->Label10->text().toStdString(), TempoText(c.resumed)) << c.name;
    EXPECT_EQ(window->M3->text(), QStringLiteral("Pause")) << c.name;
    EXPECT_TRUE(programState.stop) << c.name << ": no run started";
  }
}

TEST_F(PauseAndStep, HeldF6TogglesOnce) {
  SetTempo(5);
  window->LB1->setFocus();
  Key(Qt::Key_F6);
  for (int repeat = 0; repeat < 3; ++repeat)
    RepeatedKey(Qt::Key_F6);
  EXPECT_EQ(Tempo(), 0);
  EXPECT_EQ(window->M3->text(), QStringLiteral("Weiter"));
}

// A run paused and resumed with F6 goes on as if nothing happened.
TEST_F(PauseAndStep, F6DuringARunHoldsItAndLetsItGoOn) {
  ChooseAlgorithm(QStringLiteral("Insert-Sort"));
  Prepare(200, kUnsortiert);
  const Figures expected = HeadlessRun(kInsertSort);
  SetTempo(9);
  QStringList atPause;
  duringWait = [&](int64_t wait) {
    if (wait == 3) Key(Qt::Key_F6);
    if (wait == 5) atPause = {window->Label7->text(), window->Label6->text()};
    if (wait == 40) {
      EXPECT_EQ(Tempo(), 0);
      EXPECT_EQ(atPause, (QStringList{window->Label7->text(), window->Label6->text()}));
      EXPECT_TRUE(Running());
      Key(Qt::Key_F6);
    }
  };
  StartRun();
  EXPECT_GT(waits, 40);
  EXPECT_EQ(Tempo(), 9);
  EXPECT_TRUE(IsRising());
  EXPECT_EQ(Vergleiche(), expected.vergleiche);
  EXPECT_EQ(Tauschungen(), expected.tauschungen);
}

// Each F7 shows one step: one element operation, whose moves the figures go up by (1 for a
// placement, 2 for an exchange) with the comparisons made before it, or, where comparisons are
// steps of their own, one comparison. The last step ends the run with the totals and the picture
// of a run at full tempo. A held F7 steps on with every repeat.
TEST_F(PauseAndStep, EveryF7IsOneStepAndTheLastEndsTheRun) {
  struct Case {
    const char* name;
    const char* algorithm;
    int32_t number;
    int64_t movesPerStep;
    // Where the run starts: with F7 while idle, or with "Sortieren" at this tempo.
    std::optional<int> startedAt;
  };
  const Case cases[] = {
      {"Insert-Sort started with F7", "Insert-Sort", kInsertSort, 1, std::nullopt},
      {"Select-Sort started with F7", "Select-Sort", kSelectSort, 2, std::nullopt},
      {"Insert-Sort at 3 /s", "Insert-Sort", kInsertSort, 1, 2},
      {"Select-Sort at unbegrenzt", "Select-Sort", kSelectSort, 2, kFullTempo},
  };
  for (const Case& c : cases) {
    Restart();
    ChooseAlgorithm(QString::fromUtf8(c.algorithm));
    Prepare(7, kEntgegengesetzt);
    const Figures expected = HeadlessRun(c.number);
    StartRun();
    const Raster fullTempoPlot = window->PB5->Surface();
    Prepare(7, kEntgegengesetzt);
    // A run started with F7 shows nothing before its first step; one started otherwise is
    // measured from the first step F7 shows.
    std::optional<int64_t> moves;
    int64_t vergleiche = 0;
    if (!c.startedAt) moves = 0;
    int64_t presses = 0;
    int64_t comparisonSteps = 0;
    int64_t sincePress = 0;
    auto press = [&] {
      ++presses;
      sincePress = 0;
      if (presses % 2 == 0) {
        RepeatedKey(Qt::Key_F7);
      } else {
        Key(Qt::Key_F7);
      }
    };
    auto checkStep = [&](const char* when) {
      if (moves) {
        const int64_t moved = Tauschungen() - *moves;
        const int64_t compared = Vergleiche() - vergleiche;
        const bool operation = moved == c.movesPerStep && compared >= 0;
        const bool comparison = moved == 0 && compared == 1;
        EXPECT_TRUE(operation || comparison) << c.name << ", press " << presses << when
                                             << ": moved " << moved << ", compared " << compared;
        if (comparison) ++comparisonSteps;
      }
      moves = Tauschungen();
      vergleiche = Vergleiche();
    };
    // Two frames after each press its figures are shown: check them and press again.
    duringWait = [&](int64_t) {
      if (presses == 0 || ++sincePress < 3) return;
      EXPECT_EQ(Tempo(), 0) << c.name;
      checkStep("");
      if (presses > 500) {
        ADD_FAILURE() << c.name << ": the run does not end";
        Click(window->D1);
        return;
      }
      press();
    };
    window->LB1->setFocus();
    if (c.startedAt) {
      SetTempo(*c.startedAt);
      Later(press);
      StartRun();
    } else {
      press();
    }
    checkStep(", the last");
    EXPECT_EQ(Vergleiche(), expected.vergleiche) << c.name;
    EXPECT_EQ(Tauschungen(), expected.tauschungen) << c.name;
    if (!c.startedAt) {
      EXPECT_EQ(presses, expected.tauschungen / c.movesPerStep + comparisonSteps)
          << c.name << ": a step a press";
    }
    EXPECT_EQ(Values(), expected.values) << c.name;
    EXPECT_EQ(window->ActiveRuns(), 0) << c.name;
    EXPECT_EQ(window->D1->text(), QStringLiteral("Sortieren")) << c.name;
    EXPECT_EQ(Tempo(), 0) << c.name;
    EXPECT_EQ(window->M3->text(), QStringLiteral("Weiter")) << c.name;
    EXPECT_TRUE(window->PB5->Surface() == fullTempoPlot) << c.name << ": as at full tempo";
  }
}

// F7 while a run stops starts the next one, nested in it, as "Sortieren" would: also when it
// comes before the stopped run's playback has noticed the stop.
TEST_F(PauseAndStep, F7WhileARunStopsStartsTheNextAtItsFirstStep) {
  struct Case {
    const char* name;
    std::function<void()> escThenF7;
  };
  const Case cases[] = {
      {"in the same dispatch",
       [] {
         Key(Qt::Key_Escape);
         Key(Qt::Key_F7);
       }},
      {"at the next dispatch",
       [this] {
         Later([] { Key(Qt::Key_F7); });
         Key(Qt::Key_Escape);
       }},
  };
  for (const Case& c : cases) {
    Restart();
    ChooseAlgorithm(QStringLiteral("Insert-Sort"));
    Prepare(200, kEntgegengesetzt);
    SetTempo(0);
    int deepest = 0;
    int64_t nestedMoves = -1;
    duringWait = [&](int64_t wait) {
      deepest = std::max(deepest, window->ActiveRuns());
      if (wait == 2) c.escThenF7();
      if (window->ActiveRuns() == 2 && nestedMoves < 0) {
        nestedMoves = Tauschungen();
        Click(window->D1);
      }
    };
    waits = 0;
    window->LB1->setFocus();
    StartRun();
    EXPECT_EQ(deepest, 2) << c.name;
    EXPECT_EQ(nestedMoves, 1) << c.name << ": the nested run shows its first step";
    EXPECT_EQ(window->ActiveRuns(), 0) << c.name;
    EXPECT_EQ(window->D1->text(), QStringLiteral("Sortieren")) << c.name;
  }
}

// "+" and "-", also from the keypad and "+" with Shift, move the slider one position wherever
// the focus is, and no further than its ends.
TEST_F(PauseAndStep, PlusAndMinusMoveTheSliderFromAnyControl) {
  struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int from;
    int to;
  };
  const Key keys[] = {
      {"+", Qt::Key_Plus, Qt::NoModifier, 7, 8},
      {"Shift +", Qt::Key_Plus, Qt::ShiftModifier, 0, 1},
      {"keypad +", Qt::Key_Plus, Qt::KeypadModifier, 13, 14},
      {"+ at unbegrenzt", Qt::Key_Plus, Qt::NoModifier, 14, 14},
      {"-", Qt::Key_Minus, Qt::NoModifier, 7, 6},
      {"keypad -", Qt::Key_Minus, Qt::KeypadModifier, 1, 0},
      {"- at Pause", Qt::Key_Minus, Qt::NoModifier, 0, 0},
  };
  const std::vector<std::pair<const char*, QWidget*>> controls = {
      {"list", window->LB1},
      {"slider", window->TrackBar1},
      {"count field", window->Edit1},
      {"Zuruecksetzen", window->D2},
      {"arrangement", window->RadioGroup1->Item(kUnsortiert)},
  };
  const std::vector<int32_t> values = Values();
  for (const auto& [control, widget] : controls) {
    for (const Key& k : keys) {
      SetTempo(k.from);
      widget->setFocus();
      QTest::keyClick(widget, k.key, k.modifiers);
      EXPECT_EQ(Tempo(), k.to) << control << ", " << k.name;
      EXPECT_EQ(window->Label10->text().toStdString(), TempoText(k.to))
          << control << ", " << k.name;
    }
  }
  EXPECT_EQ(window->Edit1->text(), QStringLiteral("1000")) << "the count takes no text";
  EXPECT_EQ(Values(), values) << "no command";
}

// While a run is stepped, F6, F7, "+" and "-" stop nothing, and every command stops it at once.
TEST_F(PauseAndStep, EveryCommandStillStopsASteppedRun) {
  ChooseAlgorithm(QStringLiteral("Insert-Sort"));
  for (const Command& c : StoppingCommands()) {
    Prepare(1000, kUnsortiert);
    SetTempo(kFullTempo);
    const std::vector<int32_t> before = Values();
    duringWait = [&](int64_t wait) {
      if (wait <= 20) {
        Key(wait % 2 == 0 ? Qt::Key_F7 : Qt::Key_Plus);
        Key(Qt::Key_Minus);
        Key(Qt::Key_F6);
        Key(Qt::Key_F6);
        EXPECT_TRUE(Running()) << c.name << ", wait " << wait;
      }
      if (wait == 30) c.give();
    };
    waits = 0;
    window->LB1->setFocus();
    Key(Qt::Key_F7);
    EXPECT_EQ(waits, 30) << c.name << ": the stop ends the stepping at once";
    EXPECT_TRUE(window->isVisible()) << c.name;
    EXPECT_TRUE(programState.stop) << c.name;
    EXPECT_EQ(window->ActiveRuns(), 0) << c.name;
    EXPECT_EQ(window->D1->text(), QStringLiteral("Sortieren")) << c.name;
    EXPECT_TRUE(std::is_permutation(before.begin(), before.end(), Values().begin())) << c.name;
    EXPECT_FALSE(IsRising()) << c.name;
    EXPECT_TRUE(window->PB5->Surface() == ExpectedPlot()) << c.name;
  }
}

}  // namespace
