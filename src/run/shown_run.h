// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "data/value_set.h"
#include "run/insight.h"
#include "run/step.h"

// What the screen shows of a watched run: its values, counts and what its algorithm has told of
// itself (its markers) after the last step shown, kept up to date from the steps themselves, and
// the steps shown before, so that they can be shown backwards and forwards again. Knows nothing
// of pixels.
class ShownRun {
 public:
  // Steps that count or draw (not silent ones) kept for going back: older ones are forgotten.
  static constexpr size_t kHistory = 100000;
  // Steps of any kind kept at most, silent ones included.
  static constexpr size_t kMostSteps = 3 * kHistory;
  // Repaints (and paddings) kept for going back, each with the values before and after it: a step
  // back over the oldest of them once more are kept is no longer possible.
  static constexpr size_t kRepaints = 64;

  // The run starts with these values and counts on the screen and nothing shown.
  void Begin(const sfeld& values, Counts counts);
  // Shows `step` after the steps shown, first showing again any taken back; a repaint's values
  // are `snapshot`.
  void Show(const Step& step, const sfeld* snapshot = nullptr);

  const sfeld& Values() const { return values_; }
  const Insight& Known() const { return insight_; }
  // The counts after the last step shown, silent ones included.
  Counts CountsShown() const;

  // Takes back the last step shown: the values and counts are those before it. False at the first
  // step kept.
  bool Back();
  // Shows the step taken back last again. False when none is taken back.
  bool Forward();
  // Takes back the last step shown that counts, with the redraws that share its counts and the
  // silent steps that go with it (those before it, which it shows, and any after it): the screen
  // then shows the counted step before it, as it showed it. False when no step kept has fewer
  // counts, so that the first one stays.
  bool BackOneStep();
  // The step last shown, or null before the first.
  const Step* Current() const;
  // The step Forward would show, or null; and the first of those taken back that is not silent.
  const Step* NextTakenBack() const;
  const Step* NextTakenBackOperation() const;
  // The last step shown that is not silent, or null: the one the screen shows as the step.
  const Step* LastOperation() const;
  // How many steps are taken back now, and how many can be at most.
  size_t StepsBack() const { return back_; }
  size_t StepsKept() const { return history_.size(); }
  // How many of them are not silent.
  size_t OperationsKept() const { return operations_; }

 private:
  struct Repaint {
    sfeld before;
    sfeld after;
  };

  // Takes in `step`, whose new values are `repainted` where it sets values; `again` for a step
  // taken back before.
  void Apply(const Step& step, const sfeld* repainted, bool again);
  // `values` with the positions a padding marker names set to the padding value.
  static sfeld Padded(const sfeld& values, const Step& padding);
  void Undo(const Step& step, const sfeld& before);
  // What the marker history_[index] changed.
  const Insight::Before& BeforeMarker(size_t index) const;
  void Forget();
  // The repaint that history_[index], a repaint, keeps.
  Repaint& RepaintOf(size_t index);

  sfeld values_;
  Counts begun_;
  std::deque<Step> history_;
  // The repaints among history_, oldest first, and how many steps of history_ were forgotten.
  std::deque<Repaint> repaints_;
  std::deque<size_t> repaintSteps_;
  Insight insight_;
  // What each marker among history_ changed, oldest first, with the numbers of their steps.
  std::deque<Insight::Before> markers_;
  std::deque<size_t> markerSteps_;
  size_t forgotten_ = 0;
  // The steps among history_ that are not silent.
  size_t operations_ = 0;
  // Steps at the end of history_ that are taken back.
  size_t back_ = 0;
};
