// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/explanation/explanation_picture.h"

#include <algorithm>
#include <cstdlib>

#include "run/algorithm_table.h"
#include "run/step_caption.h"
#include "run/tempo.h"

namespace {

// Turns the state of a watched run into an ExplanationPicture, in pixel columns and rows, without
// drawing anything. PictureOf turns away runs it cannot show, then lets a PictureBuilder append to
// one picture: captions first, then what the algorithm has told, then the large view. Positions
// are 1-based and are cut to 1..count or tested against it before a value is read at them. A run
// that does not tell its steps still gets captions and, in the large view, marks.
constexpr int32_t kShellSort = NumberOf("Shell-Sort");
constexpr int32_t kStoogeSort = NumberOf("Stooge-Sort");
// Oet-Sort's pairs get ticks of their own only where two of them lie this many pixels apart.
constexpr int32_t kLeastPairSpacing = 6;

using Picture = ExplanationPicture;

// Builds the picture of one run; every position it draws lies in 1..count.
class PictureBuilder {
 public:
  // Dereferences run.known at once, so PictureOf has to rule out null before it constructs a
  // builder.
  PictureBuilder(const ExplainedRun& run, const PlotScale& scale, bool largeView)
      : run_(run), known_(*run.known), scale_(scale), largeView_(largeView) {}

  // To be called once per builder, because the finished picture is moved out of the member at the
  // end.
  Picture Build() {
    if (largeView_) picture_.lineWidth = 3;
    AddCaptions();
    if (run_.told) {
      AddParts();
      AddCall();
      AddGap();
      AddSearch();
      AddPairTicks();
      if (const Step* op = Comparison(); op != nullptr) AddRoles(*op);
    }
    // Stands outside the test of told: the large marks need only the values, and AddLargeView
    // tests told itself before it adds rings and the held line.
    if (largeView_) AddLargeView();
    return std::move(picture_);
  }

 private:
  bool OnPlot(int32_t p) const { return p >= 1 && p <= run_.count; }
  int32_t X(int32_t p) const { return scale_.ColumnByQuotientOf(p); }
  // Reads the values at p, so whoever calls MarkOf has to know that p lies in 1..count.
  int32_t RowAt(int32_t p) const { return scale_.RowOf((*run_.values)[static_cast<size_t>(p)]); }
  Picture::Point MarkOf(int32_t p) const { return {X(p), RowAt(p)}; }
  // From the left edge of the first mark to the right edge of the last.
  Picture::Columns ColumnsOf(Span span) const { return {X(span.first) - 2, X(span.last) + 2}; }
  // The part of `span` on the plot, or an empty span.
  Span Clipped(Span span) const {
    if (span.Empty()) return {};
    // With count 10, 8..12 becomes 8..10, while 12..15 becomes 12..10, which ends before it begins
    // and is replaced by the default Span.
    const Span clipped{std::max(span.first, 1), std::min(span.last, run_.count)};
    return clipped.Empty() ? Span{} : clipped;
  }
  const Step* Comparison() const {
    const Step* op = run_.operation;
    return op != nullptr && op->kind == Step::Kind::kComparison ? op : nullptr;
  }

  // The phase comes first and does not depend on the rate. The second line is either the waiting
  // hint or the step, never both, and is left out above kCaptionedRate.
  void AddCaptions() {
    const std::string phase = run_.told ? PhaseCaption(known_) : kUntoldRunCaption;
    if (!phase.empty()) picture_.captions.push_back(phase);
    if (run_.rate > kCaptionedRate) return;
    if (run_.rate == 0 && run_.operation == nullptr) {
      picture_.captions.push_back(kWaitingCaption);
      return;
    }
    // A run that is moving but has shown no step yet keeps the phase alone, without the waiting
    // hint.
    if (run_.operation == nullptr) return;
    std::string step = StepCaption(*run_.operation, *run_.values, run_.count);
    if (!step.empty()) picture_.captions.push_back(std::move(step));
  }

  // Clips and drops empty spans itself, so callers may pass parts that are empty or reach past the
  // plot.
  void AddStrip(StripKind kind, Span span) {
    span = Clipped(span);
    if (!span.Empty()) picture_.strips.push_back({kind, ColumnsOf(span)});
  }

