// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "algorithms/stooge_silence.h"
#include "data/value_set.h"
#include "plot/plot_marks.h"
#include "run/pacer.h"

class Canvas;
class RunHost;

// The positions of the value array that a run works on, for its inner loops: one load to reach a
// value, as from the program's array itself. The array keeps its storage while runs use it: it is
// sized once, before the first run.
class FeldView {
 public:
  explicit FeldView(sfeld& values) : values_(values.data()) {}
  int32_t& operator[](int32_t position) const { return values_[position]; }

 private:
  int32_t* values_;
};

// One sort run: its members are the run frame that RunSort, the algorithms and the element
// operations share. A run started inside another run's yield point is another object.
//
// The run sorts the array its member `feld` stands for: the program's own, or a worker's. Its
// count, its counters and `stop` are those of the thread it runs on.
class SortRun {
 public:
  // A run on the program's value array, drawn on the host's plot.
  SortRun(RunHost& host, int32_t verfahren);
  // A run on a value array of its own (a worker's), which the host must not draw: the plot shows
  // the program's values, so the host's canvas must be null.
  SortRun(RunHost& host, int32_t verfahren, sfeld& values);

  // Zeroes the counters, clears the plot canvas's pen and times the algorithm.
  void Perform();
  // Times the algorithm numbered `verfahren` and leaves the elapsed milliseconds in startzeit.
  void RunSort();

  uint32_t ElapsedMilliseconds() const { return startzeit; }
  int32_t Breite() const { return breite; }

  // Element operations: the only way the algorithms change feld. They paint (the last mark is
  // held back until PublishMarks), count moves in tauschungen, and never compare, dispatch or
  // test stop.
  void ErasePoint(int32_t x, int32_t i);
  void DrawPoint(int32_t x, int32_t i);
  void ErasePair(int32_t i, int32_t j);
  void DrawPair(int32_t i, int32_t j);
  void EraseAt(int32_t k);
  void DrawAt(int32_t k);
  void Exchange(int32_t i, int32_t j);
  void Place(int32_t k, int32_t v);
  // Writes the mark held back and tells the canvas of the marks. The run does it before every
  // dispatch, before a full repaint and at its end.
  void PublishMarks();

  // Algorithms, one family per file under algorithms/. The argument-free ones are what the
  // algorithm table runs.
  void BubbleSort1();
  void BubbleSort2();

  void JumpSort();
  void RippleSort();
  void SimpleSortWhole();
  void SimpleSort(int32_t lo, int32_t hi);
  void ShakerSort();

  void InsertSort();
  void InsertSortBinary();
  void ShellSort();
  void SelectSort();

  void HeapSort();
  void HeapSortBottomUp();

  void QuickSort();
  void BSortWhole();
  void BSort(int32_t l, int32_t r, int32_t x);

  void CombSortWhole();
  void CombSort(double factor);
  void StoogeSortWhole();
  void StoogeSort(int32_t i, int32_t j);
  void BitonicSortWhole();
  void BitonicSort(int32_t lo, int32_t hi);
  void OetSortWhole();
  void OetSort(int32_t lo, int32_t hi, int32_t k);

 private:
  // A yield point: lets the host dispatch every pending message if one is due, and tells whether
  // stop is set, so that the caller returns at once.
  bool StoppedAtYieldPoint();
  // A yield point without stop test.
  void PassYieldPoint();
  // The host's full repaint of the plot, in the middle of a run.
  void RepaintDuringRun();
  // Prepares the marks for the plot as it is now, or for the pacer's log while the tempo is
  // limited; needed after anything that may have dispatched messages.
  void BindMarks();
  void BindToScreen();
  // Where the pacer shows this run.
  Pacer::Screen PacedScreen();
  // Shows the rest of the log at the end of a paced run.
  void FinishPacing();

  // Marks the element at position i at column x in the brush colour `color`.
  void PaintPoint(int32_t x, int32_t i, uint32_t color);

  // Helpers of the algorithm families.
  void SiftDown(int32_t l, int32_t r);
  void SiftDownBottomUp(int32_t l, int32_t r);
  void QuickSortRange(int32_t l, int32_t r);
  void BitonicMerge(int32_t lo, int32_t hi, bool ascending);
  void OetPass(int32_t i, int32_t hi);
  void PadForBitonic(int32_t a);
  void RestoreAfterStoppedBitonic(int32_t a);
  bool TradeBackPadding(int32_t a);

  // Named as the program's array, which it stands for in the window's runs.
  FeldView feld;

  RunHost& host;
  Canvas* canvas;
  int32_t breite;
  int32_t xa = 0;
  int32_t xb = 0;
  int32_t merk = 0;
  uint32_t startzeit = 0;
  int32_t verfahren;
  PlotMarks marks;
  // The host's pacer, or null; `paced` while the run's marks go into its log.
  Pacer* pacer;
  bool paced = false;
  // Whether the run was paced at any time.
  bool watched = false;
  StoogeSilence stoogeSilence;
};

// The element operations are defined inline, for the algorithms' inner loops.
#include "run/element_operations.h"  // IWYU pragma: export
