// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "platform/canvas.h"
#include "platform/raster.h"
#include "plot/mark_sink.h"
#include "plot/plot_scale.h"
#include "plot/plot_tables.h"

// The marks of one run, written straight into the plot's pixels. A mark is the canvas's 4 x 4
// FillMark; this class only makes the common case cheap: binding prepares the tables for the
// run's width and count and the raster as it is at that moment, so that a mark inside the
// raster costs two lookups and four short row writes. Marks across the raster's edges take a
// path of their own, clipped by the raster as the canvas's fills are. It is kept lean too: the
// first levels of a heap lie in the leftmost columns, where every mark reaches past the left edge.
//
// Binding is only valid until the next message dispatch: the window may resize the raster and a
// nested run may regenerate the value set there. A run binds again after every dispatch.
class PlotMarks {
 public:
  void Bind(Canvas& canvas, PlotTables& tables, int32_t width, int32_t count);
  // Sends every mark to `sink` instead, with the same columns: all rows count as clipped, so the
  // marks leave the common path on the test that is there anyway.
  void BindToSink(MarkSink& sink, PlotTables& tables, int32_t width, int32_t count);

  int32_t ColumnByQuotientOf(int32_t p) const { return scale_->ColumnByQuotientOf(p); }
  int32_t ColumnByProductOf(int32_t p) const { return scale_->ColumnByProductOf(p); }
  int32_t RowOf(int32_t v) const { return scale_->RowOf(v); }

  // The mark of value v at column x in `color`; `position`, the element whose value it shows,
  // and `end`, whether it ends its element operation, matter only to a sink: a compile-time
  // argument, so that the raster's path does not even test it. The last mark is held back: one
  // that the next mark paints over at the same place is never written, since nothing can look at
  // the raster in between. That spares the erasure of a value just drawn, as an insertion's shift
  // does it.
  template <OperationEnd end = OperationEnd::kGoesOn>
  void Mark(int32_t x, int32_t v, Color color, int32_t position = -1) {
    const int32_t offset = static_cast<uint32_t>(v) < kRows ? rowOffsets_[v] : kClipped;
    if (offset == kClipped || static_cast<uint32_t>(x - 2) > lastUnclippedLeft_) {
      MarkClipped(x, v, color, position, end);
      return;
    }
    const HeldMark mark{offset + (x - 2), color};
    if (mark.at != held_.at) Write(held_);
    held_ = mark;
  }

  // Writes the mark held back, and hands the marks written since the last call to the canvas:
  // it takes them as a change of the whole raster, which is what a display-rate flush of a
  // running sort copies anyway. Due before anything else reads or paints the raster.
  void Publish();

 private:
  static constexpr int32_t kRows = PlotTables::kRows;
  static constexpr int32_t kClipped = PlotTables::kClipped;
  static constexpr int32_t kNothingHeld = -1;

  void MarkClipped(int32_t x, int32_t v, Color color, int32_t position, OperationEnd end);

  struct HeldMark {
    // The pixel index of the mark's top left corner, or kNothingHeld.
    int32_t at;
    Color color;
  };

  void Write(HeldMark mark) {
    if (mark.at == kNothingHeld) return;
    WriteMark(origin_ + mark.at, stride_, mark.color);
    marked_ = true;
  }
  void WriteHeld();

  const PlotScale* scale_ = nullptr;
  const int32_t* rowOffsets_ = nullptr;
  Canvas* canvas_ = nullptr;
  MarkSink* sink_ = nullptr;
  Color* origin_ = nullptr;
  int32_t stride_ = 0;
  // A mark whose left column x - 2 is at most this lies within the raster's width.
  uint32_t lastUnclippedLeft_ = 0;
  bool marked_ = false;
  HeldMark held_{kNothingHeld, kWhite};
};
