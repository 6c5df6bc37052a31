// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/shown_run.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace {

void SetValue(sfeld& values, int32_t position, int32_t value) {
  // Positions outside the array name nothing a screen shows.
  if (position >= 0 && static_cast<size_t>(position) < values.size())
    values[static_cast<size_t>(position)] = value;
}

}  // namespace

// Counts given here stand in for those of a step whenever no step is shown, so CountsShown has an
// answer before the first Show and after everything kept has been taken back.
void ShownRun::Begin(const sfeld& values, Counts counts) {
  values_ = values;
  begun_ = counts;
  history_.clear();
  repaints_.clear();
  repaintSteps_.clear();
  insight_ = Insight{};
  markers_.clear();
  markerSteps_.clear();
  forgotten_ = 0;
  operations_ = 0;
  back_ = 0;
}

void ShownRun::Show(const Step& step, const sfeld* snapshot) {
  // Catches up with the newest step, which leaves back_ at 0. Otherwise the new step would be
  // applied to older values, and the steps taken back would no longer be the tail of history_.
  while (Forward()) {
  }
  if (step.SetsValues()) {
    assert(step.kind != Step::Kind::kRepaint || snapshot != nullptr);
    sfeld after = step.kind == Step::Kind::kRepaint ? *snapshot : Padded(values_, step);
    // values_ still holds the state before the step here, because Apply runs only further down.
    repaints_.push_back({values_, std::move(after)});
    // Steps are numbered from Begin, not by their place in history_, so a number stays right when
    // the front is dropped: with 10 forgotten and 5 kept the next step is 15, and after one more
    // is forgotten it is found at index 4, as 11 + 4.
    repaintSteps_.push_back(forgotten_ + history_.size());
    snapshot = &repaints_.back().after;
  }
  if (!step.Silent()) ++operations_;
  if (step.kind == Step::Kind::kMarker) {
    // Applying the marker also yields the record that Undo needs later. Apply is therefore called
    // below with `again` false, or the marker would be taken in twice.
    markers_.push_back(insight_.Apply(step));
    markerSteps_.push_back(forgotten_ + history_.size());
  }
  history_.push_back(step);
  Apply(step, snapshot, false);
  Forget();
}

Counts ShownRun::CountsShown() const {
  const Step* current = Current();
  return current != nullptr ? current->after : begun_;
}

const Step* ShownRun::Current() const {
  if (history_.size() == back_) return nullptr;
  // With 10 steps kept and 3 taken back this is index 6, and NextTakenBack gives index 7.
  return &history_[history_.size() - back_ - 1];
}

const Step* ShownRun::NextTakenBack() const {
  return back_ == 0 ? nullptr : &history_[history_.size() - back_];
}

const Step* ShownRun::LastOperation() const {
  for (size_t index = history_.size() - back_; index > 0; --index)
    if (!history_[index - 1].Silent()) return &history_[index - 1];
  return nullptr;
}

bool ShownRun::BackOneStep() {
  const Step* last = LastOperation();
  if (last == nullptr) return false;
  const int64_t steps = last->after.Steps();
  // Back to an operation with fewer counts, which must be kept: the first one shown stays.
  const auto earlier = [steps](const Step& step) {
    return !step.Silent() && step.after.Steps() < steps;
  };
  const auto shownEnd = history_.end() - static_cast<std::ptrdiff_t>(back_);
  // Looked up before anything is taken back, so that a refusal leaves the screen as it was and the
  // loop below is sure to meet a step to stop at.
  if (std::find_if(history_.begin(), shownEnd, earlier) == shownEnd) return false;
  while (!earlier(*Current()))
    Back();
  return true;
}

const Step* ShownRun::NextTakenBackOperation() const {
  for (size_t index = history_.size() - back_; index < history_.size(); ++index)
    if (!history_[index].Silent()) return &history_[index];
  return nullptr;
}

