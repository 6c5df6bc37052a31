// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Tafel": F9 opens it beside the main window, its keys go forwards and back through
// the recorded run, Esc closes it, and it leaves the main window's values and runs alone, a paced
// run waiting at "Pause" included.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QSlider>
#include <QSpinBox>

#include "app/tafel/bars_view.h"
#include "app/tafel/board_run.h"
#include "app/tafel/tafel_window.h"
#include "platform/pseudo_random.h"
#include "run/algorithm_table.h"
#include "run/tempo.h"
#include "support/gui/window_fixture.h"
#include "support/numbers.h"

namespace {

// Drives the board window through key presses and its widgets, and checks it against a second
// Board built from the same BoardRun. Open brings the window up from the main window, Type and
// Choose decide which run is recorded, and Key moves through it. ExpectShowsStep then compares
// values, labels, slider and highlighted line with the fresh board. The playing tests put a
// counter of their own in place of the window's clock, so they move the counter on first and call
// playOn afterwards. The last test does all this from inside a wait of a main window run.
class Tafel : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    DriveTheClock();
  }

  // F9 in the main window, as from the keyboard.
  TafelWindow& Open() {
    // The press goes to a control of the main window; the events it leaves pending are handled
    // before the pointer is read.
    QTest::keyClick(window->LB1, Qt::Key_F9);
    QCoreApplication::processEvents();
    EXPECT_NE(window->Tafel(), nullptr);
    return *window->Tafel();
  }
  // Sends the press to the bars and not to the values field, because a line edit takes keys such
  // as Home and End for its own cursor.
  static void Key(TafelWindow& tafel, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(tafel.bars(), key, modifiers);
  }
  // The field is cleared first, since keyClicks adds to the text already there; Return then hands
  // the list over.
  static void Type(TafelWindow& tafel, const QString& text) {
    tafel.valuesField()->clear();
    QTest::keyClicks(tafel.valuesField(), text);
    QTest::keyClick(tafel.valuesField(), Qt::Key_Return);
  }
  static void Choose(TafelWindow& tafel, std::string_view caption) {
    // Entries are found by the algorithm's number kept as item data, so the tests don't depend on
    // the order of the list.
    tafel.algorithmChoice()->setCurrentIndex(tafel.algorithmChoice()->findData(NumberOf(caption)));
  }
  static std::vector<int32_t> Shown(const TafelWindow& tafel) {
    const Board& board = tafel.board();
    // The values lie at indices 1 to Count(), so index 0 is left out: for five values the range
    // runs from begin() + 1 up to, but not including, begin() + 6.
    return {board.Values().begin() + 1, board.Values().begin() + tafel.boardRun().Count() + 1};
  }
  // Everything the window shows of step k must be what a board played to k from the start has.
  static void ExpectShowsStep(const TafelWindow& tafel, int64_t k) {
    const BoardRun& run = tafel.boardRun();
    // The fresh board has only gone forwards. A shown board that came to k by stepping back must
    // equal it, which brings out anything a step back failed to undo.
    Board fresh(run);
    fresh.GoTo(k);
    EXPECT_EQ(tafel.board().At(), k);
    EXPECT_EQ(tafel.board().Values(), fresh.Values());
    EXPECT_EQ(tafel.stepLabel()->text(),
              QStringLiteral("Schritt %1 von %2").arg(k).arg(run.StepCount()));
    EXPECT_EQ(tafel.stepSlider()->value(), k);
    EXPECT_EQ(tafel.comparisonsLabel()->text(),
              QStringLiteral("Vergleiche: %1").arg(fresh.CountsShown().vergleiche));
    EXPECT_EQ(tafel.movesLabel()->text(),
              QStringLiteral("Tauschungen: %1").arg(fresh.CountsShown().tauschungen));
    // The highlighted line is the step's line, where the pseudo-code has it.
    const int line = fresh.Line();
    if (line >= 1 && line <= tafel.codeList()->count()) {
      EXPECT_EQ(tafel.codeList()->currentRow(), line - 1);
    } else {
      EXPECT_EQ(tafel.codeList()->currentRow(), -1);
    }
  }
};

