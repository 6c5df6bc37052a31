// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/player.h"

#include <algorithm>

#include "platform/tick_count.h"
#include "plot/plot_tables.h"

void Player::SetRate(int64_t rate, uint32_t now) {
  clock_.SetRate(rate, now, shownCounts_.Steps());
  if (rate != 0) stepsGranted_ = 0;
}

void Player::Begin(Counts now, uint32_t tick, const bool& stop, bool told) {
  watching_ = true;
  told_ = told;
  stop_ = &stop;
  clock_.Begin(now.Steps(), tick);
  ClearBatch();
  overlay_.clear();
  comparisonOverlay_.Clear();
  shown_.Begin(plotted_, now);
  shownCounts_ = now;
  figuresShown_ = false;
}

void Player::PlayBack(const Screen& screen, StepLog& log, Counts target) {
  log.TakePublished(batch_);
  peakLoggedSteps_ = std::max(peakLoggedSteps_, batch_.steps.size() - next_);
  const bool firstPlayback = !screen_;
  screen_.emplace(screen);
  clock_.StartPlayback(host_.Ticks(), shownCounts_.Steps());
  // From its first playback on, once its screen is known, the run is explained, also while nothing
  // of it is shown yet: a run that waits at "Pause" before its first step says so.
  if (firstPlayback) Explain();
  for (;;) {
    if (*stop_) {
      clock_.Stop();
      Drop();
      host_.RepaintWholePlot();
      return;
    }
    TakeGrantedStep(target);
    const uint32_t now = host_.Ticks();
    const int64_t due = clock_.DueStep(now);
    Rebind(screen);
    bool shown = false;
    for (const Step* step = NextStep(); step != nullptr && DueAt(*step, target) <= due;
         step = NextStep()) {
      if (shown_.StepsBack() > 0) {
        ShowAgain(screen);
      } else {
        Show(batch_.steps[next_++], screen);
      }
      shown = true;
    }
    marks_.Publish();
    if (shown) Explain();
    const bool caughtUp = NextStep() == nullptr && due >= target.Steps();
    if (caughtUp || FiguresDue(now))
      ShowFigures(screen, now, caughtUp ? target : CountsAt(due, target));
    if (caughtUp) {
      clock_.RestAfterPlayback(now, due, target.Steps());
      break;
    }
    host_.WaitForMessages(
        std::min(MillisecondsToWait(now, target), MillisecondsToFigures(now, target)));
  }
  ClearBatch();
  shownCounts_ = target;
}

void Player::End(const Screen& screen) {
  RestoreOverlay(screen);
  const bool wentBack = shown_.StepsBack() > 0;
  watching_ = false;
  stepsGranted_ = 0;
  screen_.reset();
  ClearBatch();
  // Steps taken back and not shown again: the plot shows the run's values as they are.
  if (wentBack) host_.RepaintWholePlot();
  host_.ExplanationChanged();
}

void Player::Drop() {
  watching_ = false;
  stepsGranted_ = 0;
  screen_.reset();
  ClearBatch();
  overlay_.clear();
  comparisonOverlay_.Clear();
  host_.ExplanationChanged();
}

bool Player::StepBack() {
  if (!watching_ || *stop_ || !screen_ || !shown_.BackOneStep()) return false;
  const Screen& screen = *screen_;
  overlay_.clear();
  comparisonOverlay_.Clear();
  shownCounts_ = shown_.CountsShown();
  const uint32_t now = host_.Ticks();
  clock_.Rewind(shownCounts_.Steps(), now);
  host_.RepaintWholePlot();
  Rebind(screen);
  // The step now shown, as it was shown: its red marks or its comparison over the repaint.
  if (const Step* step = shown_.LastOperation(); step != nullptr) {
    switch (step->kind) {
      case Step::Kind::kComparison:
        ShowComparison(*step, screen);
        break;
      case Step::Kind::kExchange:
        Highlight(marks_.ColumnByQuotientOf(step->at).x, step->old);
        Highlight(marks_.ColumnByQuotientOf(step->other).x, step->value);
        break;
      case Step::Kind::kPlacement:
      case Step::Kind::kRedraw:
        if (step->at >= 1) Highlight(marks_.ColumnByProductOf(step->at).x, step->value);
        break;
      default:
        break;
    }
    for (const Overlaid& mark : overlay_)
      marks_.Mark(mark.x, mark.v, kRed);
    marks_.Publish();
  }
  ShowFigures(screen, now, shownCounts_);
  Explain();
  return true;
}

