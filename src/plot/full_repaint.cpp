// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/full_repaint.h"

#include "data/value_set.h"
#include "platform/canvas.h"
#include "platform/raster.h"
#include "plot/plot_scale.h"
#include "plot/plot_tables.h"

namespace {

// The plot of a given width on a canvas that starts out as a fresh white bitmap would: white,
// a square of the plot's width with its outline on column and row `width` (taller plots show
// that line and white below it, wider ones cut the square off at the bottom), and the marks.
void PaintPlot(Canvas& canvas, int32_t width, const PlotScale& scale, const sfeld& values) {
  const Raster& raster = canvas.Target();
  canvas.SetBrushColor(kWhite);
  canvas.SetPenStyle(PenStyle::kClear);
  canvas.Rectangle(0, 0, raster.Width() + 1, raster.Height() + 1);
  canvas.SetPenStyle(PenStyle::kSolid);
  canvas.Rectangle(-1, -1, width + 1, width + 1);
  canvas.SetBrushColor(kNavy);
  canvas.SetPenStyle(PenStyle::kClear);
  for (int32_t p = 1; p <= programState.anzahl; ++p) {
    canvas.FillMark(scale.ColumnByQuotientOf(p), scale.RowOf(values[p]));
  }
}

}  // namespace

void RebuildPlot(Canvas& target, PlotTables& tables, int32_t width, int32_t height,
                 const sfeld& values) {
  const PlotScale& scale = tables.Scale(width, programState.anzahl);
  const Raster& surface = target.Target();
  if (surface.Width() <= width + 1 && surface.Height() <= height + 1) {
    // The bitmap would cover the whole target and show nothing before its copy, just as the
    // target itself shows nothing before the next flush: painting the target straight away
    // leaves the same pixels without 2 MB of fresh memory.
    const Color brush = target.BrushColor();
    const PenStyle pen = target.Pen();
    PaintPlot(target, width, scale, values);
    target.SetBrushColor(brush);
    target.SetPenStyle(pen);
    return;
  }
  Raster bitmap(width + 1, height + 1);
  Canvas canvas(bitmap);
  PaintPlot(canvas, width, scale, values);
  target.Draw(0, 0, bitmap);
}
