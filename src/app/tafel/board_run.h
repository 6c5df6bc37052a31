// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/value_set.h"
#include "run/marker.h"
#include "run/recorded_run.h"
#include "run/shown_run.h"

// A whole run of one algorithm on the Tafel's values, recorded before anything is shown, so that
// its timeline is exact: step k is the k-th step the main window counts as one (a counted
// comparison or an element move), shown as the main window shows it: with the silent steps and
// markers before it, which tell what it is done with (its variables, its range), and the redraws
// after it; those after it that are silent go with the next one. The last step takes in
// everything after it. Knows no widget.
class BoardRun {
 public:
  // Records `verfahren` on `values` (positions 1..values.size()).
  BoardRun(int32_t verfahren, const std::vector<int32_t>& values);
  // The steps `recorded` of a run of `verfahren` on `values`, as told elsewhere.
  BoardRun(int32_t verfahren, const std::vector<int32_t>& values, RecordedRun recorded);

  int32_t Verfahren() const { return verfahren_; }
  int32_t Count() const { return count_; }
  // The value array the run starts from: the values at 1..Count(), zeros around them.
  const sfeld& Start() const { return start_; }
  const RecordedRun& Recorded() const { return recorded_; }
  // N: the number of counted steps.
  int64_t StepCount() const { return static_cast<int64_t>(operations_.size()); }
  // The recorded steps that the state at step k (0..N) takes in: those before this index.
  size_t EndOf(int64_t k) const { return ends_[static_cast<size_t>(k)]; }
  // The counted step k (1..N), or null.
  const Step* CountedStep(int64_t k) const;
  // Where the run stands at recorded step `index`: the last step k counted before it.
  int64_t StepBefore(size_t index) const;
  // The events the run tells, each once, in the order of Event.
  const std::vector<Event>& EventsTold() const { return events_; }
  // Whether the run tells `event` once step k is done, before step k + 1.
  bool Tells(int64_t k, Event event) const;
  // The letter that tells equal values apart, for the value that started at `origin`: "a", "b"
  // ... in the order of their start positions; empty for a value that occurs once.
  const std::string& LetterOf(int32_t origin) const;
  // The highest position the run writes or compares: Count(), or beyond it where Bitonic-Sort
  // pads the values.
  int32_t HighestPosition() const { return highest_; }
  // Whether the run uses position 0, Insert-Sort's sentinel slot.
  bool UsesSentinel() const { return usesSentinel_; }

 private:
  int32_t verfahren_;
  int32_t count_;
  sfeld start_;
  RecordedRun recorded_;
  // The recorded index of each counted step, and the end of what the state at each step takes in.
  std::vector<size_t> operations_;
  std::vector<size_t> ends_;
  std::vector<Event> events_;
  void ReadSteps();

  std::vector<std::string> letters_;
  int32_t highest_ = 0;
  bool usesSentinel_ = false;
};

// Where a value on the board started: its start position, or one of these.
inline constexpr int32_t kNoOrigin = 0;
inline constexpr int32_t kPaddingOrigin = -1;

// The board at one step of a BoardRun: values, letters, markers, counts, the step shown and the
// line of code it came from, exactly as after that many steps. Goes forwards by showing the steps
// that follow, backwards by playing the run again from its start.
class Board {
 public:
  explicit Board(const BoardRun& run);

  void GoTo(int64_t k);
  int64_t At() const { return at_; }

  const sfeld& Values() const { return shown_.Values(); }
  const Insight& Known() const { return shown_.Known(); }
  Counts CountsShown() const { return shown_.CountsShown(); }
  // The counted step k itself, or null at step 0.
  const Step* LastOperation() const { return run_.CountedStep(at_); }
  // The line of the pseudo-code the step shown came from (0 where none is told): the counted
  // step's own, or the last one told before it.
  uint16_t Line() const;
  // Where the value at `position` started (kNoOrigin, kPaddingOrigin, or 1..Count()).
  int32_t OriginAt(int32_t position) const { return origins_[static_cast<size_t>(position)]; }
  // The value at `position` with its letter: "3a", "17"; padding is the padding value.
  std::string LabelAt(int32_t position) const;

 private:
  void Restart();
  void ApplyNext();
  void TrackOrigins(const Step& step);
  void TakeIntoHand(int32_t position, int32_t value);
  // The origin of `value` placed at `position` from the hand.
  int32_t PlaceFromHand(int32_t position, int32_t value);

  // A value the algorithm holds outside the positions, and where it started.
  struct Held {
    int32_t value;
    int32_t origin;
  };

  const BoardRun& run_;
  ShownRun shown_;
  std::vector<int32_t> origins_;
  size_t applied_ = 0;
  int64_t at_ = 0;
  // The values taken and not yet placed among the data, oldest first.
  std::vector<Held> hand_;
  uint16_t lastToldLine_ = 0;
};
