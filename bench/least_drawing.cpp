// SPDX-License-Identifier: GPL-3.0-or-later
#include "least_drawing.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench_values.h"
#include "data/value_set.h"
#include "platform/raster.h"
#include "plot/plot_scale.h"

namespace {

// A mark's four rows of four pixels, with an erasure that the next mark paints over at the same
// place never written (the held mark): the least drawing a move of an insertion can have. No
// clipping: the raster has a margin of two pixels round the plot, where the marks of the edge
// values and of the first and last columns spill over, so a mark's top left pixel is the sum of
// two lookups, the value's row offset and the position's column, both taken from the plot's scale.
class LeastDrawing {
 public:
  LeastDrawing(const PlotScale& scale, int32_t plotWidth, int32_t count)
      : raster_(plotWidth + 2 * kMargin, plotWidth + 2 * kMargin),
        rowOffsets_(kMaxValue + 1),
        columns_(count + 1) {
    const int32_t stride = raster_.Width();
    for (int32_t v = 0; v <= kMaxValue; ++v)
      rowOffsets_[v] = (scale.RowOf(v) - 2 + kMargin) * stride;
    for (int32_t p = 0; p <= count; ++p)
      columns_[p] = scale.ColumnByProductOf(p) - 2 + kMargin;
  }

  void Clear() { raster_.Fill({0, 0, raster_.Width(), raster_.Height()}, kWhite); }

  // Insertion with the sentinel slot: the moves and comparisons of Insert-Sort. Everything the
  // loop reads sits in locals, so that no pixel store can be taken to change it.
  void Sort(int32_t* a, int32_t n) {
    Color* const origin = raster_.Bits();
    const int32_t stride = raster_.Width();
    const int32_t* const rows = rowOffsets_.data();
    const int32_t* const columns = columns_.data();
    // A white mark in the margin's corner to start with, so that an empty hold needs no test.
    int32_t heldAt = 0;
    Color heldColor = kWhite;
    int64_t compared = 0;
    int64_t moved = 0;
    const auto mark = [&](int32_t at, Color color) {
      if (at != heldAt) WriteMark(origin + heldAt, stride, heldColor);
      heldAt = at;
      heldColor = color;
    };
    const auto place = [&](int32_t k, int32_t v) {
      const int32_t column = columns[k];
      mark(rows[a[k]] + column, kWhite);
      a[k] = v;
      ++moved;
      mark(rows[v] + column, kNavy);
    };
    for (int32_t i = 2; i <= n; ++i) {
      const int32_t x = a[i];
      place(0, x);
      int32_t j = i - 1;
      ++compared;
      while (x < a[j]) {
        place(j + 1, a[j]);
        --j;
        ++compared;
      }
      place(j + 1, x);
    }
    WriteMark(origin + heldAt, stride, heldColor);
    comparisons = compared;
    moves = moved;
  }

  int64_t comparisons = 0;
  int64_t moves = 0;

 private:
  static constexpr int32_t kMargin = 2;

  Raster raster_;
  std::vector<int32_t> rowOffsets_;
  std::vector<int32_t> columns_;
};

void InsertionLeastDrawing(benchmark::State& state, int32_t count) {
  PlotScale scale;
  scale.Prepare(kBenchPlotWidth, count);
  LeastDrawing drawing(scale, kBenchPlotWidth, count);
  sfeld values;
  for (auto _ : state) {
    state.PauseTiming();
    values = BenchValues(0, count);
    drawing.Clear();
    state.ResumeTiming();
    drawing.Sort(values.data(), count);
  }
  state.counters["vergleiche"] = static_cast<double>(drawing.comparisons);
  state.counters["tauschungen"] = static_cast<double>(drawing.moves);
  bool sorted = true;
  for (int32_t i = 2; i <= count; ++i)
    sorted = sorted && values[i - 1] <= values[i];
  state.counters["sorted"] = sorted ? 1 : 0;
}

}  // namespace

void RegisterLeastDrawing() {
  benchmark::RegisterBenchmark("Reference/InsertionLeastDrawing/16000", InsertionLeastDrawing,
                               16000)
      ->Unit(benchmark::kMillisecond);
}