bool ShownRun::Back() {
  if (back_ == history_.size()) return false;
  const size_t index = history_.size() - back_ - 1;
  const Step& step = history_[index];
  // Undo must run before back_ grows, as it works out a marker's index from back_.
  Undo(step, step.SetsValues() ? RepaintOf(index).before : values_);
  ++back_;
  return true;
}

bool ShownRun::Forward() {
  if (back_ == 0) return false;
  const size_t index = history_.size() - back_;
  const Step& step = history_[index];
  Apply(step, step.SetsValues() ? &RepaintOf(index).after : nullptr, true);
  --back_;
  return true;
}

void ShownRun::Apply(const Step& step, const sfeld* repainted, bool again) {
  if (step.SetsValues()) values_ = *repainted;
  switch (step.kind) {
    case Step::Kind::kPlacement:
      SetValue(values_, step.at, step.value);
      break;
    case Step::Kind::kExchange:
      // `value` is what stood at `at` before the exchange and `old` what stood at `other`: with at
      // 2, other 5, value 7 and old 3, position 2 gets 3 and position 5 gets 7.
      SetValue(values_, step.at, step.old);
      SetValue(values_, step.other, step.value);
      break;
    case Step::Kind::kMarker:
      // A marker shown for the first time was taken in with its record.
      if (again) insight_.Apply(step);
      break;
    default:
      break;
  }
}

void ShownRun::Undo(const Step& step, const sfeld& before) {
  if (step.SetsValues()) values_ = before;
  switch (step.kind) {
    case Step::Kind::kPlacement:
      SetValue(values_, step.at, step.old);
      break;
    case Step::Kind::kExchange:
      // In reverse order of Apply: an exchange of a position with itself puts back what it found.
      SetValue(values_, step.other, step.old);
      SetValue(values_, step.at, step.value);
      break;
    case Step::Kind::kMarker:
      insight_.Undo(step, BeforeMarker(history_.size() - back_ - 1));
      break;
    default:
      break;
  }
}

sfeld ShownRun::Padded(const sfeld& values, const Step& padding) {
  sfeld padded = values;
  // Both ends are included, and nothing is set when `at` lies beyond `other`.
  for (int32_t p = padding.at; p <= padding.other; ++p)
    SetValue(padded, p, kPaddingValue);
  return padded;
}

void ShownRun::Forget() {
  // Whole steps only, and never one taken back.
  while (operations_ > kHistory || history_.size() > kMostSteps || repaints_.size() > kRepaints) {
    if (back_ == history_.size()) break;
    // The oldest step has the number forgotten_, so a match means that the front record belongs to
    // it and must go with it. One repaint too many thus drops every step up to and including the
    // oldest repaint.
    if (!repaintSteps_.empty() && repaintSteps_.front() == forgotten_) {
      repaints_.pop_front();
      repaintSteps_.pop_front();
    }
    if (!markerSteps_.empty() && markerSteps_.front() == forgotten_) {
      markers_.pop_front();
      markerSteps_.pop_front();
    }
    // The counts after the dropped step are those before the new oldest one, which CountsShown
    // needs once all kept steps are taken back.
    begun_ = history_.front().after;
    if (!history_.front().Silent()) --operations_;
    history_.pop_front();
    ++forgotten_;
  }
}

ShownRun::Repaint& ShownRun::RepaintOf(size_t index) {
  const size_t number = forgotten_ + index;
  for (size_t r = 0; r < repaintSteps_.size(); ++r)
    if (repaintSteps_[r] == number) return repaints_[r];
  assert(false && "a repaint in the history keeps its values");
  return repaints_.front();
}

const Insight::Before& ShownRun::BeforeMarker(size_t index) const {
  const size_t number = forgotten_ + index;
  // The numbers are appended in rising order, which the binary search relies on.
  const auto found = std::lower_bound(markerSteps_.begin(), markerSteps_.end(), number);
  assert(found != markerSteps_.end() && *found == number);
  return markers_[static_cast<size_t>(found - markerSteps_.begin())];
}
