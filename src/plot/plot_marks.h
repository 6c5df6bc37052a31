// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/canvas.h"
#include "platform/inlining.h"
#include "platform/raster.h"
#include "plot/plot_scale.h"
#include "plot/plot_tables.h"

// The marks of one run, written straight into the plot's pixels. A mark is the canvas's 4 x 4
// FillMark; this class only makes the common case cheap: binding prepares the tables for the
// run's width and count and the raster as it is at that moment, so that a mark costs a column
// and a row offset from the tables, one test of their sum and four short row writes. On a
// raster with a margin of kMarkMargin, as the window's plot has, a mark at the plot's edges
// lies within the buffer and takes that path too; the margin is never shown. Marks that reach
// past the buffer (Bitonic-Sort's padding, the columns of the positions beyond the plot) take a
// path of their own, clipped to the visible block as the canvas's fills are.
//
// Binding is only valid until the next message dispatch: the window may resize the raster and a
// nested run may regenerate the value set there. A run binds again after every dispatch.
class PlotMarks {
 public:
  void Bind(Canvas& canvas, PlotTables& tables, int32_t width, int32_t count);
  // Prepares the columns alone and lets no mark through: all rows count as clipped, so that
  // every mark of a run's element operations leaves the common path on the test that is there
  // anyway, where a watched run logs the operation instead of drawing it.
  void Divert(PlotTables& tables, int32_t width, int32_t count);

  // The column of position p of the value array, 0 <= p < kFeldLength: a lookup without a test.
  const MarkColumn& ColumnByQuotientOf(int32_t p) const { return surface_.quotientColumns[p]; }
  const MarkColumn& ColumnByProductOf(int32_t p) const { return surface_.productColumns[p]; }
  int32_t RowOf(int32_t v) const { return scale_->RowOf(v); }

  // The mark of value v at `column` in `color`, for a column from ColumnByQuotientOf or
  // ColumnByProductOf and a value of the value array, 0 <= v < PlotTables::kRows (the values and
  // the padding). The last mark is held back: one that the next mark paints over at the same
  // place is never written, since nothing can look at the raster in between. That spares the
  // erasure of a value just drawn, as an insertion's shift does it.
  void Mark(MarkColumn column, int32_t v, Color color) {
    const int32_t at = surface_.rowOffsets[v] + column.left;
    if (at < 0) {
      MarkClipped(column.x, v, color);
      return;
    }
    if (at != surface_.held.At()) surface_.Write(surface_.held);
    surface_.held = HeldMark::Of(at, color);
  }
  // One of the marks of an element operation: the `left` of its column, its value and colour.
  struct Pending {
    int32_t left;
    int32_t v;
    Color color;
  };
  // The marks of one element operation in order, as Mark would make them one by one, if all of
  // them lie within the buffer; tells whether they did, and makes none if not, which leaves them
  // to Mark. All of them together take one test, and the mark held back between them stays in
  // registers: a run's moves and exchanges.
  template <size_t n>
  bool MarkAllWithin(const std::array<Pending, n>& marks) {
    return surface_.MarkAllWithin(marks);
  }

  // The marks of an exchange one by one, values vi and vj now at positions j and i, and of a
  // placement of v over `old` at position k: the erasures in white, then the new marks in navy,
  // by the columns of the positions. For marks past the buffer and for a watched run's steps.
  void MarkExchange(int32_t i, int32_t j, int32_t vi, int32_t vj);
  void MarkPlace(int32_t k, int32_t old, int32_t v);

  // The same for any column x and value v.
  void Mark(int32_t x, int32_t v, Color color) {
    if (static_cast<uint32_t>(v) >= static_cast<uint32_t>(kRows)) {
      MarkClipped(x, v, color);
      return;
    }
    Mark(MarkColumn{x, tables_->LeftOf(x)}, v, color);
  }

  // The mark held back: the offset of its top left corner from the buffer's first pixel and its
  // colour, in one word, so that holding a mark takes one store. While no mark is held back, a
  // mark in the raster's scratch room is (see Raster::Scratch), so that writing the mark held
  // back needs no test; diverted, when no mark is ever held, kNothingHeld.
  struct HeldMark {
    uint64_t word;

    static HeldMark Of(int32_t at, Color color) {
      return {static_cast<uint32_t>(at) | static_cast<uint64_t>(color) << 32};
    }
    int32_t At() const { return static_cast<int32_t>(static_cast<uint32_t>(word)); }
    Color ColorOf() const { return static_cast<Color>(word >> 32); }
  };

  // What the marks within the buffer need, the binding's tables and buffer and the mark held
  // back, as a value: a loop that holds a copy in locals keeps all of it in registers, where the
  // stores into the value array and the pixels cannot be taken to change it. Such a copy is the
  // marks' state until it is given back with Resume, which must come before anything else marks,
  // publishes or binds.
  struct Surface {
    const int32_t* rowOffsets = nullptr;
    const MarkColumn* quotientColumns = nullptr;
    const MarkColumn* productColumns = nullptr;
    // The raster's first pixel, margin included, and its row length.
    Color* buffer = nullptr;
    int32_t stride = 0;
    HeldMark held = HeldMark::Of(kNothingHeld, kWhite);

    // PlotMarks::MarkAllWithin.
    template <size_t n>
    SORT_ALWAYS_INLINE bool MarkAllWithin(const std::array<Pending, n>& marks) {
      std::array<int32_t, n> at;
      int32_t anyOutside = 0;
      for (size_t i = 0; i < n; ++i) {
        at[i] = rowOffsets[marks[i].v] + marks[i].left;
        anyOutside |= at[i];
      }
      if (anyOutside < 0) [[unlikely]]
        return false;
      // Locals: the pixel stores could otherwise be taken to change the row length.
      Color* const pixels = buffer;
      const int32_t rowLength = stride;
      if (at[0] != held.At()) Write(held);
      for (size_t i = 1; i < n; ++i) {
        if (at[i] != at[i - 1]) WriteMark(pixels + at[i - 1], rowLength, marks[i - 1].color);
      }
      held = HeldMark::Of(at[n - 1], marks[n - 1].color);
      return true;
    }
    // Whether anything was written is left to WriteHeld: a mark written here was replaced by a
    // mark held now, which WriteHeld writes and counts.
    void Write(HeldMark mark) const { WriteMark(buffer + mark.At(), stride, mark.ColorOf()); }
  };
  // The surface for a loop to copy, and the mark its copy holds back, given back.
  const Surface& Suspend() const { return surface_; }
  void Resume(HeldMark held) { surface_.held = held; }

  // Writes the mark held back, and hands the marks written since the last call to the canvas:
  // it takes them as a change of the whole visible raster, which is what a display-rate flush
  // of a running sort copies anyway. Due before anything else reads or paints the raster.
  void Publish();

 private:
  static constexpr int32_t kRows = PlotTables::kRows;
  static constexpr int32_t kClipped = PlotTables::kClipped;
  static constexpr int32_t kNothingHeld = -1;

  void MarkClipped(int32_t x, int32_t v, Color color);
  void WriteHeld();

  const PlotScale* scale_ = nullptr;
  const PlotTables* tables_ = nullptr;
  Canvas* canvas_ = nullptr;
  bool marked_ = false;
  // What `held` is while no mark is held back: the scratch room's offset, or kNothingHeld.
  int32_t nothingHeld_ = kNothingHeld;
  Surface surface_;
};
