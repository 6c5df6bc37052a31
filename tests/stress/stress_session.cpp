// SPDX-License-Identifier: GPL-3.0-or-later
#include "stress_session.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "app/messreihe/messreihe_window.h"
#include "app/messreihe/series_runner.h"
#include "app/tfhaupt.h"
#include "app/window_run_host.h"
#include "data/run_state.h"
#include "data/value_set.h"
#include "generation_record.h"
#include "platform/canvas.h"
#include "platform/pseudo_random.h"
#include "platform/raster.h"
#include "platform/tick_count.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/paint_box.h"
#include "platform/widgets/up_down.h"
#include "plot/full_repaint.h"
#include "plot/plot_tables.h"
#include "run/player.h"
#include "run/result_text.h"
#include "run/tempo.h"
#include "support/numbers.h"
#include "support/program_state.h"
#include "support/repainted_plot.h"
#include "support/value_lists.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Work a run may do before its guard clicks "Abbruch !": comparisons plus moves.
constexpr int64_t kLargestBudget = kSanitized ? 1'000'000 : 4'000'000;
constexpr int64_t kUnbounded = INT64_MAX;
// Waits of a paced run's playback before its guard clicks "Abbruch !". A wait dispatches events
// and shows a frame, some tens of microseconds.
constexpr int64_t kMostWaits = kSanitized ? 1000 : 2000;

constexpr int kAlgorithmRows = static_cast<int>(kAlgorithms.size());
constexpr int kArrangements = 8;
constexpr int kOetRow = ListRow("Oet-Sort");
constexpr int kQuickRow = ListRow("Quick-Sort");
constexpr int kBSortRow = ListRow("B-Sort");

// Whether a whole run is cheap enough to let it finish: the sorts of order n log n always, the
// quadratic ones only on small counts, Stooge-Sort only on the smallest.
bool FinishesQuickly(int32_t verfahren, int32_t count) {
  switch (verfahren) {
    case kQuickSort:
    case kHeapSort:
    case kHeapSortBottomUp:
    case kShellSort:
    case kCombSort:
    case kBitonicSort:
      return true;
    case kStoogeSort:
      return count <= (kSanitized ? 200 : 400);
    default:
      return count <= (kSanitized ? 1000 : 2000);
  }
}

constexpr Command kAnyCommand[] = {
    Command::kSortieren,     Command::kZuruecksetzen, Command::kAlgorithm, Command::kArrangement,
    Command::kArrowUp,       Command::kArrowDown,     Command::kKeyUp,     Command::kKeyDown,
    Command::kMaximise,      Command::kRestore,       Command::kResize,    Command::kRepaintPlot,
    Command::kTempoDrag,     Command::kTempoClick,    Command::kTempoKey,  Command::kSeries,
    Command::kTempoShortcut, Command::kEscape,        Command::kEnde,      Command::kCloseButton,
};
// The last three quit when no run is active.
constexpr int kCommandsThatKeepTheWindow = static_cast<int>(std::size(kAnyCommand)) - 3;
constexpr int kTempoKeyHome = 4;
constexpr int kTempoKeyEnd = 5;

// How far a playback may fall behind the time its steps take at its rate: a frame, the rounding
// to whole milliseconds, and the clock's readings.
constexpr uint32_t kPlaybackLagMs = 100;

std::vector<int32_t> SortedValues() {
  std::vector<int32_t> values = Values();
  std::sort(values.begin(), values.end());
  return values;
}

Raster ExpectedPlot(const PaintBox& plot) {
  return RepaintedPlot(plot.width(), plot.height());
}

int64_t DifferingPixels(const Raster& shown, const Raster& expected) {
  if (shown.Width() != expected.Width() || shown.Height() != expected.Height())
    return int64_t{shown.Width()} * shown.Height();
  int64_t differing = 0;
  for (int32_t y = 0; y < shown.Height(); ++y) {
    for (int32_t x = 0; x < shown.Width(); ++x)
      differing += shown.Pixel(x, y) != expected.Pixel(x, y) ? 1 : 0;
  }
  return differing;
}

