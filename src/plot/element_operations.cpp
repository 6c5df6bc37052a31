// The animated element operations of a run: erase the old mark in white, change the value,
// draw the new mark in navy, count the move. Marks use the run's width `breite` throughout.

#include "data/value_set.h"
#include "platform/canvas.h"
#include "run/run_state.h"
#include "run/sort_run.h"

void SortRun::PaintPoint(int32_t x, int32_t i, uint32_t color) {
  if (canvas == nullptr) return;
  canvas->SetBrushColor(color);
  canvas->FillMark(x, scale.RowOf(feld[i]));
}

void SortRun::ErasePoint(int32_t x, int32_t i) {
  PaintPoint(x, i, kWhite);
}

void SortRun::DrawPoint(int32_t x, int32_t i) {
  PaintPoint(x, i, kNavy);
}

void SortRun::ErasePair(int32_t i, int32_t j) {
  if (canvas == nullptr) return;
  // A regeneration inside a stopped run's yield point may have changed anzahl.
  scale.Prepare(breite, anzahl);
  xa = scale.PairColumnOf(i);
  xb = scale.PairColumnOf(j);
  ErasePoint(xa, i);
  ErasePoint(xb, j);
}

void SortRun::DrawPair(int32_t i, int32_t j) {
  DrawPoint(xa, i);
  DrawPoint(xb, j);
}

void SortRun::EraseAt(int32_t k) {
  if (canvas == nullptr) return;
  scale.Prepare(breite, anzahl);
  xa = scale.SingleColumnOf(k);
  ErasePoint(xa, k);
}

void SortRun::DrawAt(int32_t k) {
  DrawPoint(xa, k);
}

void SortRun::Exchange(int32_t i, int32_t j) {
  ErasePair(i, j);
  merk = feld[i];
  feld[i] = feld[j];
  feld[j] = merk;
  DrawPair(i, j);
  tauschungen += 2;
}

void SortRun::Place(int32_t k, int32_t v) {
  EraseAt(k);
  feld[k] = v;
  tauschungen += 1;
  DrawAt(k);
}
