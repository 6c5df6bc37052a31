// SPDX-License-Identifier: GPL-3.0-or-later
// What a watched Quick-, B-, Comb-, Stooge-, Bitonic- and Oet-Sort tell of themselves: the line
// of their pseudo-code at every step, their calls, pivots, gaps, stages and phases, and the
// captions a watcher reads, written out by hand for a few values each.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "data/value_set.h"
#include "run/algorithm_table.h"
#include "run/pseudo_code.h"
#include "run/recorded_run.h"
#include "run/shown_run.h"
#include "run/step.h"
#include "run/step_caption.h"
#include "support/case_names.h"
#include "support/value_lists.h"

namespace {

// The expected steps and captions are compared as whole strings, so numbers are written in plain
// decimal, without padding or grouping, and a negative one would show its minus sign.
std::string Figure(int32_t n) {
  return std::to_string(n);
}

// The seven phrases are the ones the hand-written step lists use. The parameter is the bare number
// a kEvent marker carries in its `at` field, which is why it is cast back to Event here instead of
// being passed as one.
std::string EventInWords(int32_t event) {
  switch (static_cast<Event>(event)) {
    case Event::kPassDone:
      return "pass done";
    case Event::kNewGap:
      return "new gap";
    case Event::kPivotPlaced:
      return "pivot placed";
    case Event::kPartitionDone:
      return "partition done";
    case Event::kRangeDone:
      return "range done";
    case Event::kThirdDone:
      return "third done";
    case Event::kStageDone:
      return "stage done";
    // An event without a phrase of its own still gives a distinct text with its number, so it
    // turns up as a readable difference in the list comparison.
    default:
      return "event " + Figure(event);
  }
}

// What a marker's fields mean depends on its kind. `at` alone carries the number of a pass, gap,
// pivot or stage; `at` and `other` together are the bounds of a final, call or padding range; for
// a variable, `at` is an index into the pseudo-code's variable names and `other` the new value. A
// new marker kind needs its own case here before it can be spelled out in an expected list.
std::string MarkerInWords(const Step& step, const PseudoCode& code) {
  // Built ahead of the switch for all kinds, though `other` is a range bound for some of them
  // only; just the final, call, padding and default cases print it.
  const std::string span = Figure(step.at) + ".." + Figure(step.other);
  switch (step.MarkerKind()) {
    case Marker::kPass:
      return "pass " + Figure(step.at);
    case Marker::kFinal:
      return "final " + span;
    case Marker::kGap:
      return "gap " + Figure(step.at);
    case Marker::kCall:
      // `old` is an optional extra of the call, and the test is against kNone, not zero, because
      // zero is a real value: Bitonic-Sort's "call 3..4 (0)" is the block captioned "absteigend",
      // while (1) goes with "aufsteigend". B-Sort's number is the pivot its next marker names, as
      // in "call 1..5 (1)" followed by "pivot 1". Quick-Sort and Stooge-Sort leave it out.
      return "call " + span + (step.old != Step::kNone ? " (" + Figure(step.old) + ")" : "");
    case Marker::kReturn:
      return "return";
    case Marker::kPivot:
      return "pivot " + Figure(step.at);
    case Marker::kStage:
      return "stage " + Figure(step.at);
    case Marker::kPhase:
      // Odd or even describes the pairs compared, not the phase number, so it has to come from
      // `old`. In the Oet-Sort example phase 1 is even and compares 2 with 3, and phase 2 is odd
      // and compares 1 with 2.
      return "phase " + Figure(step.at) + (step.old == 1 ? " odd" : " even");
    case Marker::kVariable:
      // The sign is tested before the cast, since a negative index turned into size_t would become
      // a huge number. The name is made a std::string first so that the + that follows joins
      // strings.
      if (step.at >= 0 && static_cast<size_t>(step.at) < code.variables.size())
        return std::string(code.variables[static_cast<size_t>(step.at)]) + " = " +
               Figure(step.other);
      // An index outside the variable list is told by its number rather than used for the lookup;
      // TellRun reports the same condition through namesOnlyItsCode.
      return "variable " + Figure(step.at) + " = " + Figure(step.other);
    case Marker::kYieldPoint:
      return "yield point";
    case Marker::kEvent:
      return EventInWords(step.at);
    case Marker::kPadding:
      return "padding " + span;
    // An unlisted kind prints its raw fields, enough to identify the marker from the failure
    // message.
    default:
      return "marker " + Figure(step.value) + " " + span + " " + Figure(step.old);
  }
}

// "line: what", e.g. "5: compare 2 with 1" or "1: call 1..5 (3)".
std::string StepInWords(const Step& step, const PseudoCode& code) {
  // Filled by exactly one branch of the switch below and then put behind the line number.
  std::string what;
  switch (step.kind) {
    case Step::Kind::kComparison:
      // A comparison has two forms, told apart by `other`. With an index there, two elements are
      // compared: "compare 1 4" means feld[1] against feld[4]. With kNone, one element is compared
      // with a value kept outside the array, such as a pivot: "compare 2 with 1" means feld[2]
      // against the value 1. The word "with" keeps the two from reading alike.
      what = "compare " + Figure(step.at) +
             (step.other != Step::kNone ? " " + Figure(step.other) : " with " + Figure(step.value));
      break;
    case Step::Kind::kExchange:
      what = "exchange " + Figure(step.at) + " " + Figure(step.other);
      break;
    case Step::Kind::kMarker:
      what = MarkerInWords(step, code);
      break;
    // Kinds without words, kRepaint among them, end up here with their number. None of the
    // expected lists contains such a line, so one appearing in an example makes its comparison
    // fail.
    default:
      what = "step of kind " + Figure(static_cast<int32_t>(step.kind));
      break;
  }
  return Figure(step.line) + ": " + what;
}

// The two lists do not run in parallel: a silent step adds no caption, and a marker that changes
// the phase adds one of its own. The Quick-Sort example has 43 steps but 16 captions, so an index
// into one list says nothing about the other.
struct ToldRun {
  std::vector<std::string> steps;
  std::vector<std::string> captions;
  // Whether every step names a line of the code and every variable marker one of its variables.
  bool namesOnlyItsCode = true;
  // Whether every kReturn ended a call begun before it, and none was left open at the end.
  bool callsNest = true;
};

// Records the algorithm on `list` and tells it in words, with the captions a watcher reads as
// the steps are shown one after another: the step's for each step that is not silent, the
// phase's after each marker that changes it.
ToldRun TellRun(int32_t verfahren, const ValueList& list) {
  // The whole run is recorded first and then replayed step by step through a ShownRun, which keeps
  // the values, open calls and phase as a watcher would know them at that point. Words come from
  // the step and the pseudo-code alone; captions also need the replayed state, so the order of the
  // checks, Show and the captions inside the loop matters.
  sfeld values(kFeldLength, 0);
  // The values go to elements 1 to n, matching the feld[1] of the captions, and element 0 keeps
  // its zero. The copy does not check the length, so a list may have at most kFeldLength - 1
  // values.
  std::copy(list.begin(), list.end(), values.begin() + 1);
  const auto count = static_cast<int32_t>(list.size());
  ShownRun shown;
  // The replay is given the unsorted input before the recording is made, so both start from the
  // same values.
  shown.Begin(values, {});
  const RecordedRun recorded = RecordRun(verfahren, values, count);
  const PseudoCode code = PseudoCodeOf(verfahren);

  ToldRun told;
  // Taken before the first step, so that a caption is added only once a marker moves the phase
  // away from this starting text.
  std::string phase = PhaseCaption(shown.Known());
  for (const Step& step : recorded.steps.steps) {
    told.steps.push_back(StepInWords(step, code));
    // Pseudo-code lines are numbered from 1, so the last valid number equals the size of the list
    // and 0 is not a line.
    if (step.line < 1 || step.line > code.lines.size()) told.namesOnlyItsCode = false;
    const bool marker = step.kind == Step::Kind::kMarker;
    if (marker && step.MarkerKind() == Marker::kVariable &&
        (step.at < 0 || static_cast<size_t>(step.at) >= code.variables.size()))
      told.namesOnlyItsCode = false;
    // This has to look at the open calls before the step is shown, because showing a return closes
    // one. At B-Sort's last return just the call 1..5 is still open; asked after Show, the list
    // would be empty and a correct run would be flagged.
    if (marker && step.MarkerKind() == Marker::kReturn && shown.Known().calls.empty())
      told.callsNest = false;

    // A repaint step carries in `at` the index of the snapshot it stands for; the other kinds need
    // no snapshot and pass null.
    shown.Show(step, step.kind == Step::Kind::kRepaint
                         ? &recorded.steps.snapshots[static_cast<size_t>(step.at)]
                         : nullptr);
    // The caption is made after Show, yet an exchange is told with the values it found: exchange 1
    // 5 on 5, 4, 3, 2, 1 reads feld[1] = 5 and feld[5] = 1. The count separates data from padding.
    // With three values, a real value at position 4 is "im aufgefüllten Teil", whereas 32767 is
    // called "Auffüllwert" even at position 3.
    if (!step.Silent()) told.captions.push_back(StepCaption(step, shown.Values(), count));
    // The phase is compared as text, so markers that leave it alone add nothing. In Comb-Sort,
    // "gap 3" brings "Lücke 3", the variable and event markers after it change nothing, and "pass
    // 1" brings "Durchgang 1 · Lücke 3". A return can bring back an earlier text, which is why
    // "Teilfolge 1..5" appears three times without a pivot in the Quick-Sort captions. The last
    // return leaves an empty phase, hence the "" at the end of the recursive partition sorts.
    if (marker && PhaseCaption(shown.Known()) != phase) {
      phase = PhaseCaption(shown.Known());
      told.captions.push_back(phase);
    }
  }
  // The loop catches a return without a call; this catches the opposite, a call still open when
  // the steps run out. A sort that makes no calls passes both checks.
  if (!shown.Known().calls.empty()) told.callsNest = false;
  return told;
}

// One worked run: the input and everything it must tell, in order. Both lists must match
// completely, so a step added to an algorithm's log, even a silent one, changes `steps` here.
struct ExplainedExample {
  // Becomes part of the test's name, where GoogleTest accepts letters and digits but no hyphen;
  // hence "QuickSort" here beside "Quick-Sort" in the lookup by caption.
  const char* name;
  int32_t verfahren;
  ValueList values;
  std::vector<std::string> steps;
  std::vector<std::string> captions;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// struct. Without it, a failure message would show the parameter as raw bytes.
void PrintTo(const ExplainedExample& e, std::ostream* os) {
  *os << e.name;
}

// Every example runs through both tests below, which record it independently, so a wrong step and
// a wrong caption are reported as separate failures.
class PartitionNetworkExplained : public ::testing::TestWithParam<ExplainedExample> {};

// The checks are EXPECT, not ASSERT, so a difference in the step list does not hide a line number
// out of range or a call left open.
TEST_P(PartitionNetworkExplained, TellsEveryStepWithItsLine) {
  const ToldRun told = TellRun(GetParam().verfahren, GetParam().values);
  EXPECT_EQ(told.steps, GetParam().steps);
  EXPECT_TRUE(told.namesOnlyItsCode);
  EXPECT_TRUE(told.callsNest);
}

TEST_P(PartitionNetworkExplained, CaptionsEveryStepAndPhase) {
  EXPECT_EQ(TellRun(GetParam().verfahren, GetParam().values).captions, GetParam().captions);
}

// To work out a list by hand, follow the array through the exchanges. Bitonic-Sort on 3, 2, 1 with
// padding value P starts as 3, 2, 1, P. Stage 2 makes it 2, 3, P, 1, its second block descending.
// In stage 4 the exchange of 2 and 4 gives 2, 1, P, 3, and the two calls on neighbours give 1, 2,
// P, 3 and then 1, 2, 3, P.
INSTANTIATE_TEST_SUITE_P(
    PartitionNetwork, PartitionNetworkExplained,
    ::testing::Values(
        // Three calls, each with one exchange of an element with itself; the second scan of
        // each inner call takes one step.
        ExplainedExample{"QuickSort",
                         NumberOf("Quick-Sort"),
                         {5, 4, 3, 2, 1},
                         {
                             "1: call 1..5",
                             "3: i = 1",
                             "3: j = 5",
                             "3: x = 3",
                             "3: pivot 3",
                             "8: exchange 1 5",
                             "9: i = 2",
                             "9: j = 4",
                             "8: exchange 2 4",
                             "9: i = 3",
                             "9: j = 3",
                             "8: exchange 3 3",
                             "9: i = 4",
                             "9: j = 2",
                             "10: partition done",
                             "1: call 1..2",
                             "3: i = 1",
                             "3: j = 2",
                             "3: x = 1",
                             "3: pivot 1",
                             "6: compare 2 with 1",
                             "6: j = 1",
                             "8: exchange 1 1",
                             "9: i = 2",
                             "9: j = 0",
                             "10: partition done",
                             "13: yield point",
                             "14: return",
                             "1: call 4..5",
                             "3: i = 4",
                             "3: j = 5",
                             "3: x = 4",
                             "3: pivot 4",
                             "6: compare 5 with 4",
                             "6: j = 4",
                             "8: exchange 4 4",
                             "9: i = 5",
                             "9: j = 3",
                             "10: partition done",
                             "13: yield point",
                             "14: return",
                             "13: yield point",
                             "14: return",
                         },
                         {
                             "Teilfolge 1..5",
                             "Teilfolge 1..5, Pivot 3",
                             "Tausch: feld[1] = 5 ↔ feld[5] = 1",
                             "Tausch: feld[2] = 4 ↔ feld[4] = 2",
                             "Tausch: feld[3] = 3 mit sich selbst",
                             "Teilfolge 1..2",
                             "Teilfolge 1..2, Pivot 1",
                             "Vergleich: feld[2] = 2 mit dem Pivot 1",
                             "Tausch: feld[1] = 1 mit sich selbst",
                             "Teilfolge 1..5",
                             "Teilfolge 4..5",
                             "Teilfolge 4..5, Pivot 4",
                             "Vergleich: feld[5] = 5 mit dem Pivot 4",
                             "Tausch: feld[4] = 4 mit sich selbst",
                             "Teilfolge 1..5",
                             "",
                         }},
        // The right scan bubbles 1 down to the meeting point; only the right part goes on, in a
        // call whose left scan bubbles and whose left part of two is finished in place.
        ExplainedExample{"BSort",
                         NumberOf("B-Sort"),
                         {2, 5, 1, 4, 3},
                         {
                             "1: call 1..5 (1)",
                             "1: pivot 1",
                             "2: yield point",
                             "4: i = 1",
                             "4: j = 5",
                             "10: compare 5 with 1",
                             "13: j = 4",
                             "10: compare 4 with 1",
                             "11: compare 4 5",
                             "12: exchange 5 4",
                             "13: j = 3",
                             "10: compare 3 with 1",
                             "11: compare 3 4",
                             "13: j = 2",
                             "10: compare 2 with 1",
                             "11: compare 2 3",
                             "12: exchange 3 2",
                             "13: j = 1",
                             "16: compare 1 with 1",
                             "17: compare 1 2",
                             "18: exchange 1 2",
                             "19: pivot placed",
                             "1: call 2..5 (5)",
                             "1: pivot 5",
                             "2: yield point",
                             "4: i = 2",
                             "4: j = 5",
                             "6: compare 2 with 5",
                             "9: i = 3",
                             "14: exchange 5 3",
                             "6: compare 3 with 5",
                             "7: compare 2 3",
                             "9: i = 4",
                             "6: compare 4 with 5",
                             "7: compare 3 4",
                             "8: exchange 3 4",
                             "9: i = 5",
                             "16: compare 5 with 5",
                             "19: pivot placed",
                             "21: compare 2 3",
                             "27: return",
                             "27: return",
                         },
                         {
                             "Teilfolge 1..5",
                             "Teilfolge 1..5, Pivot 1",
                             "Vergleich: feld[5] = 3 mit dem Pivot 1",
                             "Vergleich: feld[4] = 4 mit dem Pivot 1",
                             "Vergleich: feld[4] = 4 mit feld[5] = 3",
                             "Tausch: feld[5] = 3 ↔ feld[4] = 4",
                             "Vergleich: feld[3] = 1 mit dem Pivot 1",
                             "Vergleich: feld[3] = 1 mit feld[4] = 3",
                             "Vergleich: feld[2] = 5 mit dem Pivot 1",
                             "Vergleich: feld[2] = 5 mit feld[3] = 1",
                             "Tausch: feld[3] = 1 ↔ feld[2] = 5",
                             "Vergleich: feld[1] = 2 mit dem Pivot 1",
                             "Vergleich: feld[1] = 2 mit feld[2] = 1",
                             "Tausch: feld[1] = 2 ↔ feld[2] = 1",
                             "Teilfolge 2..5",
                             "Teilfolge 2..5, Pivot 5",
                             "Vergleich: feld[2] = 2 mit dem Pivot 5",
                             "Tausch: feld[5] = 4 ↔ feld[3] = 5",
                             "Vergleich: feld[3] = 4 mit dem Pivot 5",
                             "Vergleich: feld[2] = 2 mit feld[3] = 4",
                             "Vergleich: feld[4] = 3 mit dem Pivot 5",
                             "Vergleich: feld[3] = 4 mit feld[4] = 3",
                             "Tausch: feld[3] = 4 ↔ feld[4] = 3",
                             "Vergleich: feld[5] = 5 mit dem Pivot 5",
                             "Vergleich: feld[2] = 2 mit feld[3] = 3",
                             "Teilfolge 1..5",
                             "",
                         }},
        // Gaps 3, 2, 1, 1: the last pass finds nothing to exchange and keeps the gap.
        ExplainedExample{
            "CombSort",
            NumberOf("Comb-Sort"),
            {5, 4, 3, 2, 1},
            {
                "1: gap = 5",     "3: gap 3",       "3: gap = 3",      "3: new gap",
                "3: pass 1",      "5: i = 1",       "6: compare 1 4",  "7: exchange 1 4",
                "5: i = 2",       "6: compare 2 5", "7: exchange 2 5", "8: pass done",
                "8: yield point", "3: gap 2",       "3: gap = 2",      "3: new gap",
                "3: pass 2",      "5: i = 1",       "6: compare 1 3",  "5: i = 2",
                "6: compare 2 4", "5: i = 3",       "6: compare 3 5",  "8: pass done",
                "8: yield point", "3: gap 1",       "3: gap = 1",      "3: new gap",
                "3: pass 3",      "5: i = 1",       "6: compare 1 2",  "7: exchange 1 2",
                "5: i = 2",       "6: compare 2 3", "5: i = 3",        "6: compare 3 4",
                "5: i = 4",       "6: compare 4 5", "7: exchange 4 5", "8: pass done",
                "8: yield point", "3: pass 4",      "5: i = 1",        "6: compare 1 2",
                "5: i = 2",       "6: compare 2 3", "5: i = 3",        "6: compare 3 4",
                "5: i = 4",       "6: compare 4 5", "8: pass done",    "8: yield point",
                "9: final 1..5",
            },
            {
                "Lücke 3",
                "Durchgang 1 · Lücke 3",
                "Vergleich: feld[1] = 5 mit feld[4] = 2",
                "Tausch: feld[1] = 5 ↔ feld[4] = 2",
                "Vergleich: feld[2] = 4 mit feld[5] = 1",
                "Tausch: feld[2] = 4 ↔ feld[5] = 1",
                "Durchgang 1 · Lücke 2",
                "Durchgang 2 · Lücke 2",
                "Vergleich: feld[1] = 2 mit feld[3] = 3",
                "Vergleich: feld[2] = 1 mit feld[4] = 5",
                "Vergleich: feld[3] = 3 mit feld[5] = 4",
                "Durchgang 2 · Lücke 1",
                "Durchgang 3 · Lücke 1",
                "Vergleich: feld[1] = 2 mit feld[2] = 1",
                "Tausch: feld[1] = 2 ↔ feld[2] = 1",
                "Vergleich: feld[2] = 2 mit feld[3] = 3",
                "Vergleich: feld[3] = 3 mit feld[4] = 5",
                "Vergleich: feld[4] = 5 mit feld[5] = 4",
                "Tausch: feld[4] = 5 ↔ feld[5] = 4",
                "Durchgang 4 · Lücke 1",
                "Vergleich: feld[1] = 1 mit feld[2] = 2",
                "Vergleich: feld[2] = 2 mit feld[3] = 3",
                "Vergleich: feld[3] = 3 mit feld[4] = 4",
                "Vergleich: feld[4] = 4 mit feld[5] = 5",
            }},
        // The ends exchange, then each of the three calls on two values only compares.
        ExplainedExample{
            "StoogeSort",
            NumberOf("Stooge-Sort"),
            {3, 2, 1},
            {
                "1: call 1..3",   "3: compare 1 3", "4: exchange 1 3", "4: yield point",
                "6: t = 1",       "1: call 1..2",   "3: compare 1 2",  "10: range done",
                "10: return",     "7: third done",  "1: call 2..3",    "3: compare 2 3",
                "10: range done", "10: return",     "8: third done",   "1: call 1..2",
                "3: compare 1 2", "10: range done", "10: return",      "9: third done",
                "10: range done", "10: return",
            },
            {
                "Teilfolge 1..3",
                "Vergleich: feld[1] = 3 mit feld[3] = 1",
                "Tausch: feld[1] = 3 ↔ feld[3] = 1",
                "Teilfolge 1..2",
                "Vergleich: feld[1] = 1 mit feld[2] = 2",
                "Teilfolge 1..3",
                "Teilfolge 2..3",
                "Vergleich: feld[2] = 2 mit feld[3] = 3",
                "Teilfolge 1..3",
                "Teilfolge 1..2",
                "Vergleich: feld[1] = 1 mit feld[2] = 2",
                "Teilfolge 1..3",
                "",
            }},
        // Padded to four: the padding value goes down into the data in the descending block of
        // the first stage and back to the end in the last.
        ExplainedExample{
            "BitonicSort",
            NumberOf("Bitonic-Sort"),
            {3, 2, 1},
            {
                "2: padding 4..4",   "6: stage 2",        "6: s = 2",         "8: i = 1",
                "14: call 1..2 (1)", "17: k = 1",         "18: compare 1 2",  "19: exchange 1 2",
                "22: return",        "10: yield point",   "8: i = 3",         "14: call 3..4 (0)",
                "17: k = 3",         "18: compare 3 4",   "19: exchange 3 4", "22: return",
                "10: yield point",   "12: stage done",    "6: stage 4",       "6: s = 4",
                "8: i = 1",          "14: call 1..4 (1)", "17: k = 1",        "18: compare 1 3",
                "17: k = 2",         "18: compare 2 4",   "19: exchange 2 4", "14: call 1..2 (1)",
                "17: k = 1",         "18: compare 1 2",   "19: exchange 1 2", "22: return",
                "14: call 3..4 (1)", "17: k = 3",         "18: compare 3 4",  "19: exchange 3 4",
                "22: return",        "22: return",        "10: yield point",  "12: stage done",
            },
            {
                "Stufe 2",
                "Stufe 2, Abstand 1, aufsteigend",
                "Vergleich: feld[1] = 3 mit feld[2] = 2",
                "Tausch: feld[1] = 3 ↔ feld[2] = 2",
                "Stufe 2",
                "Stufe 2, Abstand 1, absteigend",
                "Vergleich: feld[3] = 1 mit feld[4] = 32767 (Auffüllwert)",
                "Tausch: feld[3] = 1 ↔ feld[4] = 32767 (Auffüllwert)",
                "Stufe 2",
                "Stufe 4",
                "Stufe 4, Abstand 2, aufsteigend",
                "Vergleich: feld[1] = 2 mit feld[3] = 32767 (Auffüllwert)",
                "Vergleich: feld[2] = 3 mit feld[4] = 1 (im aufgefüllten Teil)",
                "Tausch: feld[2] = 3 ↔ feld[4] = 1 (im aufgefüllten Teil)",
                "Stufe 4, Abstand 1, aufsteigend",
                "Vergleich: feld[1] = 2 mit feld[2] = 1",
                "Tausch: feld[1] = 2 ↔ feld[2] = 1",
                "Stufe 4, Abstand 2, aufsteigend",
                "Stufe 4, Abstand 1, aufsteigend",
                "Vergleich: feld[3] = 32767 (Auffüllwert) mit feld[4] = 3 (im "
                "aufgefüllten Teil)",
                "Tausch: feld[3] = 32767 (Auffüllwert) ↔ feld[4] = 3 (im "
                "aufgefüllten Teil)",
                "Stufe 4, Abstand 2, aufsteigend",
                "Stufe 4",
            }},
        // Three phases, even pairs first, each exchanging its one pair.
        ExplainedExample{
            "OetSort",
            NumberOf("Oet-Sort"),
            {3, 2, 1},
            {
                "4: phase 1 even",  "4: k = 1",        "10: i = 2",        "10: compare 2 3",
                "11: exchange 2 3", "5: pass done",    "5: yield point",   "4: phase 2 odd",
                "4: k = 2",         "10: i = 1",       "10: compare 1 2",  "11: exchange 1 2",
                "5: pass done",     "5: yield point",  "4: phase 3 even",  "4: k = 3",
                "10: i = 2",        "10: compare 2 3", "11: exchange 2 3", "5: pass done",
                "5: yield point",
            },
            {
                "Phase 1, gerade Paare",
                "Vergleich: feld[2] = 2 mit feld[3] = 1",
                "Tausch: feld[2] = 2 ↔ feld[3] = 1",
                "Phase 2, ungerade Paare",
                "Vergleich: feld[1] = 3 mit feld[2] = 1",
                "Tausch: feld[1] = 3 ↔ feld[2] = 1",
                "Phase 3, gerade Paare",
                "Vergleich: feld[2] = 3 mit feld[3] = 2",
                "Tausch: feld[2] = 3 ↔ feld[3] = 2",
            }}),
    [](const auto& info) { return std::string(info.param.name); });

// The recursive sorts' calls nest on more values too: every return ends a call begun before it.
class PartitionNetworkCalls : public ::testing::TestWithParam<int32_t> {};

// Twenty values with repeats (5 three times, 8 twice) and a zero, in no order, reach deeper calls
// than the short examples. Twenty is no power of two, so Bitonic-Sort has to pad here too. The
// steps themselves are not compared, just the two properties that must hold for whatever the run
// does.
TEST_P(PartitionNetworkCalls, NestOnAHandfulOfValues) {
  const ValueList handful{12, 5, 19, 5, 3, 17, 8, 8, 1, 14, 20, 2, 9, 5, 11, 16, 0, 7, 13, 6};
  const ToldRun told = TellRun(GetParam(), handful);
  EXPECT_TRUE(told.callsNest);
  EXPECT_TRUE(told.namesOnlyItsCode);
}

// Comb-Sort and Oet-Sort log no calls in their examples above; for them the weight of this test
// lies on the line numbers and variable indices.
INSTANTIATE_TEST_SUITE_P(PartitionNetwork, PartitionNetworkCalls,
                         ::testing::Values(NumberOf("Quick-Sort"), NumberOf("B-Sort"),
                                           NumberOf("Stooge-Sort"), NumberOf("Bitonic-Sort"),
                                           NumberOf("Oet-Sort"), NumberOf("Comb-Sort")),
                         [](const auto& info) { return AlgorithmName(info.param); });

// Bitonic-Sort's descending blocks exchange pairs of padding values, and a caption says so; no
// caption names the padding value without saying what it is.
TEST(BitonicSortExplained, CaptionsThePaddingAsSuch) {
  // Five values are padded to eight, so three padding values P take part. Stage 2 exchanges the
  // pair at 7 and 8, leaving 1, P, P, P in positions 5 to 8. Stage 4 sorts that block downwards: 5
  // and 7 exchange, giving P, P, 1, P, then 6 and 8 exchange two padding values, and so do 5 and
  // 6. That makes three; the ascending last stage leaves equal values where they are.
  const ToldRun told = TellRun(NumberOf("Bitonic-Sort"), {5, 4, 3, 2, 1});
  const auto paddingPairs =
      std::count_if(told.captions.begin(), told.captions.end(), [](const std::string& caption) {
        // The prefix belongs to exchanges, so comparisons between two padding values are not
        // counted.
        return caption.starts_with("Tausch zweier Auffüllwerte: ");
      });
  EXPECT_EQ(paddingPairs, 3);
  for (const std::string& caption : told.captions) {
    size_t at = 0;
    // Searches on from the previous find, since one caption can name the padding value on both
    // sides of an exchange.
    while ((at = caption.find("= 32767", at)) != std::string::npos) {
      // The length is in bytes, not letters: the expected text has 21 characters, but ü takes two
      // bytes in UTF-8, which makes 22. If the wording changes, this number must change with it.
      // Near the end of a caption substr returns what is left, so a missing explanation fails the
      // comparison instead of throwing.
      EXPECT_EQ(caption.substr(at, 22), "= 32767 (Auffüllwert)") << caption;
      // Moves past the start of this find; without it the next search would return the same
      // position and the loop would not end.
      ++at;
    }
  }
}

}  // namespace
