// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "algorithms/bubble.h"
#include "algorithms/heap.h"
#include "algorithms/insertion.h"
#include "algorithms/partition.h"
#include "run/element_operations.h"

// The algorithms are written against the element operations alone: run on a backing that only
// writes down what it is told, they show which operation and which roles each step takes, which a
// watched run's log keeps apart (a value from a position or from the hand, a comparison's sides).

namespace {

const char* RoleName(Role role) {
  switch (role) {
    case Role::kNone:
      return "";
    case Role::kMinimum:
      return "minimum";
    case Role::kScan:
      return "scan";
    case Role::kFixed:
      return "fixed";
    case Role::kParent:
      return "parent";
    case Role::kChild:
      return "child";
    case Role::kRoot:
      return "root";
    case Role::kPath:
      return "path";
    case Role::kPivot:
      return "pivot";
    case Role::kHeld:
      return "held";
  }
  return "?";
}

std::string Side(const std::string& what, Role role) {
  return role == Role::kNone ? what : what + " " + RoleName(role);
}

// Moves the values as a run does and writes every step down as a line; never draws, never stops.
struct RecordingRun {
  explicit RecordingRun(std::vector<int32_t> values)
      : values(std::move(values)),
        feld(this->values.data()),
        anzahl(static_cast<int32_t>(this->values.size()) - 1) {}

  void Exchange(int32_t i, int32_t j) {
    steps.push_back("exchange " + std::to_string(i) + " " + std::to_string(j));
    std::swap(feld[i], feld[j]);
  }
  void ExchangeByCall(int32_t i, int32_t j) { Exchange(i, j); }
  void Place(int32_t k, int32_t v) {
    steps.push_back("place " + std::to_string(k) + " = " + std::to_string(v));
    feld[k] = v;
  }
  void Move(int32_t to, int32_t from) {
    steps.push_back("move " + std::to_string(to) + " <- " + std::to_string(from));
    feld[to] = feld[from];
  }
  int32_t Take(int32_t i) {
    steps.push_back("take " + std::to_string(i));
    return feld[i];
  }
  void Redraw(int32_t k) { steps.push_back("redraw " + std::to_string(k)); }
  void Compared(int32_t i, int32_t j, Role roleI = Role::kNone, Role roleJ = Role::kNone) {
    steps.push_back("compare " + Side(std::to_string(i), roleI) + ", " +
                    Side(std::to_string(j), roleJ));
  }
  void ComparedWithHeld(int32_t i, int32_t held, Role roleI = Role::kNone,
                        Role roleHeld = Role::kNone) {
    steps.push_back("compare " + Side(std::to_string(i), roleI) + ", value " +
                    Side(std::to_string(held), roleHeld));
  }
  void Counted() { steps.push_back("count"); }
  bool StoppedAtYieldPoint() {
    steps.push_back("yield");
    return false;
  }
  void PassYieldPoint() { steps.push_back("yield"); }
  bool Stopped() const { return false; }
  void RepaintDuringRun() { steps.push_back("repaint"); }
  void StartSilenceWatch() {}
  bool SilenceOverdue() { return false; }
  void NoteYieldPointInSilence() {}
  void Tell(Marker, int32_t, int32_t = 0, int32_t = 0) {}
  void Line(uint16_t) {}

  std::vector<int32_t> values;
  int32_t* feld;
  int32_t anzahl;
  std::vector<std::string> steps;
};
static_assert(ElementOperations<RecordingRun>);

struct StepsCase {
  const char* name;
  void (*sort)(RecordingRun&);
  // Position 0 first: the sentinel slot.
  std::vector<int32_t> values;
  std::vector<std::string> steps;
  std::vector<int32_t> sorted;
};

void PrintTo(const StepsCase& c, std::ostream* os) {
  *os << c.name;
}

class AlgorithmSteps : public ::testing::TestWithParam<StepsCase> {};

TEST_P(AlgorithmSteps, AreTheOperationsAndRolesOfTheAlgorithm) {
  const StepsCase& c = GetParam();
  RecordingRun run(c.values);
  c.sort(run);
  EXPECT_EQ(run.steps, c.steps);
  EXPECT_EQ(run.values, c.sorted);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfStep, AlgorithmSteps,
    ::testing::Values(
        // The value in hand goes to the sentinel slot and back; the shifted one comes from a
        // position.
        StepsCase{"InsertSort",
                  &InsertSort<RecordingRun>,
                  {0, 3, 1},
                  {"take 2", "place 0 = 1", "compare 1 scan, value 1 held", "move 2 <- 1",
                   "compare 0 scan, value 1 held", "place 1 = 1", "yield"},
                  {1, 1, 3}},
        // One count for the search, which compares with the value still at its position.
        StepsCase{
            "InsertSortBinary",
            &InsertSortBinary<RecordingRun>,
            {0, 3, 1},
            {"take 2", "count", "compare 1 scan, 2 held", "move 2 <- 1", "place 1 = 1", "yield"},
            {0, 1, 3}},
        // The running minimum against the scan, and every pass's exchange, with itself too.
        StepsCase{"SelectSort",
                  &SelectSort<RecordingRun>,
                  {0, 2, 1},
                  {"compare 1 minimum, 2 scan", "exchange 1 2", "yield", "exchange 2 2", "yield"},
                  {0, 1, 2}},
        // The fixed position against the scan, and its mark redrawn after the pass.
        StepsCase{"BubbleSort2",
                  &BubbleSort2<RecordingRun>,
                  {0, 2, 1},
                  {"compare 1 fixed, 2 scan", "exchange 1 2", "yield", "redraw 1"},
                  {0, 1, 2}},
        // The children of a place against each other, the larger against the sifted value, which
        // is placed even where it was taken.
        StepsCase{
            "HeapSort",
            &HeapSort<RecordingRun>,
            {0, 1, 3, 2},
            {"take 1", "compare 2 child, 3 child", "compare 2 child, value 1 parent", "move 1 <- 2",
             "place 2 = 1", "yield", "exchange 1 3", "take 1", "compare 2 child, value 2 parent",
             "place 1 = 2", "yield", "exchange 1 2", "take 1", "place 1 = 1", "yield"},
            {0, 1, 2, 3}},
        // The scans against the pivot, a value held outside the positions; every call ends with a
        // yield point.
        StepsCase{"QuickSort",
                  &QuickSort<RecordingRun>,
                  {0, 1, 3, 2},
                  {"compare 1 scan, value 3 pivot", "exchange 2 3", "compare 2 scan, value 1 pivot",
                   "exchange 1 1", "yield", "yield"},
                  {0, 1, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