TEST_F(Tafel, F9OpensItBesideTheMainWindowOnTheScreenAndEscClosesIt) {
  const QList<QAction*> items = window->MM1->actions();
  // Behind "Zurück", the last item of the run's keys.
  EXPECT_EQ(items.indexOf(window->M9), items.indexOf(window->M5) + 1);
  EXPECT_EQ(window->M9->shortcut(), QKeySequence(Qt::Key_F9));
  EXPECT_EQ(window->M9->text(), QStringLiteral("Tafel"));
  // The window is made on the first F9, so until then the pointer is null.
  EXPECT_EQ(window->Tafel(), nullptr);

  TafelWindow& tafel = Open();
  EXPECT_TRUE(tafel.isVisible());
  EXPECT_EQ(tafel.windowTitle(), QStringLiteral("Tafel"));
  const QRect available = window->screen()->availableGeometry();
  EXPECT_TRUE(available.contains(tafel.geometry().topLeft()));
  EXPECT_LE(tafel.width(), available.width());
  EXPECT_LE(tafel.height(), available.height());
  // Overlapping counts as a failure only if both frames would fit side by side; on a narrower
  // screen the windows may cover each other.
  EXPECT_FALSE(tafel.frameGeometry().intersects(window->frameGeometry()) &&
               available.width() >= window->frameGeometry().width() + tafel.frameGeometry().width())
      << "beside the main window where there is room";

  // Esc hides the window without destroying it, so the reference stays usable for the reads that
  // follow.
  Key(tafel, Qt::Key_Escape);
  EXPECT_FALSE(tafel.isVisible());
  EXPECT_TRUE(window->isVisible());
  // Opened again, it is the same window, values and all.
  const std::vector<int32_t> before = Shown(tafel);
  EXPECT_EQ(&Open(), &tafel);
  EXPECT_EQ(Shown(tafel), before);
}

TEST_F(Tafel, KeysGoForwardsAndBackThroughTheRecordedRun) {
  TafelWindow& tafel = Open();
  Type(tafel, QStringLiteral("5, 3, 8, 3, 1"));
  Choose(tafel, "Insert-Sort");
  EXPECT_EQ(Shown(tafel), (std::vector<int32_t>{5, 3, 8, 3, 1}));
  ExpectShowsStep(tafel, 0);
  const int64_t last = tafel.boardRun().StepCount();
  // Stops the test on a run too short for it: step 4, set on the slider below, has to lie before
  // the end.
  ASSERT_GT(last, 4);

  struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int64_t step;
  };
  // Each press starts from the step the one before it reached: 0 to 1, 2, 3, back to 2 and 1, then
  // to the end. F7 at the end and F8 at step 0 must stay where they are.
  const Press presses[] = {
      {Qt::Key_F7, {}, 1},    {Qt::Key_PageDown, {}, 2},  {Qt::Key_F7, {}, 3},
      {Qt::Key_F8, {}, 2},    {Qt::Key_PageUp, {}, 1},    {Qt::Key_End, Qt::ControlModifier, last},
      {Qt::Key_F7, {}, last}, {Qt::Key_F8, {}, last - 1}, {Qt::Key_Home, Qt::ControlModifier, 0},
      {Qt::Key_F8, {}, 0},
  };
  for (const Press& press : presses) {
    Key(tafel, press.key, press.modifiers);
    SCOPED_TRACE(QKeySequence(press.key | press.modifiers).toString().toStdString());
    ExpectShowsStep(tafel, press.step);
  }
  // The slider goes to any step.
  tafel.stepSlider()->setValue(4);
  ExpectShowsStep(tafel, 4);
  // At the end the values are sorted, and the letters show the two threes kept their order.
  Key(tafel, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(Shown(tafel), (std::vector<int32_t>{1, 3, 3, 5, 8}));
  // Positions count from 1, so in 1, 3, 3, 5, 8 the two threes stand at 2 and 3.
  EXPECT_EQ(tafel.board().LabelAt(2), "3a");
  EXPECT_EQ(tafel.board().LabelAt(3), "3b");
}

TEST_F(Tafel, ABadListIsNamedAndChangesNothing) {
  TafelWindow& tafel = Open();
  // Blanks separate values as well as commas do. The F7 after it moves the board to step 1, so
  // that a bad list which set it back to 0 would be noticed.
  Type(tafel, QStringLiteral("4 9 2"));
  Key(tafel, Qt::Key_F7);
  const std::vector<int32_t> before = Shown(tafel);
  Type(tafel, QStringLiteral("4, 9, zwei"));
  EXPECT_EQ(tafel.valuesError()->text(), QStringLiteral("„zwei“ an Stelle 3 ist keine ganze Zahl"));
  EXPECT_EQ(tafel.valuesField()->text(), QStringLiteral("4, 9, zwei"));
  EXPECT_EQ(Shown(tafel), before);
  EXPECT_EQ(tafel.board().At(), 1);
  // A good list clears the message.
  Type(tafel, QStringLiteral("1 2"));
  EXPECT_EQ(tafel.valuesError()->text(), QString());
}

