// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "algorithms/stooge_silence.h"
#include "data/run_state.h"
#include "data/value_set.h"
#include "plot/plot_marks.h"
#include "run/comparison.h"
#include "run/player.h"
#include "run/step_log.h"

class Canvas;
class RunHost;

// What a run shows when it ends: its time and its counts.
struct RunFigures {
  uint32_t milliseconds = 0;
  int64_t vergleiche = 0;
  int64_t tauschungen = 0;
};

// One sort run: its members are the run frame that RunSort, the algorithms and the element
// operations share. A run started inside another run's yield point is another object.
//
// The run sorts the array of this thread's run state (see RunScope), with its count, counters and
// stop. A host with a canvas draws the program's values, so that a run on an array of its own (a
// worker's) must have a host without one.
class SortRun : private RunState {
 public:
  SortRun(RunHost& host, int32_t verfahren);

  // Zeroes the counters, clears the plot canvas's pen and times the algorithm.
  RunFigures Perform();
  // Times the algorithm numbered `verfahren`.
  void RunSort();

  int32_t Breite() const { return breite; }

  // Element operations: the only way the algorithms change feld. They paint (the last mark is
  // held back until PublishMarks), count moves in tauschungen, and never compare, dispatch or
  // test stop. Each makes all its marks at once; a paced run logs it as a step instead.
  void Exchange(int32_t i, int32_t j);
  // Exchange as a call, for the sorts that measured slower with it inlined: Comb-Sort's and
  // Simple-Sort's loops and the recursive frames of Stooge-, Bitonic- and Oet-Sort.
  void ExchangeByCall(int32_t i, int32_t j);
  void Place(int32_t k, int32_t v);
  // Draws the mark of position k again where it is, which the erasures of other marks in its
  // place may have notched; moves and counts nothing.
  void Redraw(int32_t k);
  // Writes the mark held back and tells the canvas of the marks. The run does it before every
  // dispatch, before a full repaint and at its end.
  void PublishMarks();

  // Algorithms, one family per file under algorithms/. The argument-free ones are what the
  // algorithm table runs. Each comes in two instances: `watched` also logs every counted
  // comparison of a paced run, so that it can be shown; the other only counts, so that a run at
  // full tempo pays nothing for the watching.
  template <bool watched>
  void BubbleSort1();
  template <bool watched>
  void BubbleSort2();

  template <bool watched>
  void JumpSort();
  template <bool watched>
  void RippleSort();
  template <bool watched>
  void SimpleSortWhole();
  template <bool watched>
  void SimpleSort(int32_t lo, int32_t hi);
  template <bool watched>
  void ShakerSort();

  template <bool watched>
  void InsertSort();
  template <bool watched>
  void InsertSortBinary();
  template <bool watched>
  void ShellSort();
  template <bool watched>
  void SelectSort();

  template <bool watched>
  void HeapSort();
  template <bool watched>
  void HeapSortBottomUp();

  template <bool watched>
  void QuickSort();
  template <bool watched>
  void BSortWhole();
  template <bool watched>
  void BSort(int32_t l, int32_t r, int32_t x);

  template <bool watched>
  void CombSortWhole();
  template <bool watched>
  void CombSort(double factor);
  template <bool watched>
  void StoogeSortWhole();
  template <bool watched>
  void StoogeSort(int32_t i, int32_t j);
  template <bool watched>
  void BitonicSortWhole();
  template <bool watched>
  void BitonicSort(int32_t lo, int32_t hi);
  template <bool watched>
  void OetSortWhole();
  template <bool watched>
  void OetSort(int32_t lo, int32_t hi, int32_t k);

 private:
  // The algorithms that hold the run's state in locals use its element operations and yield points.
  friend class RunLoop;

  // A yield point: lets the host dispatch every pending message if one is due, and tells whether
  // stop is set, so that the caller returns at once.
  bool StoppedAtYieldPoint();
  // A yield point without stop test.
  void PassYieldPoint();
  // The host's full repaint of the plot, in the middle of a run.
  void RepaintDuringRun();
  // Prepares the marks for the plot as it is now, or diverts them while the tempo is limited,
  // when the run's operations go into its step log; needed after anything that may have
  // dispatched messages.
  void BindMarks();
  void BindToScreen();
  // Where the player shows this run.
  Player::Screen PlayScreen() const;
  // Hands the log's steps to the player and lets it show them.
  void PlayLog();
  // Shows the rest of the log at the end of a paced run.
  void FinishPacing();
  // The counts now, which a step logged now carries.
  Counts CountsNow() const { return {vergleiche, tauschungen}; }

  // Exchange's marks: values vi and vj, now at positions j and i.
  void MarkExchange(int32_t i, int32_t j, int32_t vi, int32_t vj);
  // An exchange, or a placement of v over `old` from position `from` (Step::kNone: from the
  // hand), whose marks do not all lie within the raster's buffer: drawn one by one, or logged
  // as a step while the marks are diverted. Out of line, so that the algorithms' loops keep to
  // the common path's size.
  void MarkExchangeOneByOne(int32_t i, int32_t j, int32_t vi, int32_t vj);
  void MarkPlaceOneByOne(int32_t k, int32_t old, int32_t v, int32_t from = Step::kNone);

  // A counted comparison of the values at positions i and j, or of the value at position i with
  // `held`, a value kept outside the positions (a held or sifted value, a pivot). A watched run
  // logs it as a step while it is paced.
  template <bool watched>
  void Compared(int32_t i, int32_t j) {
    ++vergleiche;
    if constexpr (watched) LogComparison({i, j, Comparison::kNone});
  }
  template <bool watched>
  void ComparedWithHeld(int32_t i, int32_t held) {
    ++vergleiche;
    if constexpr (watched) LogComparison({i, Comparison::kNone, held});
  }
  void LogComparison(Comparison comparison);
  // A watched run's value taken into hand from position i, and a count that names no position.
  void LogTake(int32_t i, int32_t v);
  void LogCount();

  // Helpers of the algorithm families.
  template <bool watched>
  void SiftDown(int32_t l, int32_t r);
  template <bool watched>
  void SiftDownBottomUp(int32_t l, int32_t r);
  template <bool watched>
  void QuickSortRange(int32_t l, int32_t r);
  template <bool watched>
  void BitonicMerge(int32_t lo, int32_t hi, bool ascending);
  template <bool watched>
  void OetPass(int32_t i, int32_t hi);
  void PadForBitonic(int32_t a);
  void RestoreAfterStoppedBitonic(int32_t a);
  bool TradeBackPadding(int32_t a);

  RunHost& host;
  Canvas* canvas;
  int32_t breite;
  // The tick count at the start of the algorithm.
  uint32_t startzeit = 0;
  // The run's time in milliseconds, once it has ended.
  uint32_t elapsed = 0;
  int32_t verfahren;
  // Stooge-Sort counts every call in it: before the marks, where its runs measured faster than
  // behind them.
  StoogeSilence stoogeSilence;
  PlotMarks marks;
  // The host's player, or null; `paced` while the run's operations go into its log.
  Player* player;
  StepLog log;
  bool paced = false;
  // Whether the run was paced at any time.
  bool wasPaced = false;
};

// The element operations are defined inline, for the algorithms' inner loops.
#include "run/element_operations.h"  // IWYU pragma: export
