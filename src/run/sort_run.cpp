// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/sort_run.h"

#include <algorithm>
#include <cassert>

#include "data/value_set.h"
#include "platform/canvas.h"
#include "run/launcher.h"
#include "run/run_host.h"
#include "run/run_loop.h"

SortRun::SortRun(RunHost& host, int32_t verfahren, RunState& state)
    : state(state),
      host(host),
      canvas(host.PlotCanvas()),
      breite(host.PlotWidth()),
      verfahren(verfahren),
      player(canvas != nullptr ? host.Watching() : nullptr) {
  // The plot, its repaint and the player show the program's values.
  assert(canvas == nullptr || (&state == &programState && state.feld == ::feld.data()));
  // A run started inside the playback of a stopped one: what that one had not shown is dropped,
  // and the plot shows feld as this run finds it.
  if (player != nullptr && player->Watching()) {
    player->Drop();
    host.RepaintWholePlot();
  }
  // Unpaced until RunSort: the element operations may also be used on their own.
  BindToScreen();
}

SortRun::SortRun(RunHost& host, int32_t verfahren, RunState& state, Recording recording)
    : state(state),
      host(host),
      canvas(nullptr),
      breite(host.PlotWidth()),
      verfahren(verfahren),
      player(nullptr),
      recording(&recording.tables) {}

RunFigures SortRun::Perform() {
  state.vergleiche = 0;
  state.tauschungen = 0;
  if (canvas != nullptr) canvas->SetPenStyle(PenStyle::kClear);
  RunSort();
  return {elapsed, state.vergleiche, state.tauschungen};
}

void SortRun::RunSort() {
  startzeit = host.Ticks();
  BindMarks();
  // A run that starts at full tempo runs the instance that only counts its comparisons, to its
  // end.
  told = paced;
  LaunchAlgorithm(verfahren, *this,
                  paced ? Backing::kWatching : (Draws() ? Backing::kDrawing : Backing::kCounting));
  if (paced && recording == nullptr) FinishPacing();
  // A stop ended the watching: the plot was rebuilt from feld then, but an algorithm that still
  // finishes pending steps after a stop has drawn on it since.
  if (wasPaced && state.stop) RepaintDuringRun();
  elapsed = TicksBetween(startzeit, host.Ticks());
  PublishMarks();
}

void SortRun::LogComparison(Comparison comparison) {
  if (!paced) return;
  Step step = Step::Compared(comparison, CountsNow());
  step.line = line;
  log.AppendComparison(step);
}

void SortRun::LogTake(int32_t i, int32_t v) {
  if (paced) LogStep(Step::Taken(i, v, CountsNow()));
}

void SortRun::LogCount() {
  if (paced) LogStep(Step::Counted(CountsNow()));
}

void SortRun::LogMarker(Marker marker, int32_t a, int32_t b, int32_t c) {
  if (paced) LogStep(Step::Marked(marker, a, b, c, CountsNow()));
}

void SortRun::LogStep(Step step) {
  step.line = line;
  log.Append(step);
}

void SortRun::Exchange(int32_t i, int32_t j) {
  UnwatchedLoop(*this, Draws()).Exchange(i, j);
}

void SortRun::Place(int32_t k, int32_t v) {
  UnwatchedLoop(*this, Draws()).Place(k, v);
}

bool SortRun::StoppedAtYieldPoint() {
  PassYieldPoint();
  return state.stop;
}

void SortRun::PassYieldPoint() {
  if (recording != nullptr) {
    LogStep(Step::Marked(Marker::kYieldPoint, Step::kNone, Step::kNone, Step::kNone, CountsNow()));
    return;
  }
  const auto work = static_cast<uint64_t>(state.vergleiche + state.tauschungen);
  // The host hears of every yield point, also of one whose playback is due anyway.
  const bool dispatchDue = host.DispatchDue(work);
  if (!dispatchDue && !(paced && PlaybackDue())) return;
  // The window flushes the plot while it dispatches, and may resize it or start a nested run
  // that regenerates the values.
  PublishMarks();
  if (paced) PlayLog();
  host.ProcessMessages();
  BindMarks();
}

bool SortRun::PlaybackDue() const {
  // Up to this many steps a second the algorithm goes on from a yield point only once the screen
  // shows everything it did before it, so that a stop ends the run where the screen is, not
  // passes ahead of it. Faster, the log is played once it holds a display frame's steps. Either
  // way it stays small however long the host goes without dispatching.
  constexpr size_t kMostStepsBeforePlayback = size_t{1} << 16;
  const int64_t rate = player->Rate();
  if (rate <= kPlayedAtEveryYieldPointRate) return log.Unpublished() > 0;
  const int64_t frameSteps = rate / 1000 * Player::kFrameMs;
  return log.Unpublished() >=
         std::min<size_t>(static_cast<size_t>(frameSteps), kMostStepsBeforePlayback);
}

void SortRun::RepaintDuringRun() {
  if (paced) {
    log.AppendRepaint(sfeld(state.feld, state.feld + kFeldLength), CountsNow());
    return;
  }
  PublishMarks();
  host.RepaintWholePlot();
  BindMarks();
}

void SortRun::PlayLog() {
  log.Publish();
  player->PlayBack(PlayScreen(), log, CountsNow());
}

void SortRun::FinishPacing() {
  PlayLog();
  if (player->Watching()) player->End(PlayScreen());
  paced = false;
  BindToScreen();
}

Player::Screen SortRun::PlayScreen() const {
  return {*canvas, host.MarkTables(), breite, state.anzahl, startzeit};
}

void SortRun::PublishMarks() {
  if (canvas != nullptr) marks.Publish();
}

void SortRun::MarkExchangeOneByOne(int32_t i, int32_t j, int32_t vi, int32_t vj) {
  if (paced) {
    LogStep(Step::Exchanged(i, j, vi, vj, CountsNow()));
    return;
  }
  marks.MarkExchange(i, j, vi, vj);
}

void SortRun::MarkPlaceOneByOne(int32_t k, int32_t old, int32_t v, int32_t from) {
  if (paced) {
    LogStep(Step::Placed(k, old, v, from, CountsNow()));
    return;
  }
  marks.MarkPlace(k, old, v);
}

void SortRun::MarkRedrawOneByOne(int32_t k, int32_t v) {
  if (paced) {
    LogStep(Step::Redrawn(k, v, CountsNow()));
    return;
  }
  marks.MarkPlace(k, v, v);
}

void SortRun::BindMarks() {
  if (recording != nullptr) {
    paced = true;
    marks.Divert(*recording, breite, state.anzahl);
    return;
  }
  if (canvas == nullptr) return;
  // A stopped run is no longer watched: it ends at full tempo.
  paced = player != nullptr && player->Limited() && !state.stop;
  if (paced) {
    wasPaced = true;
    if (!player->Watching()) player->Begin(CountsNow(), host.Ticks(), state.stop, told);
    marks.Divert(host.MarkTables(), breite, state.anzahl);
    return;
  }
  // Every change of tempo or stop comes in a dispatch, after the playback has caught up.
  if (player != nullptr && player->Watching()) player->End(PlayScreen());
  BindToScreen();
}

StepLog::Batch SortRun::TakeRecorded() {
  log.Publish();
  StepLog::Batch batch;
  log.TakePublished(batch);
  return batch;
}

void SortRun::BindToScreen() {
  if (canvas != nullptr) marks.Bind(*canvas, host.MarkTables(), breite, state.anzahl);
}
