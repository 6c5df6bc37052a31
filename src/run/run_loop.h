// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cassert>
#include <cstdint>

#include "data/run_state.h"
#include "platform/inlining.h"
#include "plot/plot_marks.h"
#include "run/comparison.h"
#include "run/element_operations.h"
#include "run/sort_run.h"

// An exchange's marks all at once, values vi and vj now at the positions of columns b and a, if
// all of them lie within the buffer; tells whether they did.
SORT_ALWAYS_INLINE bool MarkExchangeWithin(PlotMarks::Surface& surface, const MarkColumn& a,
                                           const MarkColumn& b, int32_t vi, int32_t vj) {
  // Within one column each erasure is painted over by the drawing of the same value at the
  // same place that follows at once, so it need not be written.
  return a.x == b.x ? surface.MarkAllWithin<2>({{{a.left, vj, kNavy}, {b.left, vi, kNavy}}})
                    : surface.MarkAllWithin<4>({{{a.left, vi, kWhite},
                                                 {b.left, vj, kWhite},
                                                 {a.left, vj, kNavy},
                                                 {b.left, vi, kNavy}}});
}

// A placement's marks at once, the erasure of `old` and the drawing of v at the column whose
// left edge is `left`, if both lie within the buffer; tells whether they did.
SORT_ALWAYS_INLINE bool MarkPlaceWithin(PlotMarks::Surface& surface, int32_t left, int32_t old,
                                        int32_t v) {
  return surface.MarkAllWithin<2>({{{left, old, kWhite}, {left, v, kNavy}}});
}

// The element operations, comparisons and yield points of a run (see ElementOperations), with the
// run's state in locals for as long as an algorithm runs on it: the value array, the counters,
// whether the run draws, and the marks' surface (tables, buffer and the mark held back). As
// members of the run and its run state, all of it could be changed by every store into the value
// array or the pixels and by every call on the clipped path as far as the compiler can tell, so a
// loop loaded it again at every element operation and kept the counters and the held mark in
// memory from one move to the next. As the locals of one function, whose address no call is
// given, they stay in registers: the launcher (algorithms/launcher.cpp) makes each instance a
// function that holds its RunLoop and has the algorithm inlined into it.
//
// Its instances are the run's backings:
// - counting: `mayDraw` false, the values move and count (a run without a canvas, a series'
//   worker);
// - drawing: `drawing` true, each operation also marks the plot straight into the raster (a run
//   at full tempo);
// - watching: `watched` true, a drawing one whose comparisons, takes and counts also go to the
//   run's log (a paced run, whose operations the run logs as steps as well).
// Where `drawing` is a constant, the element operations need not test for a canvas. Inlined into
// its instance's function it is one anyway; in the frames of a recursive algorithm, which reach
// the loop through a reference, only the counting type's (`mayDraw` false) is: with the flag in
// memory, tested at every exchange, Oet-Sort's mode 0 took 1.3 times as long.
//
// Before every call that leaves the loop (a yield point, a mark past the buffer, a log call) the
// state is written back into the run, and it is taken again afterwards: a yield point may
// dispatch, bind the marks anew or start a nested run on the same run state.
template <bool watched, bool mayDraw = true>
class RunLoop {
 public:
  SORT_ALWAYS_INLINE RunLoop(SortRun& run, bool drawing)
      : run(run), state(run.state), drawing(drawing) {
    assert(mayDraw || !drawing);
    Load();
  }
  SORT_ALWAYS_INLINE ~RunLoop() { Save(); }
  RunLoop(const RunLoop&) = delete;
  RunLoop& operator=(const RunLoop&) = delete;

  SORT_ALWAYS_INLINE void Exchange(int32_t i, int32_t j) {
    const int32_t vi = feld[i];
    const int32_t vj = feld[j];
    feld[i] = vj;
    // Counted before the drawing: a paced run's step carries the counts after it.
    tauschungen += 2;
    if (Draws()) {
      const MarkColumn& a = surface.quotientColumns[i];
      const MarkColumn& b = surface.quotientColumns[j];
      if (!MarkExchangeWithin(surface, a, b, vi, vj)) {
        Save();
        run.MarkExchangeOneByOne(i, j, vi, vj);
        Load();
      }
    }
    // Stored apart from the other: together, the compiler makes the exchange of neighbours one
    // 8-byte load and store, which the overlapping load of the next exchange of neighbours cannot
    // take from the store, and must wait for. Without the marks between them, a compiler barrier
    // keeps them apart. The slot is found before the barrier, after which a feld held in memory
    // (the loop of a recursive sort) would be read again.
    int32_t& slotJ = feld[j];
    if (!Draws()) std::atomic_signal_fence(std::memory_order_seq_cst);
    slotJ = vi;
  }

  SORT_NEVER_INLINE void ExchangeByCall(int32_t i, int32_t j) { Exchange(i, j); }

