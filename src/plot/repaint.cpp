#include "plot/repaint.h"

#include "data/value_set.h"
#include "platform/canvas.h"
#include "platform/raster.h"
#include "plot/geometry.h"

void RepaintPlot(Canvas& target, int32_t width, int32_t height) {
  Raster bitmap(width + 1, height + 1);
  Canvas canvas(bitmap);
  canvas.SetBrushColor(kWhite);
  // A square of the plot's width, its outline on column and row `width`; taller plots show
  // that line and white below it, wider ones cut the square off at the bottom.
  canvas.Rectangle(-1, -1, width + 1, width + 1);
  canvas.SetBrushColor(kNavy);
  canvas.SetPenStyle(PenStyle::kClear);
  for (int32_t p = 1; p <= anzahl; ++p) {
    canvas.FillMark(PairColumn(width, anzahl, p), ValueRow(width, feld[p]));
  }
  target.Draw(0, 0, bitmap);
}
