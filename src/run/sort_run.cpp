#include "run/sort_run.h"

#include "data/value_set.h"
#include "platform/canvas.h"
#include "platform/tick_count.h"
#include "run/run_host.h"
#include "run/run_state.h"

SortRun::SortRun(RunHost& host, int32_t verfahren)
    : fhaupt(host), canvas(host.PlotCanvas()), breite(host.PlotWidth()), verfahren(verfahren) {
  BindMarks();
}

void SortRun::Perform() {
  vergleiche = 0;
  tauschungen = 0;
  if (canvas != nullptr) canvas->SetPenStyle(PenStyle::kClear);
  RunSort();
}

void SortRun::RunSort() {
  startzeit = TickCount();
  quietSinceTick = startzeit;
  switch (verfahren) {
    case 0:
      BubbleSort1();
      break;
    case 1:
      BubbleSort2();
      break;
    case 2:
      JumpSort();
      break;
    case 3:
      RippleSort();
      break;
    case 4:
      InsertSort();
      break;
    case 5:
      InsertSortBinary();
      break;
    case 6:
      SelectSort();
      break;
    case 7:
      QuickSort();
      break;
    case 8:
      HeapSort();
      break;
    case 9:
      HeapSortBottomUp();
      break;
    case 10:
      ShellSort();
      break;
    case 11:
      ShakerSort();
      break;
    case 12:
      BSort(1, anzahl, feld[(anzahl + 1) / 2]);
      break;
    case 13:
      CombSort(1.4);
      break;
    case 14:
      StoogeSort(1, anzahl);
      break;
    case 15: {
      int32_t a = 1;
      while (a < anzahl)
        a *= 2;
      PadForBitonic(a);
      BitonicSort(1, a);
      if (stop) RestoreAfterStoppedBitonic(a);
      break;
    }
    case 16:
      OetSort(1, anzahl, anzahl);
      break;
    case 17:
      SimpleSort(1, anzahl);
      break;
    default:
      break;
  }
  startzeit = TicksBetween(startzeit, TickCount());
  PublishMarks();
}

bool SortRun::YieldPoint() {
  Dispatch();
  return stop;
}

void SortRun::Dispatch() {
  // Not a clock reading: that would cost as much as a Shell-Sort insertion at every yield point.
  dispatchedSinceClockCheck = true;
  if (!fhaupt.DispatchDue(static_cast<uint64_t>(vergleiche + tauschungen))) return;
  // The window flushes the plot while it dispatches, and may resize it or start a nested run
  // that regenerates the values.
  PublishMarks();
  fhaupt.ProcessMessages();
  BindMarks();
}

void SortRun::RepaintWholePlot() {
  PublishMarks();
  fhaupt.RepaintPlot();
  BindMarks();
}

void SortRun::PublishMarks() {
  if (canvas != nullptr) marks.Publish();
}

void SortRun::BindMarks() {
  if (canvas != nullptr) marks.Bind(*canvas, breite, anzahl);
}
