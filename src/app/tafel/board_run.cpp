// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tafel/board_run.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

sfeld StartArray(const std::vector<int32_t>& values) {
  sfeld start(kFeldLength, 0);
  std::copy(values.begin(), values.end(), start.begin() + 1);
  return start;
}

RecordedRun Record(int32_t verfahren, const sfeld& start, int32_t count) {
  sfeld sorted = start;
  return RecordRun(verfahren, sorted, count);
}

bool NamesPositions(const Step& step) {
  return step.kind != Step::Kind::kMarker && step.kind != Step::Kind::kCount &&
         step.kind != Step::Kind::kRepaint;
}

// "a".."z", then "A".."Z": enough for kMostBoardValues equal values.
std::string Letter(int32_t rank) {
  const char letter =
      rank < 26 ? static_cast<char>('a' + rank) : static_cast<char>('A' + rank - 26);
  return std::string(1, letter);
}

}  // namespace

BoardRun::BoardRun(int32_t verfahren, const std::vector<int32_t>& values)
    : BoardRun(verfahren, values,
               Record(verfahren, StartArray(values), static_cast<int32_t>(values.size()))) {}

BoardRun::BoardRun(int32_t verfahren, const std::vector<int32_t>& values, RecordedRun recorded)
    : verfahren_(verfahren),
      count_(static_cast<int32_t>(values.size())),
      start_(StartArray(values)),
      recorded_(std::move(recorded)),
      letters_(static_cast<size_t>(count_) + 1) {
  ReadSteps();
}

void BoardRun::ReadSteps() {
  // A counted step is an operation whose counts exceed those of the one before: a comparison
  // or a move. Binary Insert-Sort's count without a position goes with the operation after it.
  const auto& steps = recorded_.steps.steps;
  highest_ = count_;
  int64_t counted = 0;
  for (size_t index = 0; index < steps.size(); ++index) {
    const Step& step = steps[index];
    if (!step.Silent() && step.after.Steps() > counted) {
      operations_.push_back(index);
      counted = step.after.Steps();
    }
    if (NamesPositions(step)) {
      for (const int32_t p : {step.at, step.other}) {
        if (p == Step::kNone) continue;
        highest_ = std::max(highest_, p);
        usesSentinel_ = usesSentinel_ || p == 0;
      }
    }
    if (step.kind == Step::Kind::kMarker && step.MarkerKind() == Marker::kPadding)
      highest_ = std::max(highest_, step.other);
    if (step.kind == Step::Kind::kMarker && step.MarkerKind() == Marker::kEvent) {
      const auto event = static_cast<Event>(step.at);
      if (std::find(events_.begin(), events_.end(), event) == events_.end())
        events_.push_back(event);
    }
  }
  // Step k's state ends after the last operation before step k + 1: the silent steps after it
  // are shown with the next one.
  for (size_t k = 0; k < operations_.size(); ++k) {
    size_t end = k == 0 ? 0 : operations_[k - 1] + 1;
    for (size_t index = end; index < operations_[k]; ++index)
      if (!steps[index].Silent()) end = index + 1;
    ends_.push_back(end);
  }
  ends_.push_back(steps.size());
  std::sort(events_.begin(), events_.end());

  std::map<int32_t, int32_t> occurrences;
  for (int32_t origin = 1; origin <= count_; ++origin)
    ++occurrences[start_[static_cast<size_t>(origin)]];
  std::map<int32_t, int32_t> seen;
  for (int32_t origin = 1; origin <= count_; ++origin) {
    const int32_t value = start_[static_cast<size_t>(origin)];
    if (occurrences[value] > 1) letters_[static_cast<size_t>(origin)] = Letter(seen[value]++);
  }
}

int64_t BoardRun::StepBefore(size_t index) const {
  return std::lower_bound(operations_.begin(), operations_.end(), index) - operations_.begin();
}

bool BoardRun::Tells(int64_t k, Event event) const {
  if (k <= 0 || k > StepCount()) return false;
  const auto& steps = recorded_.steps.steps;
  const size_t next = k < StepCount() ? operations_[static_cast<size_t>(k)] : steps.size();
  for (size_t index = operations_[static_cast<size_t>(k - 1)] + 1; index < next; ++index) {
    const Step& step = steps[index];
    if (step.kind == Step::Kind::kMarker && step.MarkerKind() == Marker::kEvent &&
        static_cast<Event>(step.at) == event)
      return true;
  }
  return false;
}

