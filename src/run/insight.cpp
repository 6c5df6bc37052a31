// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/insight.h"

// Folds marker steps into the current figures and the stack of open calls, and takes them back one
// at a time. Apply copies all the figures before it changes any, but of the calls it saves only
// the one a return pops. Undo therefore needs the same step with its own Before, newest first.
Insight::Before Insight::Apply(const Step& step) {
  Before before{static_cast<const InsightFigures&>(*this), std::nullopt};
  if (step.kind != Step::Kind::kMarker) return before;
  const Span span{step.at, step.other};
  switch (step.MarkerKind()) {
    case Marker::kPass:
      pass = step.at;
      break;
    case Marker::kFinal:
      finalPart = span;
      break;
    case Marker::kOrdered:
      orderedPart = span;
      break;
    case Marker::kBounds:
      bounds = span;
      direction = step.old;
      break;
    case Marker::kGap:
      gap = step.at;
      break;
    case Marker::kSearch:
      search = span;
      break;
    case Marker::kCall:
      calls.push_back({step.line, span, step.old});
      // A pivot belongs to the call that chose it.
      pivot = Step::kNone;
      break;
    case Marker::kReturn:
      // A return with no call open leaves `returned` empty, so undoing it pushes nothing.
      if (!calls.empty()) {
        before.returned = calls.back();
        calls.pop_back();
      }
      pivot = Step::kNone;
      break;
    case Marker::kPivot:
      pivot = step.at;
      break;
    case Marker::kHeap:
      heap = span;
      heapWhole = step.old == 1;
      break;
    case Marker::kStage:
      stage = step.at;
      break;
    case Marker::kPhase:
      pass = step.at;
      oddPhase = step.old;
      break;
    case Marker::kVariable:
      // Numbers outside 0..7 change nothing, which keeps the write within the array.
      if (step.at >= 0 && static_cast<size_t>(step.at) < kVariables)
        variables[static_cast<size_t>(step.at)] = step.other;
      break;
    case Marker::kYieldPoint:
    case Marker::kEvent:
    case Marker::kPadding:
      break;
  }
  return before;
}

void Insight::Undo(const Step& step, const Before& before) {
  if (step.kind != Step::Kind::kMarker) return;
  static_cast<InsightFigures&>(*this) = before.figures;
  // The calls are not among the figures just restored, so the entry a kCall pushed is popped here.
  if (step.MarkerKind() == Marker::kCall && !calls.empty()) calls.pop_back();
  if (before.returned) calls.push_back(*before.returned);
}