const sfeld& Player::ShownValues() const {
  // Once a stop is requested the run is no longer watched: the plot shows the array again, also to
  // a regeneration or a nested run that comes before the playback has noticed the stop.
  return watching_ && !*stop_ ? shown_.Values() : plotted_;
}

size_t Player::TakePeakLoggedSteps() {
  const size_t peak = peakLoggedSteps_;
  peakLoggedSteps_ = batch_.steps.size() - next_;
  return peak;
}

size_t Player::NextOperation() const {
  size_t next = next_;
  while (next < batch_.steps.size() && batch_.steps[next].Silent())
    ++next;
  return next;
}

const Step* Player::NextStep() const {
  if (const Step* again = shown_.NextTakenBack(); again != nullptr) return again;
  return next_ < batch_.steps.size() ? &batch_.steps[next_] : nullptr;
}

void Player::TakeGrantedStep(Counts target) {
  if (stepsGranted_ == 0 || clock_.Rate() != 0) return;
  // With nothing left to show, the playback has caught up and the algorithm goes on to its
  // next yield point: the step waits for the operations it logs there.
  if (!OperationLeft() && shownCounts_.Steps() >= target.Steps()) return;
  --stepsGranted_;
  clock_.DueUpTo(NextOperationCounts(target).Steps());
}

bool Player::OperationLeft() const {
  return shown_.NextTakenBackOperation() != nullptr || NextOperation() < batch_.steps.size();
}

Counts Player::NextOperationCounts(Counts target) const {
  // The steps taken back and not shown again come first.
  if (const Step* again = shown_.NextTakenBackOperation(); again != nullptr) return again->after;
  const size_t next = NextOperation();
  return next < batch_.steps.size() ? batch_.steps[next].after : target;
}

int64_t Player::DueAt(const Step& step, Counts target) const {
  // A silent step goes with the operation after it: the markers and variables it tells are those
  // of that operation, not of the one shown before it.
  return step.Silent() ? NextOperationCounts(target).Steps() : step.after.Steps();
}

uint32_t Player::MillisecondsToWait(uint32_t now, Counts target) const {
  return clock_.MillisecondsUntil(NextOperationCounts(target).Steps(), now);
}

Counts Player::CountsAt(int64_t due, Counts target) const {
  const Counts next = NextOperationCounts(target);
  const int64_t compared = std::max<int64_t>(due - shownCounts_.Steps(), 0);
  return {std::min(next.vergleiche, shownCounts_.vergleiche + compared), shownCounts_.tauschungen};
}

