// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/pacer.h"

#include <algorithm>

#include "data/run_state.h"
#include "platform/tick_count.h"
#include "plot/plot_marks.h"
#include "run/run_host.h"

void Pacer::SetRate(int64_t rate, uint32_t now) {
  clock_.SetRate(rate, now, shownCounts_.Steps());
  if (rate != 0) stepsGranted_ = 0;
}

void Pacer::Begin(Counts now, uint32_t tick) {
  logging_ = true;
  clock_.Begin(now.Steps(), tick);
  ClearLog();
  overlay_.clear();
  comparisonOverlay_.Clear();
  shown_ = values_;
  shownCounts_ = now;
  figuresShown_ = false;
}

void Pacer::TakeMark(int32_t x, int32_t v, Color color, int32_t position, OperationEnd end) {
  if (operationEnded_) operations_.push_back({marks_.size(), {}});
  marks_.push_back({x, v, color, position});
  Operation& operation = operations_.back();
  operation.endMark = marks_.size();
  operation.after = {programState.vergleiche, programState.tauschungen};
  operationEnded_ = end == OperationEnd::kEndsHere;
  peakLoggedMarks_ = std::max(peakLoggedMarks_, marks_.size());
}

void Pacer::LogComparison(Comparison comparison) {
  if (comparisons_.size() >= kMostLoggedComparisons) return;
  comparisons_.push_back(comparison);
  Operation operation{marks_.size(), {programState.vergleiche, programState.tauschungen}};
  operation.comparison = static_cast<int32_t>(comparisons_.size() - 1);
  operations_.push_back(operation);
  operationEnded_ = true;
}

void Pacer::LogRepaint() {
  snapshots_.push_back(values_);
  operations_.push_back({marks_.size(),
                         {programState.vergleiche, programState.tauschungen},
                         static_cast<int32_t>(snapshots_.size() - 1)});
  operationEnded_ = true;
}

void Pacer::PlayBack(const Screen& screen, Counts target) {
  clock_.StartPlayback(screen.host.Ticks(), shownCounts_.Steps());
  for (;;) {
    if (programState.stop) {
      clock_.Stop();
      Drop();
      screen.host.RepaintWholePlot();
      return;
    }
    TakeGrantedStep(target);
    const uint32_t now = screen.host.Ticks();
    const int64_t due = clock_.DueStep(now);
    Rebind(screen);
    while (nextOperation_ < operations_.size() && operations_[nextOperation_].after.Steps() <= due)
      Show(nextOperation_++, screen);
    screen.marks.Publish();
    const bool caughtUp = nextOperation_ == operations_.size() && due >= target.Steps();
    if (caughtUp || FiguresDue(now))
      ShowFigures(screen, now, caughtUp ? target : CountsAt(due, target));
    if (caughtUp) {
      clock_.RestAfterPlayback(now, due, target.Steps());
      break;
    }
    screen.host.WaitForMessages(
        std::min(MillisecondsToWait(now, target), MillisecondsToFigures(now, target)));
  }
  ClearLog();
  shownCounts_ = target;
}

void Pacer::End(const Screen& screen) {
  RestoreOverlay(screen);
  logging_ = false;
  stepsGranted_ = 0;
  ClearLog();
}

void Pacer::Drop() {
  logging_ = false;
  stepsGranted_ = 0;
  ClearLog();
  overlay_.clear();
  comparisonOverlay_.Clear();
}

const sfeld& Pacer::ShownValues() const {
  // Once a stop is requested the run is no longer watched: the plot shows the array again, also to
  // a regeneration or a nested run that comes before the playback has noticed the stop.
  return logging_ && !programState.stop ? shown_ : values_;
}

size_t Pacer::TakePeakLoggedMarks() {
  const size_t peak = peakLoggedMarks_;
  peakLoggedMarks_ = marks_.size();
  return peak;
}

void Pacer::TakeGrantedStep(Counts target) {
  if (stepsGranted_ == 0 || clock_.Rate() != 0) return;
  const bool operationLeft = nextOperation_ < operations_.size();
  // With nothing left to show, the playback has caught up and the algorithm goes on to its
  // next yield point: the step waits for the operations it logs there.
  if (!operationLeft && shownCounts_.Steps() >= target.Steps()) return;
  --stepsGranted_;
  clock_.DueUpTo(operationLeft ? operations_[nextOperation_].after.Steps() : target.Steps());
}

uint32_t Pacer::MillisecondsToWait(uint32_t now, Counts target) const {
  const int64_t next = nextOperation_ < operations_.size()
                           ? operations_[nextOperation_].after.Steps()
                           : target.Steps();
  return clock_.MillisecondsUntil(next, now);
}

