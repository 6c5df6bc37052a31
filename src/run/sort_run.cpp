#include "run/sort_run.h"

#include "data/value_set.h"
#include "platform/canvas.h"
#include "run/algorithm_table.h"
#include "run/run_host.h"
#include "run/run_state.h"

SortRun::SortRun(RunHost& host, int32_t verfahren)
    : host(host), canvas(host.PlotCanvas()), breite(host.PlotWidth()), verfahren(verfahren) {
  BindMarks();
}

void SortRun::Perform() {
  vergleiche = 0;
  tauschungen = 0;
  if (canvas != nullptr) canvas->SetPenStyle(PenStyle::kClear);
  RunSort();
}

void SortRun::RunSort() {
  startzeit = host.Ticks();
  // A number that no row has runs nothing.
  if (const Algorithm* algorithm = FindAlgorithm(verfahren)) (this->*algorithm->sort)();
  startzeit = TicksBetween(startzeit, host.Ticks());
  PublishMarks();
}

bool SortRun::StoppedAtYieldPoint() {
  PassYieldPoint();
  return stop;
}

void SortRun::PassYieldPoint() {
  if (!host.DispatchDue(static_cast<uint64_t>(vergleiche + tauschungen))) return;
  // The window flushes the plot while it dispatches, and may resize it or start a nested run
  // that regenerates the values.
  PublishMarks();
  host.ProcessMessages();
  BindMarks();
}

void SortRun::RepaintDuringRun() {
  PublishMarks();
  host.RepaintWholePlot();
  BindMarks();
}

void SortRun::PublishMarks() {
  if (canvas != nullptr) marks.Publish();
}

void SortRun::BindMarks() {
  if (canvas != nullptr) marks.Bind(*canvas, host.MarkTables(), breite, anzahl);
}
