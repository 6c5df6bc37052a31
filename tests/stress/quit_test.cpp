// SPDX-License-Identifier: GPL-3.0-or-later
// The program's end in every state of a run, at full tempo, in a paced playback and at "Pause":
// the window is built and shown as the program does it, the event loop runs, and the quit arrives
// as queued input. The event loop must end, only after every run has returned, with the value
// array still in place; the sanitizer build then checks at exit that nothing leaked.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/tfhaupt.h"
#include "data/run_state.h"
#include "data/value_set.h"
#include "dispatch_scheduler.h"
#include "driven_clock.h"
#include "generation_record.h"
#include "platform/widgets/label.h"
#include "platform/widgets/up_down.h"
#include "run/result_text.h"
#include "run/tempo.h"
#include "run_watch.h"
#include "support/numbers.h"
#include "support/program_state.h"
#include "support/value_lists.h"
#include "user_input.h"

namespace {

constexpr int kBubbleSort1Row = ListRow("Bubble-Sort 1");
constexpr int kBSortRow = ListRow("B-Sort");
constexpr int kOetSortRow = ListRow("Oet-Sort");
constexpr int kQuickSortRow = ListRow("Quick-Sort");
// Enough for many dispatches of every run here, yet a run that is never stopped ends soon.
constexpr RunWatch::Patience kRunBudget{20'000'000, 100'000};
// Tries of the quit before the test gives up on the window closing.
constexpr int kQuitTries = 200;

// kClose is QWidget::close(), as "Ende" and the taskbar's close command do it.
enum class Quit { kEscape, kEnde, kCloseButton, kClose };

struct State {
  const char* name;
  int row;
  int32_t count;
  int arrangement;
  // What is queued before the quit; the quit follows at the dispatch after `quitRound`.
  std::function<void(UserInput&, DispatchScheduler&)> prepare;
  int quitRound;
  // What the first quit finds: the runs inside their algorithm (-1: either), and stop.
  int activeRuns;
  bool stopSet;
  // The slider's position for the runs, and whether the first quit comes while a run's playback
  // waits for its tempo.
  int tempo = kFullTempo;
  bool inPlaybackWait = false;
};

constexpr int TempoPosition(int64_t rate) {
  int position = 0;
  while (kTempoRates[position] != rate)
    ++position;
  return position;
}

void StartRun(UserInput& input, DispatchScheduler&) {
  input.Perform({Command::kSortieren, 0, Delivery::kPosted});
}

const State kStates[] = {
    {"Idle", kBubbleSort1Row, 1000, 0, [](UserInput&, DispatchScheduler&) {}, 0, 0, true},
    {"Running", kBubbleSort1Row, 1000, 0, StartRun, 1, 1, false},
    // "Abbruch !" and the quit in one dispatch, deep inside a recursion that then unwinds.
    {"StoppingOetSort", kOetSortRow, 16000, 0,
     [](UserInput& input, DispatchScheduler& scheduler) {
       StartRun(input, scheduler);
       input.PerformAt(1, {Command::kSortieren});
     },
     1, 1, true},
    {"StoppingQuickSort", kQuickSortRow, 16000, kZweiteHaelfteVorsortiert,
     [](UserInput& input, DispatchScheduler& scheduler) {
       StartRun(input, scheduler);
       input.PerformAt(1, {Command::kSortieren});
     },
     1, 1, true},
    // The quit at the next dispatch after "Abbruch !": while B-Sort unwinds, or idle.
    {"AfterAbbruch", kBSortRow, 16000, kZweiteHaelfteVorsortiert,
     [](UserInput& input, DispatchScheduler& scheduler) {
       StartRun(input, scheduler);
       input.PerformAt(1, {Command::kSortieren});
     },
     2, -1, true},
    // A double click on "Abbruch !" starts a run nested in the stopped one; the quit reaches it.
    {"NestedRun", kOetSortRow, 16000, 0,
     [](UserInput& input, DispatchScheduler& scheduler) {
       StartRun(input, scheduler);
       input.PerformAt(1, {Command::kSortieren});
       input.PerformAt(1, {Command::kSortieren});
     },
     2, 2, false},
    // The quit among the waits of a run's playback, at a tempo and at "Pause".
    {"PacedPlayback", kBubbleSort1Row, 1000, 0, StartRun, 3, 1, false, TempoPosition(1000), true},
    {"Paused", kBubbleSort1Row, 1000, 0, StartRun, 3, 1, false, TempoPosition(0), true},
    // A double click on "Abbruch !" while paused: the nested run waits at "Pause" in its turn.
    {"NestedRunPaused", kBubbleSort1Row, 1000, 0,
     [](UserInput& input, DispatchScheduler& scheduler) {
       StartRun(input, scheduler);
       input.PerformAt(2, {Command::kSortieren});
       input.PerformAt(2, {Command::kSortieren});
     },
     5, 2, false, TempoPosition(0), true},
};

// Esc and "Ende" as the user gives them, the close button as the window system posts it.
Action QuitAction(Quit quit) {
  if (quit == Quit::kEscape) return {Command::kEscape, 0};
  if (quit == Quit::kEnde) return {Command::kEnde, 0};
  return {Command::kCloseButton, 0, Delivery::kPosted};
}

const char* QuitName(Quit quit) {
  constexpr const char* kNames[] = {"Escape", "Ende", "CloseButton", "Close"};
  return kNames[static_cast<int>(quit)];
}

void PrintTo(Quit quit, std::ostream* os) {
  *os << QuitName(quit);
}

// Gives the quit again every few dispatches until the window has closed: Esc and "Ende" during
// a run only stop it, and the next one quits.
class Quitter {
 public:
  Quitter(Tfhaupt& window, UserInput& input, DispatchScheduler& scheduler, const DrivenClock& clock,
          Quit quit)
      : window_(window), input_(input), scheduler_(scheduler), clock_(clock), quit_(quit) {}

  void At(int round) {
    scheduler_.At(round, [this] { Again(); });
  }
  int tries = 0;
  int runsAtFirstQuit = -1;
  bool stopAtFirstQuit = false;
  bool waitingAtFirstQuit = false;

 private:
  void Again() {
    if (!window_.isVisible()) return;
    if (tries == 0) {
      runsAtFirstQuit = window_.ActiveRuns();
      stopAtFirstQuit = programState.stop;
      waitingAtFirstQuit = clock_.Waiting();
    }
    if (++tries > kQuitTries) {
      QCoreApplication::exit(1);
      return;
    }
    if (quit_ == Quit::kClose) {
      window_.close();
    } else {
      input_.Perform(QuitAction(quit_));
    }
    // Input already queued behind the first quit still reaches the handlers; a click on
    // "Sortieren" among it starts a run, which the program's end then waits for.
    if (tries == 1) {
      for (const Command command :
           {Command::kZuruecksetzen, Command::kRepaintPlot, Command::kArrowUp, Command::kSortieren})
        input_.Perform({command, 0, Delivery::kPosted});
    }
    At(2);
  }

  Tfhaupt& window_;
  UserInput& input_;
  DispatchScheduler& scheduler_;
  const DrivenClock& clock_;
  Quit quit_;
};

class QuitInEveryState : public ::testing::TestWithParam<std::tuple<Quit, int>> {
 protected:
  void SetUp() override {
    ResetProgramState();
    QApplication::setQuitOnLastWindowClosed(true);
  }
};

void ChooseSettings(Tfhaupt& window, UserInput& input, const State& state) {
  input.Perform({Command::kAlgorithm, state.row});
  input.Perform({Command::kTempoDrag, state.tempo});
  window.UpDown1->SetPosition(state.count);
  input.Perform({Command::kArrangement, state.arrangement});
  input.Perform({Command::kZuruecksetzen});
}

TEST_P(QuitInEveryState, TheProgramEndsOnceEveryRunHasReturned) {
  const auto [quit, stateIndex] = GetParam();
  const State& state = kStates[stateIndex];
  int exitCode = -1;
  int quitTries = 0;
  std::vector<std::string> faults;
  {
    DispatchScheduler scheduler;
    DrivenClock clock(0);
    RunWatch watch(
        scheduler, [](int32_t, int32_t) { return kRunBudget; }, clock);
    Tfhaupt fhaupt;
    clock.Drive(fhaupt.RunHostOfPlot());
    UserInput input(scheduler, [&fhaupt] { return &fhaupt; });
    watch.Watch(fhaupt);
    fhaupt.show();
    fhaupt.activateWindow();
    QCoreApplication::processEvents();
    ChooseSettings(fhaupt, input, state);

    state.prepare(input, scheduler);
    Quitter quitter(fhaupt, input, scheduler, clock, quit);
    quitter.At(state.quitRound);
    exitCode = QApplication::exec();

    quitTries = quitter.tries;
    // The scenario reached the state it is named after.
    if (state.activeRuns >= 0) {
      EXPECT_EQ(quitter.runsAtFirstQuit, state.activeRuns);
    }
    EXPECT_EQ(quitter.stopAtFirstQuit, state.stopSet);
    EXPECT_EQ(quitter.waitingAtFirstQuit, state.inPlaybackWait);
    EXPECT_EQ(fhaupt.TrackBar1->value(), state.tempo);
    faults = watch.faults;
    EXPECT_FALSE(fhaupt.isVisible());
    EXPECT_EQ(fhaupt.ActiveRuns(), 0);
    EXPECT_TRUE(programState.stop);
    EXPECT_EQ(fhaupt.D1->text(), QStringLiteral("Sortieren"));
    ASSERT_EQ(feld.size(), static_cast<size_t>(kFeldLength)) << "released before the end";
    std::vector<int32_t> values = Values();
    std::vector<int32_t> generated = LastGeneration().values;
    std::sort(values.begin(), values.end());
    std::sort(generated.begin(), generated.end());
    EXPECT_EQ(values, generated);
    const std::string separator = QLocale().decimalPoint().toStdString();
    EXPECT_EQ(fhaupt.Label7->text().toStdString(), CountText(programState.vergleiche, separator));
    EXPECT_EQ(fhaupt.Label6->text().toStdString(), CountText(programState.tauschungen, separator));
    watch.Unwatch();
  }
  // As the program ends: the value array goes last.
  sfeld().swap(feld);
  EXPECT_EQ(exitCode, 0) << "the window did not close after " << quitTries << " quits";
  EXPECT_EQ(faults, std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(, QuitInEveryState,
                         ::testing::Combine(::testing::Values(Quit::kEscape, Quit::kEnde,
                                                              Quit::kCloseButton, Quit::kClose),
                                            ::testing::Range(0,
                                                             static_cast<int>(std::size(kStates)))),
                         [](const ::testing::TestParamInfo<std::tuple<Quit, int>>& info) {
                           return std::string(QuitName(std::get<0>(info.param))) + "While" +
                                  kStates[std::get<1>(info.param)].name;
                         });

}  // namespace