Pacer::Counts Pacer::CountsAt(int64_t due, Counts target) const {
  const Counts next =
      nextOperation_ < operations_.size() ? operations_[nextOperation_].after : target;
  const int64_t compared = std::max<int64_t>(due - shownCounts_.Steps(), 0);
  return {std::min(next.vergleiche, shownCounts_.vergleiche + compared), shownCounts_.tauschungen};
}

uint32_t Pacer::MillisecondsToFigures(uint32_t now, Counts target) const {
  // The looks follow the operations: after one shown a little before the figures' next frame, the
  // next look would come up to a frame past it, and at slow rates the figures would move every
  // other frame only.
  const uint32_t sinceShown = std::min(TicksBetween(figuresTick_, now), kFrameMs);
  const uint32_t wait = std::max<uint32_t>(kFrameMs - sinceShown, 1);
  const int64_t dueThen = clock_.DueStep(now + wait);
  if (!clock_.Limited() || CountsAt(dueThen, target) != figuresCounts_) return wait;
  // Figures that stay as they are through the next frame need a look only when the step that
  // changes them falls due; none does at "Pause", or when only the moves of the next operation
  // are still to come, whose own wait covers them.
  if (CountsAt(dueThen + 1, target) == figuresCounts_) return PlaybackClock::kUntilInput;
  return clock_.MillisecondsUntil(dueThen + 1, now);
}

bool Pacer::FiguresDue(uint32_t now) {
  if (figuresShown_ && TicksBetween(figuresTick_, now) < kFrameMs) return false;
  figuresShown_ = true;
  figuresTick_ = now;
  return true;
}

void Pacer::ShowFigures(const Screen& screen, uint32_t now, Counts shown) {
  figuresCounts_ = shown;
  screen.host.ShowLiveFigures(TicksBetween(screen.runStart, now), shown.vergleiche,
                              shown.tauschungen);
}

void Pacer::Rebind(const Screen& screen) const {
  // The window may have resized the plot, or a repaint prepared the tables anew.
  screen.marks.Bind(screen.canvas, screen.host.MarkTables(), screen.width, programState.anzahl);
}

void Pacer::Show(size_t operation, const Screen& screen) {
  RestoreOverlay(screen);
  const Operation& shown = operations_[operation];
  shownCounts_ = shown.after;
  if (shown.repaint >= 0) {
    screen.marks.Publish();
    shown_ = snapshots_[static_cast<size_t>(shown.repaint)];
    screen.host.RepaintWholePlot();
    Rebind(screen);
    return;
  }
  if (shown.comparison >= 0) {
    if (clock_.Rate() <= kHighlightedRate)
      ShowComparison(comparisons_[static_cast<size_t>(shown.comparison)], screen);
    return;
  }
  const size_t first = operation == 0 ? 0 : operations_[operation - 1].endMark;
  for (size_t m = first; m < shown.endMark; ++m) {
    const LoggedMark& mark = marks_[m];
    screen.marks.Mark(mark.x, mark.v, mark.color);
    if (mark.color == kWhite) continue;
    if (mark.position >= 0 && static_cast<size_t>(mark.position) < shown_.size())
      shown_[static_cast<size_t>(mark.position)] = mark.v;
    if (clock_.Rate() <= kHighlightedRate) overlay_.push_back(mark);
  }
  for (const LoggedMark& mark : overlay_)
    screen.marks.Mark(mark.x, mark.v, kRed);
}

void Pacer::ShowComparison(const Comparison& comparison, const Screen& screen) {
  // The mark held back goes under the overlay, not over it.
  screen.marks.Publish();
  // Positions outside the value set, the sentinel slot and the padding, are not on the plot.
  for (const int32_t position : {comparison.first, comparison.second}) {
    if (position < 1 || position > programState.anzahl) continue;
    comparisonOverlay_.AddRing(screen.marks.ColumnByQuotientOf(position).x,
                               screen.marks.RowOf(shown_[static_cast<size_t>(position)]));
  }
  if (comparison.held != Comparison::kNone)
    comparisonOverlay_.AddLine(screen.marks.RowOf(comparison.held), screen.width);
  comparisonOverlay_.Draw(screen.canvas);
}

void Pacer::RestoreOverlay(const Screen& screen) {
  if (!comparisonOverlay_.Empty()) {
    screen.marks.Publish();
    comparisonOverlay_.Restore(screen.canvas);
  }
  if (overlay_.empty()) return;
  Rebind(screen);
  for (const LoggedMark& mark : overlay_)
    screen.marks.Mark(mark.x, mark.v, mark.color);
  screen.marks.Publish();
  overlay_.clear();
}

void Pacer::ClearLog() {
  marks_.clear();
  operations_.clear();
  snapshots_.clear();
  comparisons_.clear();
  nextOperation_ = 0;
  operationEnded_ = true;
}
