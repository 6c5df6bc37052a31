// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/pacer.h"

#include <algorithm>

#include "platform/tick_count.h"
#include "plot/plot_marks.h"
#include "run/run_host.h"
#include "run/run_state.h"

void Pacer::SetRate(int64_t rate, uint32_t now) {
  // Between playbacks the screen has caught up: the next one counts from there at the new rate,
  // as the time run on so far was the old rate's.
  if (clock_ == Clock::kRunningOn) clock_ = Clock::kStopped;
  if (clock_ == Clock::kPlaying) {
    // What is due now stays due; from here on the new rate counts. A playback still running at
    // unbegrenzt went there in this dispatch and has shown nothing since (its next look would
    // catch up and end it): it goes on from what the screen shows, as no rate can count on from
    // the unlimited due step.
    anchorStep_ = Limited() ? DueStep(now) : shownCounts_.Steps();
    anchorTick_ = now;
  }
  rate_ = rate;
}

void Pacer::Begin(Counts now, uint32_t tick) {
  logging_ = true;
  anchorStep_ = now.Steps();
  anchorTick_ = tick;
  clock_ = Clock::kRunningOn;
  restingSince_ = tick;
  ClearLog();
  overlay_.clear();
  shown_ = feld;
  shownCounts_ = now;
  figuresShown_ = false;
}

void Pacer::TakeMark(int32_t x, int32_t v, Color color, int32_t position) {
  // An operation erases its old marks and then draws its new ones, so a white mark after a navy
  // one starts the next. Drawing without erasing (an exchange within one column) happens only in
  // operations that count, so there the counts tell one from the next.
  const Counts now{vergleiche, tauschungen};
  const bool navy = color != kWhite;
  const bool next = operations_.empty() || operations_.back().repaint >= 0 ||
                    (lastMarkNavy_ && (!navy || !(operations_.back().after == now)));
  if (next) operations_.push_back({marks_.size(), now});
  marks_.push_back({x, v, color, position});
  operations_.back().endMark = marks_.size();
  operations_.back().after = now;
  lastMarkNavy_ = navy;
  peakLoggedMarks_ = std::max(peakLoggedMarks_, marks_.size());
}

void Pacer::LogRepaint() {
  snapshots_.push_back(feld);
  operations_.push_back(
      {marks_.size(), {vergleiche, tauschungen}, static_cast<int32_t>(snapshots_.size() - 1)});
  lastMarkNavy_ = false;
}

void Pacer::PlayBack(const Screen& screen, Counts target) {
  StartClock(screen.host.Ticks());
  for (;;) {
    if (stop) {
      clock_ = Clock::kStopped;
      Drop();
      screen.host.RepaintWholePlot();
      return;
    }
    const uint32_t now = screen.host.Ticks();
    const int64_t due = DueStep(now);
    Rebind(screen);
    while (nextOperation_ < operations_.size() && operations_[nextOperation_].after.Steps() <= due)
      Show(nextOperation_++, screen);
    screen.marks.Publish();
    const bool caughtUp = nextOperation_ == operations_.size() && due >= target.Steps();
    if (caughtUp || FiguresDue(now))
      ShowFigures(screen, now, caughtUp ? target : CountsAt(due, target));
    if (caughtUp) {
      RestClock(now, due, target);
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
  ClearLog();
}

void Pacer::Drop() {
  logging_ = false;
  ClearLog();
  overlay_.clear();
}

const sfeld& Pacer::ShownValues() const {
  // Once a stop is requested the run is no longer watched: the plot shows feld again, also to a
  // regeneration or a nested run that comes before the playback has noticed the stop.
  return logging_ && !stop ? shown_ : feld;
}

size_t Pacer::TakePeakLoggedMarks() {
  const size_t peak = peakLoggedMarks_;
  peakLoggedMarks_ = marks_.size();
  return peak;
}

void Pacer::StartClock(uint32_t now) {
  // A longer stretch of unpaced work, as a slow algorithm's between its yield points, would
  // otherwise come out as a burst of catch-up on the screen.
  const bool resumes = clock_ == Clock::kRunningOn && TicksBetween(restingSince_, now) <= kFrameMs;
  if (!resumes) {
    anchorStep_ = shownCounts_.Steps();
    anchorTick_ = now;
  }
  clock_ = Clock::kPlaying;
}

void Pacer::RestClock(uint32_t now, int64_t due, Counts target) {
  // A playback that waited for its target is past it by less than a millisecond's steps, as its
  // waits end on whole milliseconds. Further past it, the algorithm made its steps slower than
  // the rate: that time is not saved up, or a faster stretch after it would be shown in a burst.
  const int64_t furthest = target.Steps() + rate_ / 1000;
  if (Limited() && due > furthest) {
    anchorStep_ = furthest;
    anchorTick_ = now;
  }
  clock_ = Clock::kRunningOn;
  restingSince_ = now;
}

int64_t Pacer::DueStep(uint32_t now) const {
  if (!Limited()) return INT64_MAX;
  if (clock_ != Clock::kPlaying) return anchorStep_;
  return anchorStep_ + static_cast<int64_t>(TicksBetween(anchorTick_, now)) * rate_ / 1000;
}

uint32_t Pacer::MillisecondsToWait(uint32_t now, Counts target) const {
  if (rate_ == 0) return kFrameMs;
  const int64_t next = nextOperation_ < operations_.size()
                           ? operations_[nextOperation_].after.Steps()
                           : target.Steps();
  // The first whole millisecond at which `next` is due, counted from the anchor.
  const int64_t dueAfter = ((next - anchorStep_) * 1000 + rate_ - 1) / rate_;
  const int64_t wait = dueAfter - static_cast<int64_t>(TicksBetween(anchorTick_, now));
  return static_cast<uint32_t>(std::clamp<int64_t>(wait, 1, kFrameMs));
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
  // other frame only. Figures that stay as they are (a pause, or only the moves of the next
  // operation still to come) need no look of their own.
  const uint32_t sinceShown = std::min(TicksBetween(figuresTick_, now), kFrameMs);
  const uint32_t wait = std::max<uint32_t>(kFrameMs - sinceShown, 1);
  if (CountsAt(DueStep(now + wait), target) == figuresCounts_) return kFrameMs;
  return wait;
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
  screen.marks.Bind(screen.canvas, screen.host.MarkTables(), screen.width, anzahl);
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
  const size_t first = operation == 0 ? 0 : operations_[operation - 1].endMark;
  for (size_t m = first; m < shown.endMark; ++m) {
    const LoggedMark& mark = marks_[m];
    screen.marks.Mark(mark.x, mark.v, mark.color);
    if (mark.color == kWhite) continue;
    if (mark.position >= 0 && static_cast<size_t>(mark.position) < shown_.size())
      shown_[static_cast<size_t>(mark.position)] = mark.v;
    if (rate_ <= kHighlightedRate) overlay_.push_back(mark);
  }
  for (const LoggedMark& mark : overlay_)
    screen.marks.Mark(mark.x, mark.v, kRed);
}

void Pacer::RestoreOverlay(const Screen& screen) {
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
  nextOperation_ = 0;
  lastMarkNavy_ = false;
}