std::string Text(const QString& text) {
  return '"' + text.toStdString() + '"';
}

}  // namespace

StressSession::StressSession(uint64_t seed)
    : rng_(seed),
      // Anywhere on the tick counter's circle, so that some sessions time runs across its wrap.
      clock_(static_cast<uint32_t>(rng_())),
      input_(scheduler_, [this] { return window_.get(); }),
      watch_(
          scheduler_, [this](int32_t verfahren, int32_t count) { return Budget(verfahren, count); },
          clock_) {
  QApplication::setQuitOnLastWindowClosed(false);
  clock_.onWait = [this] { NoteWait(); };
  generationsBefore_ = LastGeneration().generations;
  OpenWindow();
}

StressSession::~StressSession() {
  scheduler_.Drain();
  CloseWindow();
}

void StressSession::OpenWindow() {
  // Each window is a fresh start of the program.
  ResetProgramState();
  window_ = std::make_unique<Tfhaupt>();
  clock_.Drive(window_->RunHostOfPlot());
  tempo_ = window_->TrackBar1->value();
  QObject::connect(window_->TrackBar1, &QSlider::valueChanged,
                   [this](int position) { NoteTempoChange(position); });
  watch_.Watch(*window_);
  window_->show();
  window_->activateWindow();
  QCoreApplication::processEvents();
  // Values from the session's seed rather than the clock. A seed gives the same input again;
  // where it lands in a run still depends on the timing of the yield points.
  SetRandomSeed(static_cast<uint32_t>(rng_()));
  QTest::mouseClick(window_->D2, Qt::LeftButton);
}

void StressSession::CloseWindow() {
  watch_.Unwatch();
  window_.reset();
}

std::string StressSession::Step() {
  ++steps_;
  expectSorted_ = false;
  expectClosed_ = false;
  guardStopsBefore_ = watch_.guardStops;
  runsBefore_ = watch_.runs;
  closeRequestsBefore_ = watch_.closeRequests;
  waitsBefore_ = clock_.Waits();
  const uint64_t kind = Below(100);
  if (kind < 35) {
    RunWithInterference();
  } else if (kind < 68) {
    const Action action = RandomAction(false);
    lastStep_ = Describe(action);
    input_.Perform(action);
  } else if (kind < 70) {
    QuitDuringPlayback();
  } else if (kind < 80) {
    const int actions = 1 + static_cast<int>(Below(8));
    lastStep_ = "queued " + std::to_string(actions) + " actions";
    QueueInterference(actions, 30);
  } else if (kind < 92) {
    MoveCount(RandomCount());
  } else if (kind < 96) {
    ClickStorm();
  } else {
    QuitWhileIdle();
  }
  scheduler_.Drain();
  ++figures_.actions;
  return AfterStep();
}

void StressSession::RunWithInterference() {
  if (Chance(60)) {
    // Every algorithm in turn, so that a few dozen runs cover all of them.
    const int row =
        Chance(70) ? nextAlgorithmRow_++ % kAlgorithmRows : static_cast<int>(Below(kAlgorithmRows));
    input_.Perform({Command::kAlgorithm, row, Chance(50) ? Delivery::kNow : Delivery::kPosted});
  }
  if (Chance(25)) {
    input_.Perform({Command::kArrangement, static_cast<int>(Below(kArrangements))});
  }
  if (Chance(15)) MoveCount(RandomCount());
  ChooseTempo();
  // The choices take effect before the run starts; what should reach the run is queued below.
  scheduler_.Drain();
  const int interference = Chance(30) ? 0 : 1 + static_cast<int>(Below(8));
  QueueInterference(interference, 40);
  QueueTempoChanges(40);
  const Delivery start = Chance(70) ? Delivery::kNow : Delivery::kPosted;
  lastStep_ = "run with " + std::to_string(interference) + " queued actions, start " +
              (start == Delivery::kNow ? "now" : "posted");
  guardStopsBefore_ = watch_.guardStops;
  runsBefore_ = watch_.runs;
  input_.Perform({Command::kSortieren, 0, start});
  expectSorted_ = interference == 0;
}

