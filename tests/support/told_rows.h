// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/value_set.h"
#include "run/insight.h"
#include "run/marker.h"
#include "run/pseudo_code.h"
#include "run/recorded_run.h"
#include "run/shown_run.h"
#include "run/step.h"
#include "run/step_caption.h"
#include "support/value_lists.h"

// A watched run of a few values told as rows of text, one per step, as a table of a test spells
// them out by hand:
// - a step that shows: its pseudo-code line and its caption, "5 | Vergleich: ...";
// - a take or a count that names no position: "2 | take feld[2] = 1", "4 | count";
// - a marker in short: "pass 1", "heap 2..5 building", "x = 1" (named from the pseudo-code's
//   variables), "event PassDone", "yield", followed by " » " and the phase caption when it
//   changed the phase ("(none)" when the caption went away).

inline std::string ToldSpan(int32_t first, int32_t last) {
  return std::to_string(first) + ".." + std::to_string(last);
}

inline std::string ToldEvent(int32_t event) {
  switch (static_cast<Event>(event)) {
    case Event::kPassDone:
      return "PassDone";
    case Event::kNewGap:
      return "NewGap";
    case Event::kPivotPlaced:
      return "PivotPlaced";
    case Event::kPartitionDone:
      return "PartitionDone";
    case Event::kHeapBuilt:
      return "HeapBuilt";
    case Event::kTakenOff:
      return "TakenOff";
    case Event::kRangeDone:
      return "RangeDone";
    case Event::kThirdDone:
      return "ThirdDone";
    case Event::kStageDone:
      return "StageDone";
  }
  return "Event" + std::to_string(event);
}

inline std::string ToldMarker(const Step& step, const PseudoCode& code) {
  const std::string span = ToldSpan(step.at, step.other);
  switch (step.MarkerKind()) {
    case Marker::kPass:
      return "pass " + std::to_string(step.at);
    case Marker::kFinal:
      return "final " + span;
    case Marker::kOrdered:
      return "ordered " + span;
    case Marker::kBounds:
      return "bounds " + span + (step.old < 0 ? " down" : " up");
    case Marker::kGap:
      return "gap " + std::to_string(step.at);
    case Marker::kSearch:
      return "search " + span;
    case Marker::kCall:
      return std::to_string(step.line) + " | call " + span + " " + std::to_string(step.old);
    case Marker::kReturn:
      return "return";
    case Marker::kPivot:
      return "pivot " + std::to_string(step.at);
    case Marker::kHeap:
      return "heap " + span + (step.old == 1 ? " whole" : " building");
    case Marker::kStage:
      return "stage " + std::to_string(step.at);
    case Marker::kPhase:
      return "phase " + std::to_string(step.at) + (step.old == 1 ? " odd" : " even");
    case Marker::kVariable: {
      const bool named = step.at >= 0 && static_cast<size_t>(step.at) < code.variables.size();
      const std::string name = named ? std::string(code.variables[static_cast<size_t>(step.at)])
                                     : "variable " + std::to_string(step.at);
      return name + " = " + std::to_string(step.other);
    }
    case Marker::kYieldPoint:
      return "yield";
    case Marker::kEvent:
      return "event " + ToldEvent(step.at);
    case Marker::kPadding:
      return "padding " + ToldSpan(step.at, step.other);
  }
  return "marker " + std::to_string(step.value);
}

// Runs algorithm `verfahren` on `input` as a recorded, watched run, and tells its steps.
inline std::vector<std::string> ToldRows(int32_t verfahren, const ValueList& input) {
  sfeld values(kFeldLength, 0);
  std::copy(input.begin(), input.end(), values.begin() + 1);
  const sfeld start = values;
  const auto count = static_cast<int32_t>(input.size());
  const RecordedRun recorded = RecordRun(verfahren, values, count);
  const PseudoCode code = PseudoCodeOf(verfahren);

  ShownRun shown;
  shown.Begin(start, {});
  std::string phase;
  std::vector<std::string> rows;
  for (const Step& step : recorded.steps.steps) {
    shown.Show(step, step.kind == Step::Kind::kRepaint
                         ? &recorded.steps.snapshots[static_cast<size_t>(step.at)]
                         : nullptr);
    const std::string line = std::to_string(step.line) + " | ";
    switch (step.kind) {
      case Step::Kind::kMarker: {
        std::string row = ToldMarker(step, code);
        const std::string now = PhaseCaption(shown.Known());
        if (now != phase) row += " » " + (now.empty() ? std::string("(none)") : now);
        phase = now;
        rows.push_back(row);
        break;
      }
      case Step::Kind::kTake:
        rows.push_back(line + "take feld[" + std::to_string(step.at) +
                       "] = " + std::to_string(step.value));
        break;
      case Step::Kind::kCount:
        rows.push_back(line + "count");
        break;
      default:
        rows.push_back(line + StepCaption(step, shown.Values(), count));
        break;
    }
  }
  return rows;
}