const std::string& BoardRun::LetterOf(int32_t origin) const {
  static const std::string kNoLetter;
  if (origin < 1 || origin > count_) return kNoLetter;
  return letters_[static_cast<size_t>(origin)];
}

Board::Board(const BoardRun& run) : run_(run) {
  Restart();
  GoTo(0);
}

void Board::Restart() {
  shown_.Begin(run_.Start(), {});
  origins_.assign(run_.Start().size(), kNoOrigin);
  for (int32_t p = 1; p <= run_.Count(); ++p)
    origins_[static_cast<size_t>(p)] = p;
  applied_ = 0;
  hand_.clear();
  lastToldLine_ = 0;
}

void Board::GoTo(int64_t k) {
  k = std::clamp<int64_t>(k, 0, run_.StepCount());
  const size_t end = run_.EndOf(k);
  if (end < applied_) Restart();
  while (applied_ < end)
    ApplyNext();
  at_ = k;
}

void Board::ApplyNext() {
  const RecordedRun& recorded = run_.Recorded();
  const Step& step = recorded.steps.steps[applied_++];
  TrackOrigins(step);
  if (step.line != 0) lastToldLine_ = step.line;
  shown_.Show(step, step.kind == Step::Kind::kRepaint
                        ? &recorded.steps.snapshots[static_cast<size_t>(step.at)]
                        : nullptr);
}

void Board::TrackOrigins(const Step& step) {
  switch (step.kind) {
    case Step::Kind::kTake:
      TakeIntoHand(step.at, step.value);
      break;
    case Step::Kind::kPlacement: {
      // From a position its value's origin goes along; from the hand the one taken with that
      // value; Bitonic-Sort's padding comes from nowhere.
      int32_t origin = kNoOrigin;
      if (step.other != Step::kNone)
        origin = OriginAt(step.other);
      else if (step.value == kPaddingValue)
        origin = kPaddingOrigin;
      else
        origin = PlaceFromHand(step.at, step.value);
      origins_[static_cast<size_t>(step.at)] = origin;
      break;
    }
    case Step::Kind::kExchange:
      std::swap(origins_[static_cast<size_t>(step.at)], origins_[static_cast<size_t>(step.other)]);
      break;
    case Step::Kind::kMarker:
      // Bitonic-Sort's padding, written without an element operation.
      if (step.MarkerKind() == Marker::kPadding)
        for (int32_t p = step.at; p <= step.other; ++p)
          origins_[static_cast<size_t>(p)] = kPaddingOrigin;
      break;
    default:
      break;
  }
}

const Step* BoardRun::CountedStep(int64_t k) const {
  if (k <= 0 || k > StepCount()) return nullptr;
  return &recorded_.steps.steps[operations_[static_cast<size_t>(k - 1)]];
}

void Board::TakeIntoHand(int32_t position, int32_t value) {
  // A value taken earlier that still stands on the board was a copy the algorithm no longer
  // needs (the sifted value of Heapsort (Bottom-Up) once its path has moved up).
  std::erase_if(hand_, [&](const Held& held) {
    for (int32_t p = 1; p <= run_.HighestPosition(); ++p)
      if (OriginAt(p) == held.origin) return true;
    return false;
  });
  hand_.push_back({value, OriginAt(position)});
}

int32_t Board::PlaceFromHand(int32_t position, int32_t value) {
  // The oldest with that value: Heapsort (Bottom-Up) holds two, and places the one taken first.
  const auto held =
      std::find_if(hand_.begin(), hand_.end(), [&](const Held& h) { return h.value == value; });
  if (held == hand_.end()) return kNoOrigin;
  const int32_t origin = held->origin;
  // The sentinel slot holds a copy: the value stays in hand until it is placed among the data.
  if (position != 0) hand_.erase(held);
  return origin;
}

uint16_t Board::Line() const {
  const Step* operation = LastOperation();
  if (operation != nullptr && operation->line != 0) return operation->line;
  return lastToldLine_;
}

std::string Board::LabelAt(int32_t position) const {
  const int32_t origin = OriginAt(position);
  const int32_t value = Values()[static_cast<size_t>(position)];
  if (origin == kNoOrigin && position > run_.Count()) return {};
  return std::to_string(value) + run_.LetterOf(origin);
}