void StressSession::QueueInterference(int actions, int lastRound) {
  for (int i = 0; i < actions; ++i) {
    const int round = static_cast<int>(Below(lastRound + 1));
    if (Chance(15)) {
      // Input that arrives while earlier input is being handled: queued from inside a yield
      // point.
      scheduler_.At(round, [this] {
        const int more = 1 + static_cast<int>(Below(3));
        for (int k = 0; k < more; ++k)
          input_.PerformAt(static_cast<int>(Below(10)), RandomAction(true));
      });
      continue;
    }
    input_.PerformAt(round, RandomAction(true));
  }
}

void StressSession::ClickStorm() {
  // Double clicks on D1 while a recursive sort runs deep: the first click of each pair stops the
  // innermost run, the second starts a run nested in its yield point.
  const int rows[] = {kOetRow, kQuickRow, kBSortRow};
  input_.Perform({Command::kAlgorithm, rows[Below(3)]});
  if (Chance(50)) input_.Perform({Command::kArrangement, kZweiteHaelfteVorsortiert});
  if (Chance(50)) MoveCount(Chance(50) ? 16000 : RandomCount());
  scheduler_.Drain();
  const int pairs = 1 + static_cast<int>(Below(12));
  const int gap = 1 + static_cast<int>(Below(3));
  for (int i = 0; i < pairs; ++i) {
    const Action click{Command::kSortieren, 0, Chance(50) ? Delivery::kNow : Delivery::kPosted};
    input_.PerformAt(i * gap, click);
    input_.PerformAt(i * gap, click);
  }
  lastStep_ = "double clicks on D1: " + std::to_string(pairs) + " pairs every " +
              std::to_string(gap) + " dispatches at " + std::to_string(programState.anzahl) +
              " values";
  input_.Perform({Command::kSortieren});
}

void StressSession::MoveCount(int32_t target) {
  const Command commands[] = {Command::kArrowUp, Command::kKeyUp, Command::kArrowDown,
                              Command::kKeyDown};
  const bool up = target > window_->UpDown1->Position();
  int steps = std::min(80, std::abs(target - window_->UpDown1->Position()) / 200);
  lastStep_ = "count towards " + std::to_string(target);
  while (steps-- > 0) {
    const Command command = commands[(up ? 0 : 2) + Below(2)];
    input_.Perform({command, 0, Chance(80) ? Delivery::kNow : Delivery::kPosted});
  }
}

void StressSession::QuitDuringPlayback() {
  // Slow enough that the run's first playback waits many times.
  const int tempo = static_cast<int>(Below(kFullTempo / 2 + 1));
  input_.Perform(TempoAction(tempo));
  scheduler_.Drain();
  const Command quits[] = {Command::kEscape, Command::kEnde, Command::kCloseButton};
  const Action quit{quits[Below(3)], static_cast<int>(Below(6)),
                    Chance(50) ? Delivery::kNow : Delivery::kPosted};
  input_.PerformAt(static_cast<int>(Below(20)), quit);
  lastStep_ = "quit during a playback at " + TempoText(tempo) + ": " + Describe(quit);
  input_.Perform({Command::kSortieren});
}

void StressSession::ChooseTempo() {
  const uint64_t choice = Below(100);
  if (choice < 50) {
    if (tempo_ != kFullTempo) input_.Perform(TempoAction(kFullTempo));
  } else if (choice < 85) {
    input_.Perform(TempoAction(RandomTempo()));
  }
}

