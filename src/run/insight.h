// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "run/step.h"

// Positions first..last, or none.
struct Span {
  int32_t first = Step::kNone;
  int32_t last = Step::kNone;

  bool Empty() const { return first == Step::kNone || first > last; }
  bool Contains(int32_t p) const { return !Empty() && first <= p && p <= last; }
  bool operator==(const Span&) const = default;
};

// A call of a recursive procedure as its kCall marker told it.
struct Call {
  // The line of the procedure's head in the pseudo-code.
  uint16_t line = 0;
  Span range;
  int32_t figure = Step::kNone;
  bool operator==(const Call&) const = default;
};

// The figures of an Insight: everything its markers set but the calls.
struct InsightFigures {
  // The pass or phase, from 1; 0 before the first.
  int32_t pass = 0;
  Span finalPart;
  Span orderedPart;
  // Shaker-Sort's bounds and the direction of its sweep: 1 upwards, -1 downwards, 0 none.
  Span bounds;
  int32_t direction = 0;
  // Shell- and Comb-Sort's gap, 0 before the first.
  int32_t gap = 0;
  Span search;
  int32_t pivot = Step::kNone;
  Span heap;
  bool heapWhole = false;
  // Bitonic-Sort's stage, 0 before the first.
  int32_t stage = 0;
  // Oet-Sort: 1 while the phase compares the pairs from odd positions, 0 from even ones, -1
  // before the first.
  int32_t oddPhase = -1;
  // The values of the variables the algorithm named, by their number (see Marker::kVariable).
  static constexpr size_t kVariables = 8;
  std::array<int32_t, kVariables> variables = Unset();
  bool operator==(const InsightFigures&) const = default;

 private:
  static constexpr std::array<int32_t, kVariables> Unset() {
    std::array<int32_t, kVariables> unset{};
    unset.fill(Step::kNone);
    return unset;
  }
};

// What a watched algorithm has told of what it knows, after the markers shown so far: the state
// its markers build up (see Marker). Knows nothing of pixels or texts.
struct Insight : InsightFigures {
  // What a marker changed, so that it can be taken back.
  struct Before {
    InsightFigures figures;
    // The call a kReturn ended.
    std::optional<Call> returned;
  };

  // The calls begun and not returned, outermost first.
  std::vector<Call> calls;

  // Takes in a marker step and tells what it changed; any other step changes nothing.
  Before Apply(const Step& step);
  // Takes back the marker step that `before` was returned for, the last one applied.
  void Undo(const Step& step, const Before& before);
  // The range of the innermost call, or none.
  Span Range() const { return calls.empty() ? Span{} : calls.back().range; }
  // The positions the line of a value held outside them spans: the range the algorithm works on,
  // else the part ordered so far; none where it spans the whole plot.
  Span HeldLineSpan() const { return Range().Empty() ? orderedPart : Range(); }
  bool operator==(const Insight&) const = default;
};
