// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/insight.h"

namespace {

Insight::Before SpanBefore(const Span& span, int32_t c = Step::kNone) {
  return {span.first, span.last, c};
}

}  // namespace

Insight::Before Insight::Apply(const Step& step) {
  if (step.kind != Step::Kind::kMarker) return {};
  const Span span{step.at, step.other};
  Before before;
  switch (step.MarkerKind()) {
    case Marker::kPass:
      before.a = pass;
      pass = step.at;
      break;
    case Marker::kFinal:
      before = SpanBefore(finalPart);
      finalPart = span;
      break;
    case Marker::kOrdered:
      before = SpanBefore(orderedPart);
      orderedPart = span;
      break;
    case Marker::kBounds:
      before = SpanBefore(bounds, direction);
      bounds = span;
      direction = step.old;
      break;
    case Marker::kGap:
      before.a = gap;
      gap = step.at;
      break;
    case Marker::kSearch:
      before = SpanBefore(search);
      search = span;
      break;
    case Marker::kCall:
      before.a = pivot;
      calls.push_back({step.line, span, step.old});
      // A pivot belongs to the call that chose it.
      pivot = Step::kNone;
      break;
    case Marker::kReturn:
      before.d = pivot;
      if (!calls.empty()) {
        const Call& returned = calls.back();
        before = {
            returned.range.first, returned.range.last, returned.figure, pivot, returned.line, true};
        calls.pop_back();
      }
      pivot = Step::kNone;
      break;
    case Marker::kPivot:
      before.a = pivot;
      pivot = step.at;
      break;
    case Marker::kHeap:
      before = SpanBefore(heap, heapWhole ? 1 : 0);
      heap = span;
      heapWhole = step.old == 1;
      break;
    case Marker::kStage:
      before.a = stage;
      stage = step.at;
      break;
    case Marker::kPhase:
      before = {pass, oddPhase};
      pass = step.at;
      oddPhase = step.old;
      break;
    case Marker::kVariable:
      if (step.at >= 0 && static_cast<size_t>(step.at) < kVariables) {
        before.a = variables[static_cast<size_t>(step.at)];
        variables[static_cast<size_t>(step.at)] = step.other;
      }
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
  const Span span{before.a, before.b};
  switch (step.MarkerKind()) {
    case Marker::kPass:
      pass = before.a;
      break;
    case Marker::kFinal:
      finalPart = span;
      break;
    case Marker::kOrdered:
      orderedPart = span;
      break;
    case Marker::kBounds:
      bounds = span;
      direction = before.c;
      break;
    case Marker::kGap:
      gap = before.a;
      break;
    case Marker::kSearch:
      search = span;
      break;
    case Marker::kCall:
      if (!calls.empty()) calls.pop_back();
      pivot = before.a;
      break;
    case Marker::kReturn:
      if (before.returned) calls.push_back({before.line, span, before.c});
      pivot = before.d;
      break;
    case Marker::kPivot:
      pivot = before.a;
      break;
    case Marker::kHeap:
      heap = span;
      heapWhole = before.c == 1;
      break;
    case Marker::kStage:
      stage = before.a;
      break;
    case Marker::kPhase:
      pass = before.a;
      oddPhase = before.b;
      break;
    case Marker::kVariable:
      if (step.at >= 0 && static_cast<size_t>(step.at) < kVariables)
        variables[static_cast<size_t>(step.at)] = before.a;
      break;
    case Marker::kYieldPoint:
    case Marker::kEvent:
    case Marker::kPadding:
      break;
  }
}
