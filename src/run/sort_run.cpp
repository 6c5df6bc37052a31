// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/sort_run.h"

#include <cassert>

#include "data/value_set.h"
#include "platform/canvas.h"
#include "run/launcher.h"
#include "run/run_host.h"
#include "run/run_loop.h"

SortRun::SortRun(RunHost& host, int32_t verfahren, RunState& state)
    : state(state),
      host(host),
      canvas(host.PlotCanvas()),
      breite(host.PlotWidth()),
      verfahren(verfahren),
      pacer(canvas != nullptr ? host.Pacing() : nullptr) {
  // The plot, its repaint and the pacer show the program's values.
  assert(canvas == nullptr || (&state == &programState && state.feld == ::feld.data()));
  // A run started inside the playback of a stopped one: what that one had not shown is dropped,
  // and the plot shows feld as this run finds it.
  if (pacer != nullptr && pacer->Logging()) {
    pacer->Drop();
    host.RepaintWholePlot();
  }
  // Unpaced until RunSort: the element operations may also be used on their own.
  BindToScreen();
}

RunFigures SortRun::Perform() {
  state.vergleiche = 0;
  state.tauschungen = 0;
  if (canvas != nullptr) canvas->SetPenStyle(PenStyle::kClear);
  RunSort();
  return {elapsed, state.vergleiche, state.tauschungen};
}

void SortRun::RunSort() {
  startzeit = host.Ticks();
  BindMarks();
  // A run that starts at full tempo runs the instance that only counts its comparisons, to its
  // end.
  LaunchAlgorithm(verfahren, *this,
                  paced ? Backing::kWatching : (Draws() ? Backing::kDrawing : Backing::kCounting));
  if (paced) FinishPacing();
  // A stop ended the watching: the plot was rebuilt from feld then, but an algorithm that still
  // finishes pending steps after a stop has drawn on it since.
  if (wasPaced && state.stop) RepaintDuringRun();
  elapsed = TicksBetween(startzeit, host.Ticks());
  PublishMarks();
}

void SortRun::LogComparison(Comparison comparison) {
  if (paced) pacer->LogComparison(comparison);
}

void SortRun::LogTake(int32_t /*i*/, int32_t /*v*/) {}

void SortRun::LogCount() {}

void SortRun::Exchange(int32_t i, int32_t j) {
  UnwatchedLoop(*this, Draws()).Exchange(i, j);
}

void SortRun::Place(int32_t k, int32_t v) {
  UnwatchedLoop(*this, Draws()).Place(k, v);
}

bool SortRun::StoppedAtYieldPoint() {
  PassYieldPoint();
  return state.stop;
}

void SortRun::PassYieldPoint() {
  if (!host.DispatchDue(static_cast<uint64_t>(state.vergleiche + state.tauschungen))) return;
  // The window flushes the plot while it dispatches, and may resize it or start a nested run
  // that regenerates the values.
  PublishMarks();
  if (paced) pacer->PlayBack(PacedScreen(), {state.vergleiche, state.tauschungen});
  host.ProcessMessages();
  BindMarks();
}

void SortRun::RepaintDuringRun() {
  if (paced) {
    pacer->LogRepaint();
    return;
  }
  PublishMarks();
  host.RepaintWholePlot();
  BindMarks();
}

void SortRun::FinishPacing() {
  pacer->PlayBack(PacedScreen(), {state.vergleiche, state.tauschungen});
  if (pacer->Logging()) pacer->End(PacedScreen());
  paced = false;
  BindToScreen();
}

Pacer::Screen SortRun::PacedScreen() {
  return {host, *canvas, marks, breite, startzeit};
}

void SortRun::PublishMarks() {
  if (canvas != nullptr) marks.Publish();
}

void SortRun::MarkExchangeOneByOne(int32_t i, int32_t j, int32_t vi, int32_t vj) {
  const MarkColumn a = marks.ColumnByQuotientOf(i);
  const MarkColumn b = marks.ColumnByQuotientOf(j);
  if (a.x != b.x) {
    marks.Mark(a, vi, kWhite, i);
    marks.Mark(b, vj, kWhite, j);
  }
  marks.Mark(a, vj, kNavy, i);
  marks.Mark<OperationEnd::kEndsHere>(b, vi, kNavy, j);
}

void SortRun::MarkPlaceOneByOne(int32_t k, int32_t old, int32_t v, int32_t /*from*/) {
  const MarkColumn column = marks.ColumnByProductOf(k);
  marks.Mark(column, old, kWhite, k);
  marks.Mark<OperationEnd::kEndsHere>(column, v, kNavy, k);
}

void SortRun::MarkRedrawOneByOne(int32_t k, int32_t v) {
  MarkPlaceOneByOne(k, v, v, k);
}

void SortRun::BindMarks() {
  if (canvas == nullptr) return;
  // A stopped run is no longer watched: it ends at full tempo.
  paced = pacer != nullptr && pacer->Limited() && !state.stop;
  if (paced) {
    wasPaced = true;
    if (!pacer->Logging()) pacer->Begin({state.vergleiche, state.tauschungen}, host.Ticks());
    marks.BindToSink(*pacer, host.MarkTables(), breite, state.anzahl);
    return;
  }
  // Every change of tempo or stop comes in a dispatch, after the playback has caught up.
  if (pacer != nullptr && pacer->Logging()) pacer->End(PacedScreen());
  BindToScreen();
}

void SortRun::BindToScreen() {
  if (canvas != nullptr) marks.Bind(*canvas, host.MarkTables(), breite, state.anzahl);
}