void StressSession::QueueTempoChanges(int lastRound) {
  if (!Chance(40)) return;
  const int changes = 1 + static_cast<int>(Below(3));
  for (int i = 0; i < changes; ++i)
    input_.PerformAt(static_cast<int>(Below(lastRound + 1)), TempoAction(RandomTempo()));
}

Action StressSession::TempoAction(int position) {
  const Delivery delivery = Chance(50) ? Delivery::kNow : Delivery::kPosted;
  // The ends also by their keys.
  if (position == 0 && Chance(50)) return {Command::kTempoKey, kTempoKeyHome, delivery};
  if (position == kFullTempo && Chance(50)) return {Command::kTempoKey, kTempoKeyEnd, delivery};
  return {Command::kTempoDrag, DragArgument(position), delivery};
}

int StressSession::DragArgument(int position) {
  if (!Chance(30)) return position;
  return position + (kFullTempo + 1) * (1 + RandomTempo());
}

int StressSession::RandomTempo() {
  const uint64_t choice = Below(100);
  if (choice < 20) return 0;
  if (choice < 35) return kFullTempo;
  // Fast enough that a run of a few million steps ends within its guard's patience.
  if (choice < 70) return kFullTempo - 1 - static_cast<int>(Below(3));
  return 1 + static_cast<int>(Below(kFullTempo - 1));
}

void StressSession::NoteWait() {
  const int64_t run = watch_.runs;
  if (run != lastPacedRun_) {
    lastPacedRun_ = run;
    ++figures_.pacedRuns;
  }
  if (window_->RunHostOfPlot().Watching()->Rate() == 0 && run != lastPausedRun_) {
    lastPausedRun_ = run;
    ++figures_.pausedRuns;
  }
  // A stop ends the playback after the wait it came in, at every tempo.
  if (programState.stop && waitFault_.empty()) waitFault_ = "a playback waits although stop is set";
  if (waitFault_.empty()) waitFault_ = CheckPlaybackRate();
}

// A playback at a rate shows the run's steps at least that fast: it catches up with the run at
// the latest when all the run's steps so far have had their time, counted from its first wait
// at that rate. The run's counts stand still while it plays back; a change of them, of the rate
// or of the run starts another playback.
std::string StressSession::CheckPlaybackRate() {
  const Playback now{watch_.runs, programState.vergleiche + programState.tauschungen,
                     window_->RunHostOfPlot().Watching()->Rate(), clock_.Peek()};
  if (now.run != playback_.run || now.steps != playback_.steps || now.rate != playback_.rate) {
    playback_ = now;
    return {};
  }
  if (now.rate == 0) return {};
  const int64_t waited = TicksBetween(playback_.since, now.since);
  if (waited <= now.steps * 1000 / now.rate + kPlaybackLagMs) return {};
  return "a playback at " + std::to_string(now.rate) + " steps a second still waits after " +
         std::to_string(waited) + " ms behind a run of " + std::to_string(now.steps) + " steps";
}

void StressSession::NoteTempoChange(int position) {
  ++figures_.tempoChanges;
  // The playback goes on at the new rate from here.
  playback_.rate = -1;
  if (clock_.Waiting()) {
    ++figures_.tempoChangesInWaits;
    if (tempo_ == 0) ++figures_.pausesLeftInWaits;
  }
  tempo_ = position;
}

void StressSession::QuitWhileIdle() {
  const Command quits[] = {Command::kEscape, Command::kEnde, Command::kCloseButton};
  const Action action{quits[Below(3)], static_cast<int>(Below(5)),
                      Chance(50) ? Delivery::kNow : Delivery::kPosted};
  lastStep_ = "quit while idle: " + Describe(action);
  expectClosed_ = true;
  // Esc quits from the main window only: in the window "Messreihe" it closes that one. The user
  // who means to quit brings the main window to the front first.
  if (action.command == Command::kEscape && QApplication::activeWindow() != window_.get()) {
    window_->activateWindow();
    QCoreApplication::processEvents();
  }
  input_.Perform(action);
}

