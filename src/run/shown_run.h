// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "data/value_set.h"
#include "run/step.h"

// What the screen shows of a watched run: its values and counts after the last step shown, kept
// up to date from the steps themselves, and the steps shown before, so that they can be shown
// backwards and forwards again. Knows nothing of pixels.
class ShownRun {
 public:
  // Steps kept for going back: older ones are forgotten.
  static constexpr size_t kHistory = 100000;
  // Repaints kept for going back, each with the values before and after it: a step back over the
  // oldest of them once more are kept is no longer possible.
  static constexpr size_t kRepaints = 64;

  // The run starts with these values and counts on the screen and nothing shown.
  void Begin(const sfeld& values, Counts counts);
  // Shows `step` after the steps shown, first showing again any taken back; a repaint's values
  // are `snapshot`.
  void Show(const Step& step, const sfeld* snapshot = nullptr);

  const sfeld& Values() const { return values_; }
  // The counts after the last step shown, silent ones included.
  Counts CountsShown() const;

  // Takes back the last step shown: the values and counts are those before it. False at the first
  // step kept.
  bool Back();
  // Shows the step taken back last again. False when none is taken back.
  bool Forward();
  // The step last shown, or null before the first.
  const Step* Current() const;
  // How many steps are taken back now, and how many can be at most.
  size_t StepsBack() const { return back_; }
  size_t StepsKept() const { return history_.size(); }

 private:
  struct Repaint {
    sfeld before;
    sfeld after;
  };

  void Apply(const Step& step, const sfeld* repainted);
  void Undo(const Step& step, const sfeld& before);
  void Forget();
  // The repaint that history_[index], a repaint, keeps.
  Repaint& RepaintOf(size_t index);

  sfeld values_;
  Counts begun_;
  std::deque<Step> history_;
  // The repaints among history_, oldest first, and how many steps of history_ were forgotten.
  std::deque<Repaint> repaints_;
  std::deque<size_t> repaintSteps_;
  size_t forgotten_ = 0;
  // Steps at the end of history_ that are taken back.
  size_t back_ = 0;
};