// The rows told, row by row against those expected, so that a failure names the first rows that
// differ rather than two long lists.
inline void ExpectRows(const std::vector<std::string>& told,
                       const std::vector<std::string>& expected) {
  const size_t common = std::min(told.size(), expected.size());
  for (size_t k = 0; k < common; ++k)
    EXPECT_EQ(told[k], expected[k]) << "row " << k;
  EXPECT_EQ(told.size(), expected.size());
  for (size_t k = common; k < told.size(); ++k)
    ADD_FAILURE() << "row " << k << " told beyond those expected: " << told[k];
}

// The value of the variable named `name` in the pseudo-code `code` as the markers told it so far,
// or Step::kNone when the code names no such variable or none was told.
inline int32_t ToldVariable(const Insight& known, const PseudoCode& code, std::string_view name) {
  for (size_t k = 0; k < code.variables.size() && k < Insight::kVariables; ++k)
    if (code.variables[k] == name) return known.variables[k];
  return Step::kNone;
}

// Which lines of an algorithm's pseudo-code make which kind of step, and what its variables
// must say at each of its comparisons.
struct StepLines {
  std::string name;
  int32_t verfahren;
  std::set<uint16_t> comparisons;
  // Placements from another position, and from the hand.
  std::set<uint16_t> moves;
  std::set<uint16_t> placements;
  std::set<uint16_t> exchanges;
  std::set<uint16_t> takes;
  std::set<uint16_t> counts;
  // Empty when the comparison `step` agrees with what the markers told before it (`known`, the
  // values `values` as shown, read through `code`); otherwise what disagrees.
  std::function<std::string(const Step& step, const Insight& known, const sfeld& values,
                            const PseudoCode& code)>
      agrees;
};

inline void PrintTo(const StepLines& c, std::ostream* os) {
  *os << c.name;
}

// The lines that make steps of `step`'s kind.
inline const std::set<uint16_t>& LinesOfKind(const StepLines& c, const Step& step) {
  static const std::set<uint16_t> none;
  switch (step.kind) {
    case Step::Kind::kComparison:
      return c.comparisons;
    case Step::Kind::kPlacement:
      return step.other == Step::kNone ? c.placements : c.moves;
    case Step::Kind::kExchange:
      return c.exchanges;
    case Step::Kind::kTake:
      return c.takes;
    case Step::Kind::kCount:
      return c.counts;
    default:
      return none;
  }
}

// Runs c's algorithm on `input` and checks every step that counts or takes against c's lines,
// every comparison against c's `agrees`, and every variable told against the code's list.
inline void ExpectStepsFromTheirLines(const StepLines& c, const ValueList& input) {
  sfeld values(kFeldLength, 0);
  std::copy(input.begin(), input.end(), values.begin() + 1);
  const sfeld start = values;
  const RecordedRun recorded = RecordRun(c.verfahren, values, static_cast<int32_t>(input.size()));
  const PseudoCode code = PseudoCodeOf(c.verfahren);
  ASSERT_FALSE(code.Empty());
  ShownRun shown;
  shown.Begin(start, {});
  size_t index = 0;
  for (const Step& step : recorded.steps.steps) {
    const Insight before = shown.Known();
    shown.Show(step, step.kind == Step::Kind::kRepaint
                         ? &recorded.steps.snapshots[static_cast<size_t>(step.at)]
                         : nullptr);
    if (step.kind == Step::Kind::kMarker) {
      if (step.MarkerKind() == Marker::kVariable) {
        EXPECT_LT(static_cast<size_t>(step.at), code.variables.size()) << "step " << index;
      }
    } else {
      EXPECT_TRUE(LinesOfKind(c, step).contains(step.line))
          << "step " << index << " of kind " << static_cast<int>(step.kind) << " from line "
          << step.line << ": " << code.Line(step.line);
    }
    if (step.kind == Step::Kind::kComparison) {
      EXPECT_EQ(c.agrees(step, before, shown.Values(), code), "") << "step " << index;
    }
    ++index;
  }
}
