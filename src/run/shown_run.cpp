// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/shown_run.h"

#include <cassert>

namespace {

void SetValue(sfeld& values, int32_t position, int32_t value) {
  // Positions outside the array name nothing a screen shows.
  if (position >= 0 && static_cast<size_t>(position) < values.size())
    values[static_cast<size_t>(position)] = value;
}

}  // namespace

void ShownRun::Begin(const sfeld& values, Counts counts) {
  values_ = values;
  begun_ = counts;
  history_.clear();
  repaints_.clear();
  repaintSteps_.clear();
  forgotten_ = 0;
  back_ = 0;
}

void ShownRun::Show(const Step& step, const sfeld* snapshot) {
  while (Forward()) {
  }
  if (step.kind == Step::Kind::kRepaint) {
    assert(snapshot != nullptr);
    repaints_.push_back({values_, *snapshot});
    repaintSteps_.push_back(forgotten_ + history_.size());
  }
  history_.push_back(step);
  Apply(step, snapshot);
  Forget();
}

Counts ShownRun::CountsShown() const {
  const Step* current = Current();
  return current != nullptr ? current->after : begun_;
}

const Step* ShownRun::Current() const {
  if (history_.size() == back_) return nullptr;
  return &history_[history_.size() - back_ - 1];
}

bool ShownRun::Back() {
  if (back_ == history_.size()) return false;
  const size_t index = history_.size() - back_ - 1;
  const Step& step = history_[index];
  Undo(step, step.kind == Step::Kind::kRepaint ? RepaintOf(index).before : values_);
  ++back_;
  return true;
}

bool ShownRun::Forward() {
  if (back_ == 0) return false;
  const size_t index = history_.size() - back_;
  const Step& step = history_[index];
  Apply(step, step.kind == Step::Kind::kRepaint ? &RepaintOf(index).after : nullptr);
  --back_;
  return true;
}

void ShownRun::Apply(const Step& step, const sfeld* repainted) {
  switch (step.kind) {
    case Step::Kind::kPlacement:
      SetValue(values_, step.at, step.value);
      break;
    case Step::Kind::kExchange:
      SetValue(values_, step.at, step.old);
      SetValue(values_, step.other, step.value);
      break;
    case Step::Kind::kRepaint:
      values_ = *repainted;
      break;
    default:
      break;
  }
}

void ShownRun::Undo(const Step& step, const sfeld& before) {
  switch (step.kind) {
    case Step::Kind::kPlacement:
      SetValue(values_, step.at, step.old);
      break;
    case Step::Kind::kExchange:
      // In reverse order of Apply: an exchange of a position with itself puts back what it found.
      SetValue(values_, step.other, step.old);
      SetValue(values_, step.at, step.value);
      break;
    case Step::Kind::kRepaint:
      values_ = before;
      break;
    default:
      break;
  }
}

void ShownRun::Forget() {
  // Whole steps only, and never one taken back.
  while (history_.size() > kHistory || repaints_.size() > kRepaints) {
    if (back_ == history_.size()) break;
    if (!repaintSteps_.empty() && repaintSteps_.front() == forgotten_) {
      repaints_.pop_front();
      repaintSteps_.pop_front();
    }
    begun_ = history_.front().after;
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