Action StressSession::RandomAction(bool duringRun) {
  // A quit among the input of a run is rare, or most runs would end the program.
  const bool quit = duringRun && Chance(5);
  const int first = quit ? kCommandsThatKeepTheWindow : 0;
  const int choices =
      quit ? static_cast<int>(std::size(kAnyCommand)) - first : kCommandsThatKeepTheWindow;
  const Command command = kAnyCommand[first + static_cast<int>(Below(choices))];
  int argument = static_cast<int>(Below(1000));
  if (command == Command::kTempoDrag) argument = DragArgument(RandomTempo());
  if (command == Command::kTempoClick) argument = RandomTempo();
  return {command, argument, Chance(50) ? Delivery::kNow : Delivery::kPosted};
}

int32_t StressSession::RandomCount() {
  if (Chance(25)) return 16000;
  if (Chance(25)) return 200;
  return 200 * (1 + static_cast<int32_t>(Below(80)));
}

RunWatch::Patience StressSession::Budget(int32_t verfahren, int32_t count) {
  if (verfahren >= 0 && verfahren < kAlgorithmRows) ++figures_.runsPerAlgorithm[verfahren];
  figures_.largestCount = std::max(figures_.largestCount, count);
  // However long the work may go on, a paced run's waits are bounded: at "Pause" it does none.
  if (FinishesQuickly(verfahren, count) && Chance(50)) return {kUnbounded, kMostWaits};
  return {1 + static_cast<int64_t>(Below(kLargestBudget)),
          1 + static_cast<int64_t>(Below(kMostWaits))};
}

std::string StressSession::AfterStep() {
  if (!watch_.faults.empty()) return watch_.faults.front();
  if (!waitFault_.empty()) return waitFault_;
  if (RanUndisturbed() && clock_.Waits() > waitsBefore_) ++figures_.finishedPacedRuns;
  const bool closeRequested = watch_.closeRequests > closeRequestsBefore_;
  if (window_->isVisible()) {
    if (expectClosed_) return "a quit while no run was active left the window open";
    if (closeRequested) return "a close request was not carried out once the runs had returned";
    return CheckIdle();
  }
  if (!closeRequested) return "the window closed without a close request";
  ++figures_.quits;
  const std::string fault = CheckIdle();
  if (!fault.empty()) return fault;
  CloseWindow();
  OpenWindow();
  return {};
}

// The series shares nothing with the window's runs: whatever they did, its window tells truly
// whether it runs, and its figures are those of whole runs.
std::string StressSession::CheckSeries() {
  MessreiheWindow* messreihe = window_->Messreihe();
  if (messreihe == nullptr) return {};
  const SeriesRunner& runner = messreihe->runner();
  if (runner.Running()) {
    ++figures_.checksDuringSeries;
    if (messreihe->measureButton()->text() != QStringLiteral("Abbrechen"))
      return "the button reads " + Text(messreihe->measureButton()->text()) +
             " while a series runs";
  } else if (messreihe->measureButton()->text() != QStringLiteral("Messen")) {
    return "the button reads " + Text(messreihe->measureButton()->text()) + " while no series runs";
  }
  if (runner.Done() > runner.Planned()) return "the series did more runs than it planned";
  for (const Algorithm& algorithm : kAlgorithms) {
    for (const int32_t count : kSeriesCounts) {
      const SeriesFigures* figures = messreihe->record().Find(algorithm.number, count);
      // A run that ended before it began would show nothing at all. Comparisons alone may be
      // none: on ascending values Shell-Sort counts none, as no comparison moves a value, but it
      // places every element once a gap.
      if (figures != nullptr && (figures->vergleiche < 0 || figures->tauschungen < 0 ||
                                 figures->vergleiche + figures->tauschungen == 0))
        return "the series shows no work for " + std::string(algorithm.caption);
    }
  }
  return {};
}

