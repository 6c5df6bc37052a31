// SPDX-License-Identifier: GPL-3.0-or-later
// The captions name positions, values and roles as a teacher would say them, and the sentinel
// slot and the padding as what they are.

#include <gtest/gtest.h>

#include <string>

#include "data/value_set.h"
#include "run/insight.h"
#include "run/step.h"
#include "run/step_caption.h"

namespace {

// Positions 0..5 of a run on 4 values: the sentinel slot, the values, and one padding value.
const sfeld kValues{7, 312, 45, 9050, 4711, kPaddingValue};
// Positions 1 to 4 are the run's values and anything above is padding. The captions judge by
// position as well as by value: feld[57] = 12 is called padded although 12 is not the padding
// value.
constexpr int32_t kCount = 4;

// A comparison carries positions, so its numbers are read from kValues. An exchange carries its
// own two values and is captioned by them: feld[1] = 45 is expected although kValues has 312
// there, and position 57 lies outside kValues altogether.
TEST(StepCaption, SaysWhatEachKindOfStepDid) {
  struct Case {
    Step step;
    // Empty for steps that get no caption, such as taking a value into the hand or a marker.
    const char* caption;
  };
  // The roles decide wording and order: the scanned position is named first even where the minimum
  // is the first operand, and equal positions read as a comparison with itself whatever their
  // roles. For a placement, a source position makes it a shift, none an insertion, and position 0
  // the sentinel.
  const Case cases[] = {
      {Step::Compared({1, 2, Comparison::kNone, Role::kMinimum, Role::kScan}, {}),
       "Vergleich: feld[2] = 45 mit dem Minimum feld[1] = 312"},
      {Step::Compared({2, 2, Comparison::kNone, Role::kFixed, Role::kScan}, {}),
       "Vergleich: feld[2] = 45 mit sich selbst"},
      {Step::Compared({3, 4, Comparison::kNone}, {}),
       "Vergleich: feld[3] = 9050 mit feld[4] = 4711"},
      {Step::Compared({2, Comparison::kNone, 4711, Role::kScan, Role::kHeld}, {}),
       "Vergleich: feld[2] = 45 mit dem Wert in der Hand x = 4711"},
      {Step::Compared({4, Comparison::kNone, 9050, Role::kScan, Role::kPivot}, {}),
       "Vergleich: feld[4] = 4711 mit dem Pivot 9050"},
      {Step::Compared({2, 3, Comparison::kNone, Role::kChild, Role::kChild}, {}),
       "Vergleich der Kinder feld[2] = 45 und feld[3] = 9050"},
      {Step::Compared({4, 5, Comparison::kNone}, {}),
       "Vergleich: feld[4] = 4711 mit feld[5] = 32767 (Auffüllwert)"},
      {Step::Exchanged(3, 57, 9050, 12, {}),
       "Tausch: feld[3] = 9050 ↔ feld[57] = 12 (im aufgefüllten Teil)"},
      {Step::Exchanged(1, 2, 45, 312, {}), "Tausch: feld[1] = 45 ↔ feld[2] = 312"},
      {Step::Exchanged(2, 2, 45, 45, {}), "Tausch: feld[2] = 45 mit sich selbst"},
      {Step::Exchanged(6, 7, kPaddingValue, kPaddingValue, {}),
       "Tausch zweier Auffüllwerte: feld[6] ↔ feld[7]"},
      {Step::Placed(3, 9050, 4711, Step::kNone, {}), "Einfügen: 4711 an Stelle 3"},
      {Step::Placed(3, 9050, 45, 2, {}), "Verschieben: feld[2] = 45 an Stelle 3"},
      {Step::Placed(0, 7, 4711, Step::kNone, {}), "Wächter: x = 4711 an Stelle 0"},
      {Step::Taken(2, 45, {}), ""},
      {Step::Marked(Marker::kPass, 1, Step::kNone, Step::kNone, {}), ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StepCaption(c.step, kValues, kCount), c.caption);
}

TEST(PhaseCaption, NamesThePhaseFromWhatTheMarkersTold) {
  struct Case {
    const char* what;
    Insight known;
    const char* caption;
  };
  Insight pass;
  pass.pass = 3;
  Insight gap;
  gap.gap = 13;
  Insight partition;
  partition.calls.push_back({0, {41, 87}, Step::kNone});
  partition.pivot = 9050;
  Insight heap;
  heap.heap = {1, 143};
  heap.heapWhole = true;
  // A copy, so that the two heap cases differ in heapWhole alone.
  Insight building = heap;
  building.heapWhole = false;
  Insight bitonic;
  bitonic.stage = 64;
  // The distance is half the block: 33 to 64 are 32 positions, so 16. The 0 at the end makes it
  // descending.
  bitonic.calls.push_back({0, {33, 64}, 0});
  Insight oet;
  oet.pass = 4;
  // Zero is a told value here, not a missing one: it turns the pass into an even phase.
  oet.oddPhase = 0;
  const Case cases[] = {
      {"nothing told", Insight{}, ""},
      {"a pass", pass, "Durchgang 3"},
      {"a gap", gap, "Lücke 13"},
      {"a partition", partition, "Teilfolge 41..87, Pivot 9050"},
      {"a heap", heap, "Heap 1..143"},
      {"a heap being built", building, "Heap 1..143, im Aufbau"},
      {"a block of a stage", bitonic, "Stufe 64, Abstand 16, absteigend"},
      {"an even phase", oet, "Phase 4, gerade Paare"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PhaseCaption(c.known), c.caption) << c.what;
}

}  // namespace