uint32_t Player::MillisecondsToFigures(uint32_t now, Counts target) const {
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

bool Player::FiguresDue(uint32_t now) {
  if (figuresShown_ && TicksBetween(figuresTick_, now) < kFrameMs) return false;
  figuresShown_ = true;
  figuresTick_ = now;
  return true;
}

void Player::ShowFigures(const Screen& screen, uint32_t now, Counts shown) {
  figuresCounts_ = shown;
  host_.ShowLiveFigures(TicksBetween(screen.runStart, now), shown.vergleiche, shown.tauschungen);
}

void Player::Rebind(const Screen& screen) {
  // The window may have resized the plot, or a repaint prepared the tables anew.
  marks_.Bind(screen.canvas, screen.tables, screen.width, screen.count);
}

void Player::Show(const Step& step, const Screen& screen) {
  // The plot shows neither the algorithm's variables nor its events: kept for going back, they
  // would take the room of the steps it shows.
  if (step.kind == Step::Kind::kMarker && (step.MarkerKind() == Marker::kVariable ||
                                           step.MarkerKind() == Marker::kEvent))
    return;
  shown_.Show(step, step.kind == Step::Kind::kRepaint
                        ? &batch_.snapshots[static_cast<size_t>(step.at)]
                        : nullptr);
  Draw(step, screen);
}

void Player::ShowAgain(const Screen& screen) {
  shown_.Forward();
  Draw(*shown_.Current(), screen);
}

void Player::Draw(const Step& step, const Screen& screen) {
  // A silent step changes nothing on the screen: the operation it goes with shows it.
  if (step.Silent()) return;
  RestoreOverlay(screen);
  shownCounts_ = step.after;
  switch (step.kind) {
    case Step::Kind::kRepaint:
      marks_.Publish();
      host_.RepaintWholePlot();
      Rebind(screen);
      return;
    case Step::Kind::kComparison:
      if (clock_.Rate() <= kHighlightedRate) ShowComparison(step, screen);
      return;
    case Step::Kind::kExchange:
      marks_.MarkExchange(step.at, step.other, step.value, step.old);
      Highlight(marks_.ColumnByQuotientOf(step.at).x, step.old);
      Highlight(marks_.ColumnByQuotientOf(step.other).x, step.value);
      break;
    case Step::Kind::kPlacement:
      marks_.MarkPlace(step.at, step.old, step.value);
      Highlight(marks_.ColumnByProductOf(step.at).x, step.value);
      break;
    case Step::Kind::kRedraw:
      marks_.MarkPlace(step.at, step.value, step.value);
      Highlight(marks_.ColumnByProductOf(step.at).x, step.value);
      break;
    default:
      break;
  }
  for (const Overlaid& mark : overlay_)
    marks_.Mark(mark.x, mark.v, kRed);
}

void Player::Explain() {
  if (clock_.Rate() <= kExplainedRate) host_.ExplanationChanged();
}

void Player::Highlight(int32_t x, int32_t v) {
  if (clock_.Rate() <= kHighlightedRate) overlay_.push_back({x, v});
}

void Player::ShowComparison(const Step& step, const Screen& screen) {
  // The mark held back goes under the overlay, not over it.
  marks_.Publish();
  // Positions outside the value set, the sentinel slot and the padding, are not on the plot.
  const sfeld& values = shown_.Values();
  for (const int32_t position : {step.at, step.other}) {
    if (position < 1 || position > screen.count) continue;
    comparisonOverlay_.AddRing(marks_.ColumnByQuotientOf(position).x,
                               marks_.RowOf(values[static_cast<size_t>(position)]));
  }
  if (step.value != Step::kNone) {
    const auto [from, to] = LineColumns(screen);
    comparisonOverlay_.AddLine(marks_.RowOf(step.value), from, to);
  }
  comparisonOverlay_.Draw(screen.canvas);
}

std::pair<int32_t, int32_t> Player::LineColumns(const Screen& screen) const {
  const Span span = shown_.Known().HeldLineSpan();
  if (span.Empty() || span.first < 1 || span.last > screen.count) return {0, screen.width};
  // From the left edge of the first mark to the right edge of the last.
  return {marks_.ColumnByQuotientOf(span.first).x - 2, marks_.ColumnByQuotientOf(span.last).x + 2};
}

void Player::RestoreOverlay(const Screen& screen) {
  if (!comparisonOverlay_.Empty()) {
    marks_.Publish();
    comparisonOverlay_.Restore(screen.canvas);
  }
  if (overlay_.empty()) return;
  Rebind(screen);
  for (const Overlaid& mark : overlay_)
    marks_.Mark(mark.x, mark.v, kNavy);
  marks_.Publish();
  overlay_.clear();
}

void Player::ClearBatch() {
  // Its room goes with it: the run's log holds the next stretch.
  batch_ = StepLog::Batch{};
  next_ = 0;
}
