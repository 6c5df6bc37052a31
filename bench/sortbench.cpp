// SPDX-License-Identifier: GPL-3.0-or-later
// Speed and counts of every algorithm through the very run class the window uses, with a host
// of its own: mode 0 runs the algorithm alone (values move and count, nothing is drawn), mode 1
// animates it into a 698 x 698 raster exactly as the window's plot. Beside them, the hand-written
// insertion sort with the least drawing a move can have (least_drawing.h), the yardstick of mode 1.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "bench_values.h"
#include "data/run_state.h"
#include "data/value_set.h"
#include "least_drawing.h"
#include "platform/canvas.h"
#include "platform/raster.h"
#include "platform/stack_limit.h"
#include "plot/full_repaint.h"
#include "plot/plot_tables.h"
#include "run/algorithm_table.h"
#include "run/run_host.h"
#include "run/run_scope.h"
#include "run/sort_run.h"

namespace {

class BenchHost : public RunHost {
 public:
  explicit BenchHost(bool animated) {
    if (!animated) return;
    // The window's surface: its margin decides which marks take the common path.
    raster_.emplace(kBenchPlotWidth, kBenchPlotWidth, kWhite, kMarkMargin);
    canvas_.emplace(*raster_);
  }

  Canvas* PlotCanvas() override { return canvas_ ? &*canvas_ : nullptr; }
  PlotTables& MarkTables() override { return tables_; }
  int32_t PlotWidth() const override { return kBenchPlotWidth; }
  void ProcessMessages() override { ++dispatches; }
  void RepaintWholePlot() override {
    if (canvas_) RebuildPlot(*canvas_, tables_, kBenchPlotWidth, kBenchPlotWidth);
  }

  int64_t dispatches = 0;

 private:
  std::optional<Raster> raster_;
  std::optional<Canvas> canvas_;
  PlotTables tables_;
};

void Run(benchmark::State& state, int32_t verfahren, int32_t arrangement, int32_t count,
         bool animated) {
  BenchHost host(animated);
  for (auto _ : state) {
    state.PauseTiming();
    BenchValues(arrangement, count);
    host.RepaintWholePlot();
    host.dispatches = 0;
    {
      RunScope scope(feld);
      SortRun run(host, verfahren);
      state.ResumeTiming();
      run.Perform();
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["vergleiche"] = static_cast<double>(programState.vergleiche);
  state.counters["tauschungen"] = static_cast<double>(programState.tauschungen);
  state.counters["dispatches"] = static_cast<double>(host.dispatches);
  state.counters["sorted"] = std::ranges::is_sorted(DataPositions()) ? 1 : 0;
}

void RegisterAll() {
  for (const Algorithm& algorithm : kAlgorithms) {
    for (int32_t arrangement = 0; arrangement <= 7; ++arrangement) {
      for (int32_t count : {200, 1000, 16000}) {
        if (count > algorithm.largestTestCount) continue;
        for (int mode : {0, 1}) {
          const std::string name = "Run/" + std::to_string(algorithm.number) + "/" +
                                   std::to_string(arrangement) + "/" + std::to_string(count) + "/" +
                                   std::to_string(mode);
          benchmark::RegisterBenchmark(name.c_str(), Run, algorithm.number, arrangement, count,
                                       mode == 1)
              ->Unit(benchmark::kMillisecond);
        }
      }
    }
  }
}

// For the report: number, largest test count and caption of every algorithm, by number.
void ListAlgorithms() {
  for (int32_t number = 0;; ++number) {
    const Algorithm* algorithm = FindAlgorithm(number);
    if (algorithm == nullptr) return;
    std::printf("%d\t%d\t%.*s\n", algorithm->number, algorithm->largestTestCount,
                static_cast<int>(algorithm->caption.size()), algorithm->caption.data());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--list_algorithms") == 0) {
    ListAlgorithms();
    return 0;
  }
  RaiseStackLimit();
  RegisterAll();
  RegisterLeastDrawing();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