  void AddParts() {
    AddStrip(StripKind::kFinal, known_.finalPart);
    AddStrip(StripKind::kOrdered, known_.orderedPart);
    AddStrip(known_.heapWhole ? StripKind::kHeapWhole : StripKind::kHeapBuilding, known_.heap);
    const Span bounds = Clipped(known_.bounds);
    if (bounds.Empty()) return;
    picture_.frames.push_back({FrameKind::kBounds, ColumnsOf(bounds)});
    // Shaker-Sort's final values lie outside its bounds, at both ends.
    if (known_.finalPart.Empty()) {
      // With count 10 and bounds 3..8 the strips cover 1..2 and 9..10. With bounds 1..10 both
      // spans end before they begin, and AddStrip drops them.
      AddStrip(StripKind::kFinal, {1, bounds.first - 1});
      AddStrip(StripKind::kFinal, {bounds.last + 1, run_.count});
    }
    if (known_.direction != 0)
      picture_.arrows.push_back({known_.direction > 0 ? ArrowKind::kSweepUp : ArrowKind::kSweepDown,
                                 (X(bounds.first) + X(bounds.last)) / 2});
  }

  void AddCall() {
    const Span range = Clipped(known_.Range());
    if (!range.Empty()) {
      picture_.frames.push_back({FrameKind::kRange, ColumnsOf(range)});
      // Relies on Range() being empty when there is no call, since back() on an empty list is
      // undefined.
      const Call& call = known_.calls.back();
      if (known_.stage > 0 && (call.figure == 0 || call.figure == 1))
        picture_.arrows.push_back(
            {call.figure == 1 ? ArrowKind::kAscending : ArrowKind::kDescending,
             (X(range.first) + X(range.last)) / 2});
      // The figure of a call depends on the algorithm: here it is the length of a third, above it
      // is a direction, taken as such only while stage is positive.
      if (run_.verfahren == kStoogeSort) AddThirds(call);
    }
    // The pivot is a value, not a position, so its line lies at that value's row. It is drawn
    // without a range too, and then crosses the whole width.
    if (known_.pivot == Step::kNone) return;
    const Picture::Columns across =
        range.Empty() ? Picture::Columns{0, run_.width} : ColumnsOf(range);
    picture_.pivotLine = Picture::Line{scale_.RowOf(known_.pivot), across};
  }

  // The thirds of a call that sorts first..last by the two thirds first..last - t and
  // first + t..last, t its figure.
  void AddThirds(const Call& call) {
    // For the range 1..9 with t = 3 the call sorts 1..6 and 4..9, so the lines fall after
    // positions 3 and 6, halfway between the neighbouring marks.
    const int32_t t = call.figure;
    const Span range = call.range;
    if (t <= 0 || range.last - range.first + 1 < 3) return;
    for (const int32_t after : {range.first + t - 1, range.last - t}) {
      if (OnPlot(after) && OnPlot(after + 1))
        picture_.thirds.push_back((X(after) + X(after + 1)) / 2);
    }
  }

  void AddGap() {
    const Step* op = run_.operation;
    const int32_t gap = known_.gap;
    if (gap <= 0 || op == nullptr || op->kind == Step::Kind::kRepaint) return;
    int32_t other = op->other;
    // Shell-Sort compares the value in hand with the chain's next value, a gap to the right of
    // the place it would take.
    if (other == Step::kNone && op->kind == Step::Kind::kComparison && run_.verfahren == kShellSort)
      other = op->at - gap;
    // Only a step whose two positions lie exactly one gap apart gets the bracket. In Shell-Sort
    // with gap 4, a value in hand compared with position 9 gives other = 5, and the bracket runs
    // from 5 to 9.
    if (other == Step::kNone || std::abs(other - op->at) != gap) return;
    if (!OnPlot(op->at) || !OnPlot(other)) return;
    picture_.brackets.push_back(
        {BracketKind::kGap, X(std::min(op->at, other)), X(std::max(op->at, other))});
  }

  void AddSearch() {
    const Span search = Clipped(known_.search);
    if (!search.Empty())
      picture_.brackets.push_back({BracketKind::kSearch, X(search.first), X(search.last)});
  }

  void AddPairTicks() {
    if (known_.oddPhase < 0 || run_.count < 2) return;
    // Neighbouring pairs lie 2 * width / count pixels apart; multiplying out avoids the rounding
    // of an integer division. At width 600, 200 values give exactly 6 pixels and keep their ticks,
    // 201 values lose them.
    if (2 * run_.width < kLeastPairSpacing * run_.count) return;
    // With 7 values, phase 1 pairs 1-2, 3-4 and 5-6, the other phase 2-3, 4-5 and 6-7. The bound
    // on p + 1 leaves out a last value without a partner.
    for (int32_t p = known_.oddPhase == 1 ? 1 : 2; p + 1 <= run_.count; p += 2)
      picture_.pairTicks.push_back((X(p) + X(p + 1)) / 2);
  }