  SORT_ALWAYS_INLINE void Place(int32_t k, int32_t v) { Put(k, v, SortRun::kFromHand); }
  SORT_ALWAYS_INLINE void Move(int32_t to, int32_t from) { Put(to, feld[from], from); }

  SORT_ALWAYS_INLINE int32_t Take(int32_t i) {
    const int32_t v = feld[i];
    if constexpr (watched) {
      Save();
      run.LogTake(i, v);
      Load();
    }
    return v;
  }

  SORT_ALWAYS_INLINE void Redraw(int32_t k) {
    if (!Draws()) return;
    const int32_t v = feld[k];
    if (!MarkPlaceWithin(surface, surface.productColumns[k].left, v, v)) {
      Save();
      run.MarkRedrawOneByOne(k, v);
      Load();
    }
  }

  SORT_ALWAYS_INLINE void Compared(int32_t i, int32_t j, Role roleI = Role::kNone,
                                   Role roleJ = Role::kNone) {
    ++vergleiche;
    if constexpr (watched) Log({i, j, Comparison::kNone, roleI, roleJ});
  }

  SORT_ALWAYS_INLINE void ComparedWithHeld(int32_t i, int32_t held, Role roleI = Role::kNone,
                                           Role roleHeld = Role::kNone) {
    ++vergleiche;
    if constexpr (watched) Log({i, Comparison::kNone, held, roleI, roleHeld});
  }

  SORT_ALWAYS_INLINE void Counted() {
    ++vergleiche;
    if constexpr (watched) {
      Save();
      run.LogCount();
      Load();
    }
  }

  SORT_ALWAYS_INLINE void Tell(Marker marker, int32_t a, int32_t b = Step::kNone,
                               int32_t c = Step::kNone) {
    if constexpr (watched) {
      Save();
      run.LogMarker(marker, a, b, c);
      Load();
    }
  }

  SORT_ALWAYS_INLINE void Line(uint16_t line) {
    if constexpr (watched) run.line = line;
  }

  SORT_ALWAYS_INLINE bool StoppedAtYieldPoint() {
    Save();
    const bool stopped = run.StoppedAtYieldPoint();
    Load();
    return stopped;
  }

  SORT_ALWAYS_INLINE void PassYieldPoint() {
    Save();
    run.PassYieldPoint();
    Load();
  }

  SORT_ALWAYS_INLINE bool Stopped() const { return state.stop; }

  SORT_ALWAYS_INLINE void RepaintDuringRun() {
    Save();
    run.RepaintDuringRun();
    Load();
  }

  SORT_ALWAYS_INLINE void StartSilenceWatch() { run.stoogeSilence.Start(run.host.Ticks()); }
  SORT_ALWAYS_INLINE bool SilenceOverdue() {
    return run.stoogeSilence.Overdue(run.host, watched && run.paced);
  }
  SORT_ALWAYS_INLINE void NoteYieldPointInSilence() { run.stoogeSilence.NoteYieldPoint(); }

  // The run state's parts under the names the algorithms use.
  int32_t* feld = nullptr;
  int32_t anzahl = 0;

 private:
  SORT_ALWAYS_INLINE void Put(int32_t k, int32_t v, int32_t from) {
    const int32_t old = feld[k];
    feld[k] = v;
    tauschungen += 1;
    if (!Draws()) return;
    if (!MarkPlaceWithin(surface, surface.productColumns[k].left, old, v)) {
      Save();
      run.MarkPlaceOneByOne(k, old, v, from);
      Load();
    }
  }

  SORT_ALWAYS_INLINE void Log(Comparison comparison) {
    Save();
    run.LogComparison(comparison);
    Load();
  }

  SORT_ALWAYS_INLINE void Save() {
    state.vergleiche = vergleiche;
    state.tauschungen = tauschungen;
    if (Draws()) run.marks.Resume(surface.held);
  }
  SORT_ALWAYS_INLINE void Load() {
    feld = state.feld;
    anzahl = state.anzahl;
    vergleiche = state.vergleiche;
    tauschungen = state.tauschungen;
    if (Draws()) surface = run.marks.Suspend();
  }

  SORT_ALWAYS_INLINE bool Draws() const { return mayDraw && drawing; }

  SortRun& run;
  // The run's state, one load nearer: a recursive algorithm's frames test its stop at every call.
  RunState& state;
  const bool drawing;
  PlotMarks::Surface surface;
  int64_t vergleiche = 0;
  int64_t tauschungen = 0;
};

// Counting, drawing or counting as the run's canvas decides (constructed with drawing true or
// false), and watching.
using CountingLoop = RunLoop<false, false>;
using UnwatchedLoop = RunLoop<false>;
using WatchedLoop = RunLoop<true>;
static_assert(ElementOperations<CountingLoop> && ElementOperations<UnwatchedLoop> &&
              ElementOperations<WatchedLoop>);
