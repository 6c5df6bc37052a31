// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "data/value_set.h"
#include "run/pseudo_code.h"
#include "run/recorded_run.h"
#include "run/shown_run.h"
#include "run/step.h"
#include "run/step_caption.h"
#include "support/value_lists.h"

// A watched run in words, for tables written by hand: every step it tells as "line: what", with
// the line of the pseudo-code the step carries ("3: compare 2 3", "1: i = 2", "4: final 1..1"),
// and the captions a watcher reads as the steps are shown one after another: the step's caption
// for each step that is not silent, the phase's after each marker that changes it.
struct ToldRun {
  std::vector<std::string> steps;
  std::vector<std::string> captions;
  // Whether every step names a line of the pseudo-code and every variable marker one of its
  // variables.
  bool namesOnlyItsCode = true;
};

inline std::string SpanInWords(int32_t first, int32_t last) {
  return std::to_string(first) + ".." + std::to_string(last);
}

inline std::string MarkerInWords(const Step& step, const PseudoCode& code) {
  switch (step.MarkerKind()) {
    case Marker::kPass:
      return "pass " + std::to_string(step.at);
    case Marker::kFinal:
      return "final " + SpanInWords(step.at, step.other);
    case Marker::kOrdered:
      return "ordered " + SpanInWords(step.at, step.other);
    case Marker::kBounds:
      return "bounds " + SpanInWords(step.at, step.other) + (step.old == 1 ? " up" : " down");
    case Marker::kVariable:
      if (step.at >= 0 && static_cast<size_t>(step.at) < code.variables.size())
        return std::string(code.variables[static_cast<size_t>(step.at)]) + " = " +
               std::to_string(step.other);
      return "variable " + std::to_string(step.at) + " = " + std::to_string(step.other);
    case Marker::kYieldPoint:
      return "yield point";
    case Marker::kEvent:
      if (step.at == static_cast<int32_t>(Event::kPassDone)) return "pass done";
      return "event " + std::to_string(step.at);
    default:
      return "marker " + std::to_string(step.value) + " " + std::to_string(step.at) + " " +
             std::to_string(step.other) + " " + std::to_string(step.old);
  }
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
      what = "take " + std::to_string(step.at);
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

// Records the algorithm numbered `verfahren` on `list` and tells it in words.
inline ToldRun TellRun(int32_t verfahren, const ValueList& list) {
  sfeld values(kFeldLength, 0);
  std::copy(list.begin(), list.end(), values.begin() + 1);
  const auto count = static_cast<int32_t>(list.size());
  ShownRun shown;
  shown.Begin(values, {});
  const RecordedRun recorded = RecordRun(verfahren, values, count);
  const PseudoCode code = PseudoCodeOf(verfahren);

  ToldRun told;
  std::string phase = PhaseCaption(shown.Known());
  for (const Step& step : recorded.steps.steps) {
    told.steps.push_back(StepInWords(step, code));
    if (step.line < 1 || step.line > code.lines.size()) told.namesOnlyItsCode = false;
    if (step.kind == Step::Kind::kMarker && step.MarkerKind() == Marker::kVariable &&
        (step.at < 0 || static_cast<size_t>(step.at) >= code.variables.size()))
      told.namesOnlyItsCode = false;

    shown.Show(step, step.kind == Step::Kind::kRepaint
                         ? &recorded.steps.snapshots[static_cast<size_t>(step.at)]
                         : nullptr);
    if (!step.Silent()) told.captions.push_back(StepCaption(step, shown.Values(), count));
    if (step.kind == Step::Kind::kMarker && PhaseCaption(shown.Known()) != phase) {
      phase = PhaseCaption(shown.Known());
      told.captions.push_back(phase);
    }
  }
  return told;
}

// An algorithm on a few values with what its watched run tells, written out by hand: the steps
// and the captions as tables of one entry a line, each starting with a line break.
struct ExplainedExample {
  const char* name;
  int32_t verfahren;
  ValueList values;
  const char* steps;
  const char* captions;
};

// A table as text, an entry a line, so that a failure shows the lines that differ.
inline std::string Table(const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& entry : entries)
    text += entry + "\n";
  return text;
}

// A table written out by hand, without the line break it starts with.
inline std::string Table(std::string_view written) {
  if (written.starts_with('\n')) written.remove_prefix(1);
  return std::string(written);
}

inline void PrintTo(const ExplainedExample& e, std::ostream* os) {
  *os << e.name;
}

// The markers that say what is final or in order, held against the values shown when each is
// told: a final part holds the values it holds at the end, an ordered part is in order, and
// outside Shaker-Sort's bounds every value is final. Each marker that claims too much, in words.
inline std::vector<std::string> OverclaimingMarkers(int32_t verfahren, const ValueList& list) {
  sfeld values(kFeldLength, 0);
  std::copy(list.begin(), list.end(), values.begin() + 1);
  const auto count = static_cast<int32_t>(list.size());
  ShownRun shown;
  shown.Begin(values, {});
  const RecordedRun recorded = RecordRun(verfahren, values, count);
  const PseudoCode code = PseudoCodeOf(verfahren);

  std::vector<std::string> overclaiming;
  for (const Step& step : recorded.steps.steps) {
    shown.Show(step, step.kind == Step::Kind::kRepaint
                         ? &recorded.steps.snapshots[static_cast<size_t>(step.at)]
                         : nullptr);
    if (step.kind != Step::Kind::kMarker) continue;
    const sfeld& now = shown.Values();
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
    if (!holds) overclaiming.push_back(StepInWords(step, code));
  }
  return overclaiming;
}

// Value lists to hold the markers against: a handful with repeats, descending, ascending, equal.
inline const std::vector<ValueList> kMarkerChecks{
    {12, 5, 19, 5, 3, 17, 8, 8, 1, 14, 20, 2, 9, 5, 11, 16, 0, 7, 13, 6},
    {8, 7, 6, 5, 4, 3, 2, 1},
    {1, 2, 3, 4, 5, 6, 7, 8},
    {4, 4, 4, 4, 4},
};