std::string StressSession::CheckIdle() {
  if (window_->ActiveRuns() != 0) return "a run is still active in the idle loop";
  if (!programState.stop) return "stop is clear in the idle loop";
  if (window_->D1->text() != QStringLiteral("Sortieren"))
    return "D1 reads " + Text(window_->D1->text()) + " in the idle loop";
  if (feld.size() != static_cast<size_t>(kFeldLength)) return "the value array was resized";
  const GenerationRecord& generated = LastGeneration();
  if (static_cast<size_t>(programState.anzahl) != generated.values.size())
    return "anzahl is " + std::to_string(programState.anzahl) + ", but the last generation made " +
           std::to_string(generated.values.size()) + " values";
  std::vector<int32_t> expected = generated.values;
  std::sort(expected.begin(), expected.end());
  if (SortedValues() != expected)
    return "positions 1..anzahl are not a permutation of the values generated last";
  if (RanUndisturbed() && !std::ranges::is_sorted(DataPositions()))
    return "a run that nobody stopped left the values unsorted";
  if (const std::string fault = CheckTempo(); !fault.empty()) return fault;
  if (const std::string fault = CheckSeries(); !fault.empty()) return fault;

  const std::string separator = QLocale().decimalPoint().toStdString();
  if (window_->Label7->text().toStdString() != CountText(programState.vergleiche, separator))
    return "Label7 shows " + Text(window_->Label7->text()) + " for " +
           std::to_string(programState.vergleiche) + " comparisons";
  if (window_->Label6->text().toStdString() != CountText(programState.tauschungen, separator))
    return "Label6 shows " + Text(window_->Label6->text()) + " for " +
           std::to_string(programState.tauschungen) + " moves";
  const QRegularExpression time(QStringLiteral("^[0-9]+(%1[0-9]{1,3})? s$")
                                    .arg(QRegularExpression::escape(QLocale().decimalPoint())));
  if (!time.match(window_->Label8->text()).hasMatch())
    return "Label8 shows " + Text(window_->Label8->text());

  if (steps_ % 16 == 0 && window_->isVisible()) {
    window_->PB5->update();
    QCoreApplication::processEvents();
    const int64_t wrong = DifferingPixels(window_->PB5->Surface(), ExpectedPlot(*window_->PB5));
    if (wrong != 0)
      return "a repaint of the plot differs from the value set in " + std::to_string(wrong) +
             " pixels";
  }
  return {};
}

// What the slider shows is the pace of the runs from now on, and no run's playback is left over.
std::string StressSession::CheckTempo() {
  const int position = window_->TrackBar1->value();
  if (window_->Label10->text().toStdString() != TempoText(position))
    return "Label10 shows " + Text(window_->Label10->text()) + " at slider position " +
           std::to_string(position);
  WindowRunHost& host = window_->RunHostOfPlot();
  if (host.Watching()->Rate() != kTempoRates[position])
    return "runs are paced at " + std::to_string(host.Watching()->Rate()) +
           " steps a second at slider position " + std::to_string(position);
  if (host.Watching()->Watching()) return "the player still watches a run in the idle loop";
  if (host.ShownValues() != feld) return "the plot is to show other values than feld when idle";
  return {};
}

bool StressSession::RanUndisturbed() const {
  return expectSorted_ && watch_.runs == runsBefore_ + 1 && watch_.guardStops == guardStopsBefore_;
}

StressSession::Figures StressSession::Summary() const {
  Figures figures = figures_;
  figures.runs = watch_.runs;
  figures.nestedRuns = watch_.nestedRuns;
  figures.guardStops = watch_.guardStops;
  figures.guardStopsInWaits = watch_.guardStopsInWaits;
  figures.quitsInWaits = watch_.closeRequestsInWaits;
  figures.runsStartedInWaits = watch_.runsStartedInWaits;
  figures.waits = clock_.Waits();
  figures.deepestNesting = watch_.deepestNesting;
  figures.regenerations = LastGeneration().generations - generationsBefore_;
  return figures;
}