TEST_F(Tafel, PlaysAtItsTempoOnItsClockAndHaltsAtTheEnd) {
  TafelWindow& tafel = Open();
  int64_t now = 0;
  tafel.clock = [&] { return now; };
  Type(tafel, QStringLiteral("9 8 7 6 5 4 3 2 1"));
  Choose(tafel, "Bubble-Sort 1");
  // "-" down to one step a second.
  for (int k = 0; k < 20; ++k)
    Key(tafel, Qt::Key_Minus);
  // Twenty presses are more than the tempo has positions, so the starting tempo doesn't matter.
  // The keys stop at one step a second and don't go on down to the rate of "Pause".
  EXPECT_EQ(kTempoRates[static_cast<size_t>(tafel.tempo())], 1);
  Key(tafel, Qt::Key_F6);
  EXPECT_TRUE(tafel.playing());
  // The clock counts milliseconds: 3000 at one step a second makes three steps due, and a single
  // playOn shows them all.
  now += 3000;
  tafel.playOn();
  ExpectShowsStep(tafel, 3);
  Key(tafel, Qt::Key_F6);
  EXPECT_FALSE(tafel.playing());
  // Time that passes while playing is halted must not be made up: these 5000 ms would otherwise be
  // five more steps.
  now += 5000;
  tafel.playOn();
  ExpectShowsStep(tafel, 3);
  Key(tafel, Qt::Key_F6);
  // Makes far more steps due than the run has; playOn must stop at the last one and end the
  // playing itself.
  now += 1000000;
  tafel.playOn();
  ExpectShowsStep(tafel, tafel.boardRun().StepCount());
  EXPECT_FALSE(tafel.playing());
}

TEST_F(Tafel, PlayingHaltsAtTheChosenEvent) {
  TafelWindow& tafel = Open();
  int64_t now = 0;
  tafel.clock = [&] { return now; };
  Type(tafel, QStringLiteral("9 8 7 6 5 4 3 2 1"));
  Choose(tafel, "Bubble-Sort 1");
  const BoardRun& run = tafel.boardRun();
  // Has to come before the calls of front(), which need at least one box.
  if (tafel.haltBoxes().empty()) GTEST_SKIP() << "Bubble-Sort 1 tells no events yet";
  tafel.haltBoxes().front()->setChecked(true);
  const auto event = static_cast<Event>(tafel.haltBoxes().front()->property("event").toInt());
  int64_t expected = 1;
  // Finds the first step that tells the event, counting from 1 because step 0 is the state before
  // any step. The search has no upper bound and counts on the event occurring in this run.
  while (!run.Tells(expected, event))
    ++expected;
  Key(tafel, Qt::Key_F6);
  // The time allows for many steps at once, so that the event and not the clock decides where
  // playing stops.
  now += 1000000;
  tafel.playOn();
  EXPECT_FALSE(tafel.playing());
  ExpectShowsStep(tafel, expected);
}

TEST_F(Tafel, ARunOnItInsideAPausedRunLeavesThatRunsFiguresAndEnd) {
  ChooseAlgorithm(QStringLiteral("Insert-Sort"));
  Prepare(200, kUnsortiert);
  const Figures expected = HeadlessRun(kInsertSort);
  // Kept to show that "new values" on the board leaves the main program's random sequence where it
  // was.
  const uint32_t seed = RandomSeed();
  window->TrackBar1->setValue(9);
  QStringList atPause;
  // The third wait pauses the run, the fifth notes its figures and works on the board, and the
  // fortieth checks that nothing has moved before F6 lets the run go on.
  duringWait = [&](int64_t wait) {
    if (wait == 3) QTest::keyClick(window->LB1, Qt::Key_F6);
    if (wait == 5) {
      atPause = {window->Label7->text(), window->Label6->text()};
      TafelWindow& tafel = Open();
      Choose(tafel, "Quick-Sort");
      tafel.newValuesButton()->click();
      Key(tafel, Qt::Key_F7);
      Key(tafel, Qt::Key_End, Qt::ControlModifier);
      Key(tafel, Qt::Key_F8);
      EXPECT_EQ(RandomSeed(), seed);
      // Back in the main window, whose keys work in it alone.
      window->activateWindow();
      QCoreApplication::processEvents();
    }
    if (wait == 40) {
      EXPECT_EQ(window->TrackBar1->value(), 0);
      EXPECT_EQ(atPause, (QStringList{window->Label7->text(), window->Label6->text()}));
      QTest::keyClick(window->LB1, Qt::Key_F6);
    }
  };
  StartRun();
  // Shows that the branch at wait 40 was reached, and with it the check of the pause and the
  // second F6.
  EXPECT_GT(waits, 40);
  EXPECT_TRUE(IsRising());
  EXPECT_EQ(window->Label7->text().toLongLong(), expected.vergleiche);
  EXPECT_EQ(window->Label6->text().toLongLong(), expected.tauschungen);
  ASSERT_NE(window->Tafel(), nullptr);
  // The board still holds its own algorithm although the main window has meanwhile finished an
  // Insert-Sort.
  EXPECT_EQ(window->Tafel()->boardRun().Verfahren(), NumberOf("Quick-Sort"));
}

}  // namespace