  // Names every role without a default, so that a compiler warning about unhandled enumerators can
  // point here when a role is added.
  static bool Leads(Role role) {
    switch (role) {
      case Role::kMinimum:
      case Role::kFixed:
      case Role::kParent:
      case Role::kRoot:
      case Role::kPivot:
      case Role::kHeld:
        return true;
      case Role::kNone:
      case Role::kScan:
      case Role::kChild:
      case Role::kPath:
        break;
    }
    return false;
  }

  void AddRoles(const Step& op) {
    // Sides of the same role, two children, say nothing by their rings.
    if (op.atRole == op.otherRole) return;
    if (Leads(op.atRole) && OnPlot(op.at)) picture_.roleRings.push_back(MarkOf(op.at));
    // A comparison of two positions ends here; what follows is for a side that has a value but no
    // position.
    if (op.other != Step::kNone) {
      if (Leads(op.otherRole) && OnPlot(op.other)) picture_.roleRings.push_back(MarkOf(op.other));
      return;
    }
    if (op.otherRole != Role::kHeld || op.value == Step::kNone) return;
    // Insert-Sort moves the value compared one place up, so the value in hand would go there; in
    // Shell-Sort a gap down.
    const int32_t place = run_.verfahren == kShellSort
                              ? (known_.gap > 0 ? op.at - known_.gap : Step::kNone)
                              : op.at + 1;
    // Place 0, left of the first value, is let through although OnPlot would refuse it: only its
    // column is needed, and the row comes from the value held, not from the values at that place.
    if (place != Step::kNone && place >= 0 && place <= run_.count)
      picture_.heldMark = Picture::Point{X(place), scale_.RowOf(op.value)};
  }

  void AddLargeView() {
    picture_.markSize = LargeMarkSize(run_.count);
    const Step* op = run_.operation;
    // With too many values for large marks the size is 0 and no marks are added, but the rings and
    // the held line below still are.
    if (picture_.markSize > 0) {
      picture_.marks.reserve(static_cast<size_t>(run_.count));
      for (int32_t p = 1; p <= run_.count; ++p)
        picture_.marks.push_back({MarkOf(p), false});
      // The marks of the operation just shown, red on top.
      if (op != nullptr && !op->Silent() && op->kind != Step::Kind::kComparison &&
          op->kind != Step::Kind::kRepaint) {
        for (const int32_t p : {op->at, op->other})
          if (OnPlot(p)) picture_.marks.push_back({MarkOf(p), true});
      }
    }
    const Step* compared = run_.told ? Comparison() : nullptr;
    if (compared == nullptr) return;
    for (const int32_t p : {compared->at, compared->other})
      if (OnPlot(p)) picture_.comparedRings.push_back(MarkOf(p));
    if (compared->value == Step::kNone) return;
    // Like the pivot's line, the held line falls back to the whole width when no span is known.
    const Span span = Clipped(known_.HeldLineSpan());
    picture_.heldLine =
        Picture::Line{scale_.RowOf(compared->value),
                      span.Empty() ? Picture::Columns{0, run_.width} : ColumnsOf(span)};
  }

  // The builder keeps references to the run, its insight and the scale, so all three must outlive
  // it; PictureOf uses it within a single expression.
  const ExplainedRun& run_;
  const Insight& known_;
  const PlotScale& scale_;
  const bool largeView_;
  Picture picture_;
};

}  // namespace

// Leaves out only markSize and lineWidth, which are measures and show nothing by themselves. A new
// member that is drawn has to be added here.
bool ExplanationPicture::Empty() const {
  return captions.empty() && strips.empty() && frames.empty() && brackets.empty() &&
         arrows.empty() && thirds.empty() && pairTicks.empty() && !pivotLine && roleRings.empty() &&
         !heldMark && marks.empty() && comparedRings.empty() && !heldLine;
}

int32_t LargeMarkSize(int32_t count) {
  if (count <= 400) return 8;
  if (count <= 1000) return 6;
  return 0;
}

// The checks protect the builder, which dereferences known and values and needs at least one
// position. A null operation is allowed and means that no step has been shown yet.
ExplanationPicture PictureOf(const ExplainedRun& run, const PlotScale& scale, bool largeView) {
  if (run.rate > kExplainedRate || run.known == nullptr || run.values == nullptr ||
      run.count <= 0 || run.width <= 0)
    return {};
  return PictureBuilder(run, scale, largeView).Build();
}
