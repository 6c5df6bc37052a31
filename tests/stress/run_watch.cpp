// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_watch.h"

#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <utility>

#include "app/tfhaupt.h"
#include "data/run_state.h"
#include "data/value_set.h"
#include "dispatch_scheduler.h"
#include "driven_clock.h"
#include "platform/widgets/list_box.h"
#include "run/result_text.h"

RunWatch::RunWatch(DispatchScheduler& scheduler, Budget budget, const DrivenClock& clock)
    : scheduler_(scheduler), budget_(std::move(budget)), clock_(clock) {}

void RunWatch::Watch(Tfhaupt& window) {
  window_ = &window;
  window.installEventFilter(this);
  window.D1->installEventFilter(this);
  window.M4->installEventFilter(this);
}

void RunWatch::Unwatch() {
  if (window_ == nullptr) return;
  window_->M4->removeEventFilter(this);
  window_->D1->removeEventFilter(this);
  window_->removeEventFilter(this);
  window_ = nullptr;
}

bool RunWatch::eventFilter(QObject* watched, QEvent* event) {
  if (window_ == nullptr) return false;
  // A run starts from a click on "Sortieren", or from F7 ("Schritt") where no run is going on.
  const bool click = watched == window_->D1 && event->type() == QEvent::MouseButtonRelease;
  const bool step = watched == window_->M4 && event->type() == QEvent::Shortcut;
  // With stop clear, the same click stops the running run and is not counted as a start.
  if ((click || step) && programState.stop) {
    // The filter sees the event before the button or menu does, so ActiveRuns() still leaves out
    // the run about to start.
    RunStarting();
  } else if (watched == window_ && event->type() == QEvent::Close) {
    ++closeRequests;
    if (clock_.Waiting()) ++closeRequestsInWaits;
  } else if (watched == window_ && event->type() == QEvent::Hide && window_->ActiveRuns() > 0) {
    faults.push_back("the window closed while " + std::to_string(window_->ActiveRuns()) +
                     " run(s) were still inside their algorithm");
  }
  // The events are only observed; returning true would keep them from the window.
  return false;
}

void RunWatch::RunStarting() {
  const int outerRuns = window_->ActiveRuns();
  ++runs;
  if (outerRuns > 0) ++nestedRuns;
  if (clock_.Waiting()) ++runsStartedInWaits;
  deepestNesting = std::max(deepestNesting, outerRuns + 1);
  const int32_t verfahren = AlgorithmNumber(window_->LB1->SelectedText().toStdString());
  Guard(outerRuns, budget_(verfahren, programState.anzahl), {0, 0, clock_.Waits()});
}

void RunWatch::Guard(int outerRuns, Patience patience, Work work) {
  // Looks once per dispatch. `work` is copied into each round, so every guarded run keeps its own
  // tally.
  scheduler_.At(0, [this, outerRuns, patience, work] { GuardRound(outerRuns, patience, work); });
}

void RunWatch::GuardRound(int outerRuns, Patience patience, Work work) {
  // The guarded run has returned once no more runs are active than before it: with one outer run,
  // the guard lasts while two or more are active.
  if (window_ == nullptr || window_->ActiveRuns() <= outerRuns) return;
  // A nested run zeroes the counters; a fall counts as a new start.
  const int64_t now = programState.vergleiche + programState.tauschungen;
  // For example, with 500 seen last, 530 adds 30; a fall to 40 adds the whole 40, so the sum never
  // shrinks.
  work.done += now >= work.lastSeen ? now - work.lastSeen : now;
  work.lastSeen = now;
  // Work hardly grows while a run waits at a slow tempo or at "Pause", so waits have a limit of
  // their own.
  const bool waitedLong = clock_.Waits() - work.waitsAtStart >= patience.waits;
  if (work.done < patience.work && !waitedLong) {
    Guard(outerRuns, patience, work);
    return;
  }
  // Only a running run is stopped; a click while stop is set would start a nested run.
  if (programState.stop) return;
  ++guardStops;
  // The work limit was not reached here, so it was the number of waits that ended the run.
  if (work.done < patience.work) ++guardStopsInWaits;
  QTest::mouseClick(window_->D1, Qt::LeftButton);
}
