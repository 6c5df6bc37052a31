// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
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

// A watched run in words, a row a step, for tables written by hand: the line of the pseudo-code
// the step carries and what it does ("3: compare 2 3", "1: i = 2", "4: final 1..1"), then, for a
// step that is not silent, the caption a watcher reads as the steps are shown one after another
// ("3: compare 2 3 | Vergleich: ..."), and, after a marker that changes the phase, the phase's
// caption ("4: heap 2..5 building » Heap 2..5, im Aufbau", "» (none)" when it went away).
struct ToldRun {
  std::vector<std::string> rows;
  // The captions alone, in the order they are read.
  std::vector<std::string> captions;
  // Whether every step names a line of the pseudo-code and every variable marker one of its
  // variables.
  bool namesOnlyItsCode = true;
  // Whether every kReturn ended a call begun before it, and none was left open at the end.
  bool callsNest = true;
};

inline std::string SpanInWords(int32_t first, int32_t last) {
  return std::to_string(first) + ".." + std::to_string(last);
}

inline std::string EventInWords(int32_t event) {
  switch (static_cast<Event>(event)) {
    case Event::kPassDone:
      return "pass done";
    case Event::kNewGap:
      return "new gap";
    case Event::kPivotPlaced:
      return "pivot placed";
    case Event::kPartitionDone:
      return "partition done";
    case Event::kHeapBuilt:
      return "heap built";
    case Event::kTakenOff:
      return "taken off";
    case Event::kRangeDone:
      return "range done";
    case Event::kThirdDone:
      return "third done";
    case Event::kStageDone:
      return "stage done";
  }
  return "event " + std::to_string(event);
}

inline std::string MarkerInWords(const Step& step, const PseudoCode& code) {
  const std::string span = SpanInWords(step.at, step.other);
  switch (step.MarkerKind()) {
    case Marker::kPass:
      return "pass " + std::to_string(step.at);
    case Marker::kFinal:
      return "final " + span;
    case Marker::kOrdered:
      return "ordered " + span;
    case Marker::kBounds:
      return "bounds " + span + (step.old == 1 ? " up" : " down");
    case Marker::kGap:
      return "gap " + std::to_string(step.at);
    case Marker::kSearch:
      return "search " + span;
    case Marker::kCall:
      return "call " + span +
             (step.old != Step::kNone ? " (" + std::to_string(step.old) + ")" : "");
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
    case Marker::kVariable:
      if (step.at >= 0 && static_cast<size_t>(step.at) < code.variables.size())
        return std::string(code.variables[static_cast<size_t>(step.at)]) + " = " +
               std::to_string(step.other);
      return "variable " + std::to_string(step.at) + " = " + std::to_string(step.other);
    case Marker::kYieldPoint:
      return "yield point";
    case Marker::kEvent:
      return EventInWords(step.at);
    case Marker::kPadding:
      return "padding " + span;
  }
  return "marker " + std::to_string(step.value) + " " + span + " " + std::to_string(step.old);
}

inline std::string StepInWords(const Step& step, const PseudoCode& code) {
  std::string what;
  switch (step.kind) {
    case Step::Kind::kComparison:
      what = step.other != Step::kNone
                 ? "compare " + std::to_string(step.at) + " " + std::to_string(step.other)
                 : "compare " + std::to_string(step.at) + " with " + std::to_string(step.value);
      break;
    case Step::Kind::kCount:
      what = "count";
      break;
    case Step::Kind::kTake:
      what = "take feld[" + std::to_string(step.at) + "] = " + std::to_string(step.value);
      break;
    case Step::Kind::kPlacement:
      what = "place " + std::to_string(step.at) +
             (step.other != Step::kNone ? " from " + std::to_string(step.other) : " from hand");
      break;
    case Step::Kind::kExchange:
      what = "exchange " + std::to_string(step.at) + " " + std::to_string(step.other);
      break;
    case Step::Kind::kRedraw:
      what = "redraw " + std::to_string(step.at);
      break;
    case Step::Kind::kRepaint:
      what = "repaint";
      break;
    case Step::Kind::kMarker:
      what = MarkerInWords(step, code);
      break;
  }
  return std::to_string(step.line) + ": " + what;
}

// A run of the algorithm numbered `verfahren` on a few values, recorded, and shown to a watcher
// step by step as the caller goes through its steps.
struct ReplayedRun {
  ReplayedRun(int32_t verfahren, const ValueList& list)
      : count(static_cast<int32_t>(list.size())), code(PseudoCodeOf(verfahren)) {
    std::copy(list.begin(), list.end(), sorted.begin() + 1);
    shown.Begin(sorted, {});
    recorded = RecordRun(verfahren, sorted, count);
  }

  const auto& Steps() const { return recorded.steps.steps; }

  void Show(const Step& step) {
    shown.Show(step, step.kind == Step::Kind::kRepaint
                         ? &recorded.steps.snapshots[static_cast<size_t>(step.at)]
                         : nullptr);
  }

