// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "run/comparison.h"
#include "run/marker.h"

// A run's counts: its comparisons and its element moves.
struct Counts {
  int64_t vergleiche = 0;
  int64_t tauschungen = 0;
  int64_t Steps() const { return vergleiche + tauschungen; }
  bool operator==(const Counts&) const = default;
};

// One thing a watched run did, with the counts after it: what the screen needs to show it, and
// what it replaced, so that it can be shown backwards too. A step names positions and values of
// the value array, never a pixel, and nothing of the thread that made it.
struct Step {
  enum class Kind : uint8_t {
    // A counted comparison: the values at positions `at` and `other`, or at position `at` and
    // `value`, a value held outside the positions (then `other` is kNone).
    kComparison,
    // A counted comparison that names no position: binary Insert-Sort counts one per search.
    kCount,
    // The value at position `at`, `value`, taken into hand; nothing moves.
    kTake,
    // Position `at` changed from `old` to `value`, which came from position `other`, or from
    // the hand when `other` is kNone.
    kPlacement,
    // Positions `at` and `other` exchanged their values: `value` was at `at` and is now at
    // `other`, `old` was at `other` and is now at `at`.
    kExchange,
    // The mark of position `at`, holding `value`, drawn again where it is.
    kRedraw,
    // The whole plot drawn anew from the values as they were then: the snapshot numbered `at`
    // of the batch the step came in.
    kRepaint,
    // Something the algorithm knows from here on, such as a range, a pivot, a gap or a phase:
    // `value` holds its Marker, `at`, `other` and `old` its positions or figures. Changes and
    // counts nothing.
    kMarker,
  };
  // No position, or no value.
  static constexpr int32_t kNone = Comparison::kNone;

  Kind kind;
  // For a comparison, the roles of its two sides.
  Role atRole = Role::kNone;
  Role otherRole = Role::kNone;
  int32_t at = kNone;
  int32_t other = kNone;
  int32_t value = kNone;
  int32_t old = kNone;
  // The line of the algorithm's pseudo-code that made the step, or 0 where none is told.
  uint16_t line = 0;
  Counts after;

  static Step Compared(const Comparison& c, Counts after) {
    return {.kind = Kind::kComparison,
            .atRole = c.firstRole,
            .otherRole = c.secondRole,
            .at = c.first,
            .other = c.second,
            .value = c.held,
            .after = after};
  }
  static Step Counted(Counts after) { return {.kind = Kind::kCount, .after = after}; }
  static Step Taken(int32_t at, int32_t value, Counts after) {
    return {.kind = Kind::kTake, .at = at, .value = value, .after = after};
  }
  static Step Placed(int32_t at, int32_t old, int32_t value, int32_t from, Counts after) {
    return {.kind = Kind::kPlacement,
            .at = at,
            .other = from,
            .value = value,
            .old = old,
            .after = after};
  }
  static Step Exchanged(int32_t i, int32_t j, int32_t vi, int32_t vj, Counts after) {
    return {.kind = Kind::kExchange, .at = i, .other = j, .value = vi, .old = vj, .after = after};
  }
  static Step Redrawn(int32_t at, int32_t value, Counts after) {
    return {.kind = Kind::kRedraw, .at = at, .value = value, .after = after};
  }
  static Step Repainted(int32_t snapshot, Counts after) {
    return {.kind = Kind::kRepaint, .at = snapshot, .after = after};
  }
  static Step Marked(Marker marker, int32_t a, int32_t b, int32_t c, Counts after) {
    return {.kind = Kind::kMarker,
            .at = a,
            .other = b,
            .value = static_cast<int32_t>(marker),
            .old = c,
            .after = after};
  }

  // The marker of a kMarker step.
  Marker MarkerKind() const { return static_cast<Marker>(value); }
  // Whether the step sets values that no element operation moved: a repaint's snapshot, or the
  // padding a marker tells.
  bool SetsValues() const {
    return kind == Kind::kRepaint || (kind == Kind::kMarker && MarkerKind() == Marker::kPadding);
  }

  // Whether the step shows on the plot or in the figures as a step of its own; a silent one
  // (a count without position, a take, a marker) goes with the step it precedes.
  bool Silent() const {
    return kind == Kind::kCount || kind == Kind::kTake || kind == Kind::kMarker;
  }
  bool operator==(const Step&) const = default;
};

// A step is small: the player keeps a history of a hundred thousand and more.
static_assert(sizeof(Step) <= 40);
