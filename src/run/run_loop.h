// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "data/run_state.h"
#include "platform/inlining.h"
#include "plot/plot_marks.h"
#include "run/comparison.h"
#include "run/sort_run.h"

// A run's state in locals for as long as an algorithm written against it runs: the value array,
// the counters, whether the run draws, and the marks' surface (tables, buffer and the mark held
// back). As members of the run and the thread's run state, all of it could be changed by every
// store into the value array or the pixels and by every call on the clipped path as far as the
// compiler can tell, so a loop loaded it again at every element operation and kept the counters
// and the held mark in memory from one move to the next. As the locals of one function, whose
// address no call is given, they stay in registers.
//
// Its element operations, comparisons and yield points are the run's, with the same marks,
// counts and log, so an algorithm reads the same written against either. Before every call that
// leaves the loop (a yield point, a mark past the buffer, a step for the run's log) the
// state is written back into the run, and it is taken again afterwards: a yield point may
// dispatch, bind the marks anew or start a nested run on the same run state. A RunLoop is a
// temporary of the function that the algorithm is inlined into (see SortRun::InsertSort), spelt
// out in each: a helper that takes the algorithm as a callable or a member pointer hands the
// loop's address on, and GCC then keeps its state in memory (the object code shows it).
class RunLoop {
 public:
  RunLoop(const RunLoop&) = delete;
  RunLoop& operator=(const RunLoop&) = delete;

  // Where `drawing` is a constant, a run that draws and one that does not run separate copies of
  // the algorithm, whose element operations need not test for a canvas.
  SORT_ALWAYS_INLINE RunLoop(SortRun& run, bool drawing) : run(run), drawing(drawing) { Load(); }
  SORT_ALWAYS_INLINE ~RunLoop() { Save(); }

  // The algorithms written against it; SortRun's instance of the same name runs them.
  template <bool watched>
  SORT_ALWAYS_INLINE void BubbleSort1();
  template <bool watched>
  SORT_ALWAYS_INLINE void InsertSort();
  template <bool watched>
  SORT_ALWAYS_INLINE void ShellSort();
  template <bool watched>
  SORT_ALWAYS_INLINE void JumpSort();
  template <bool watched>
  SORT_ALWAYS_INLINE void RippleSort();

 private:
  // SortRun::Place.
  SORT_ALWAYS_INLINE void Place(int32_t k, int32_t v) {
    const int32_t old = feld[k];
    feld[k] = v;
    tauschungen += 1;
    if (!drawing) return;
    const int32_t left = surface.productColumns[k].left;
    if (!MarkPlaceWithin(surface, left, old, v)) {
      Save();
      run.MarkPlaceOneByOne(k, old, v);
      Load();
    }
  }

  // SortRun::Exchange.
  SORT_ALWAYS_INLINE void Exchange(int32_t i, int32_t j) {
    const int32_t vi = feld[i];
    const int32_t vj = feld[j];
    feld[i] = vj;
    tauschungen += 2;
    if (drawing) {
      const MarkColumn& a = surface.quotientColumns[i];
      const MarkColumn& b = surface.quotientColumns[j];
      if (!MarkExchangeWithin(surface, a, b, vi, vj)) {
        Save();
        run.MarkExchangeOneByOne(i, j, vi, vj);
        Load();
      }
    }
    feld[j] = vi;
  }

  // SortRun::Compared.
  template <bool watched>
  SORT_ALWAYS_INLINE void Compared(int32_t i, int32_t j) {
    ++vergleiche;
    if constexpr (watched) {
      Save();
      run.LogComparison({i, j, Comparison::kNone});
      Load();
    }
  }

  // SortRun::ComparedWithHeld.
  template <bool watched>
  SORT_ALWAYS_INLINE void ComparedWithHeld(int32_t i, int32_t held) {
    ++vergleiche;
    if constexpr (watched) {
      Save();
      run.LogComparison({i, Comparison::kNone, held});
      Load();
    }
  }

  // SortRun::StoppedAtYieldPoint.
  bool StoppedAtYieldPoint() {
    Save();
    const bool stopped = run.StoppedAtYieldPoint();
    Load();
    return stopped;
  }

  void Save() {
    RunState::vergleiche = vergleiche;
    RunState::tauschungen = tauschungen;
    if (drawing) run.marks.Resume(surface.held);
  }
  void Load() {
    feld = RunState::feld;
    anzahl = RunState::anzahl;
    vergleiche = RunState::vergleiche;
    tauschungen = RunState::tauschungen;
    if (drawing) surface = run.marks.Suspend();
  }

  SortRun& run;
  const bool drawing;
  PlotMarks::Surface surface;
  // The run state's parts under the names the algorithms use.
  int32_t* feld = nullptr;
  int32_t anzahl = 0;
  int64_t vergleiche = 0;
  int64_t tauschungen = 0;
};