  int32_t count;
  // The values as the run leaves them, sorted, with room for a sentinel and padding.
  sfeld sorted = sfeld(kFeldLength, 0);
  RecordedRun recorded;
  PseudoCode code;
  ShownRun shown;
};

// Records the algorithm numbered `verfahren` on `list` and tells it in words.
inline ToldRun TellRun(int32_t verfahren, const ValueList& list) {
  ReplayedRun run(verfahren, list);
  const PseudoCode& code = run.code;
  const ShownRun& shown = run.shown;

  ToldRun told;
  std::string phase = PhaseCaption(shown.Known());
  for (const Step& step : run.Steps()) {
    std::string row = StepInWords(step, code);
    if (step.line < 1 || step.line > code.lines.size()) told.namesOnlyItsCode = false;
    const bool marker = step.kind == Step::Kind::kMarker;
    if (marker && step.MarkerKind() == Marker::kVariable &&
        (step.at < 0 || static_cast<size_t>(step.at) >= code.variables.size()))
      told.namesOnlyItsCode = false;
    if (marker && step.MarkerKind() == Marker::kReturn && shown.Known().calls.empty())
      told.callsNest = false;

    run.Show(step);
    if (!step.Silent()) {
      told.captions.push_back(StepCaption(step, shown.Values(), run.count));
      row += " | " + told.captions.back();
    }
    if (marker && PhaseCaption(shown.Known()) != phase) {
      phase = PhaseCaption(shown.Known());
      told.captions.push_back(phase);
      row += " » " + (phase.empty() ? std::string("(none)") : phase);
    }
    told.rows.push_back(row);
  }
  if (!shown.Known().calls.empty()) told.callsNest = false;
  return told;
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

// An algorithm on a few values with the rows its watched run tells, written out by hand.
struct ExplainedExample {
  std::string name;
  int32_t verfahren;
  ValueList values;
  std::vector<std::string> rows;
};

inline void PrintTo(const ExplainedExample& e, std::ostream* os) {
  *os << e.name;
}

// The markers that say what is final or in order, held against the values shown when each is
// told: a final part holds the values it holds at the end, an ordered part is in order, and
// outside Shaker-Sort's bounds every value is final. Each marker that claims too much, in words.
inline std::vector<std::string> OverclaimingMarkers(int32_t verfahren, const ValueList& list) {
  ReplayedRun run(verfahren, list);
  const sfeld& values = run.sorted;
  const int32_t count = run.count;

  std::vector<std::string> overclaiming;
  for (const Step& step : run.Steps()) {
    run.Show(step);
    if (step.kind != Step::Kind::kMarker) continue;
    const sfeld& now = run.shown.Values();
    const Span span{step.at, step.other};
    bool holds = true;
    for (int32_t p = 1; p <= count; ++p) {
      const bool isFinal = now[static_cast<size_t>(p)] == values[static_cast<size_t>(p)];
      switch (step.MarkerKind()) {
        case Marker::kFinal:
          holds = holds && (!span.Contains(p) || isFinal);
          break;
        case Marker::kOrdered:
          holds = holds && (!span.Contains(p) || !span.Contains(p - 1) ||
                            now[static_cast<size_t>(p - 1)] <= now[static_cast<size_t>(p)]);
          break;
        case Marker::kBounds:
          holds = holds && (span.Contains(p) || isFinal);
          break;
        default:
          break;
      }
    }
    if (!holds) overclaiming.push_back(StepInWords(step, run.code));
  }
  return overclaiming;
}

// Twenty values with repeats: equal neighbours, a run of equal values apart, the smallest late.
inline const ValueList kTwentyWithRepeats{12, 5, 19, 5, 3,  17, 8, 8, 1,  14,
                                          20, 2, 9,  5, 11, 16, 0, 7, 13, 6};

// Value lists to hold the markers against: a handful with repeats, descending, ascending, equal.
inline const std::vector<ValueList> kMarkerChecks{
    kTwentyWithRepeats,
    {8, 7, 6, 5, 4, 3, 2, 1},
    {1, 2, 3, 4, 5, 6, 7, 8},
    {4, 4, 4, 4, 4},
};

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
  ReplayedRun run(c.verfahren, input);
  const PseudoCode& code = run.code;
  ASSERT_FALSE(code.Empty());
  size_t index = 0;
  for (const Step& step : run.Steps()) {
    const Insight before = run.shown.Known();
    run.Show(step);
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
      EXPECT_EQ(c.agrees(step, before, run.shown.Values(), code), "") << "step " << index;
    }
    ++index;
  }
}

// Appends `what` to `wrong`, the list of what disagrees, when `holds` is false.
inline void NoteUnless(std::string& wrong, bool holds, const char* what) {
  if (!holds) wrong += std::string(wrong.empty() ? "" : ", ") + what;
}
