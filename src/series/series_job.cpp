// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/series_job.h"

#include <algorithm>
#include <chrono>

#include "data/run_state.h"
#include "data/value_set.h"
#include "plot/plot_tables.h"
#include "run/run_host.h"
#include "run/run_scope.h"
#include "run/sort_run.h"

namespace {

// Hosts a run of a series: nothing to draw on and no messages to dispatch. A yield point
// dispatches only once the series is cancelled, and that dispatch stops the run.
class SeriesRunHost final : public RunHost {
 public:
  SeriesRunHost(RunState& state, const std::atomic<bool>& cancel)
      : state_(state), cancel_(cancel) {}

  Canvas* PlotCanvas() override { return nullptr; }
  PlotTables& MarkTables() override { return tables_; }
  int32_t PlotWidth() const override { return 0; }
  bool DispatchDue(uint64_t /*work*/) override { return cancel_.load(std::memory_order_relaxed); }
  void ProcessMessages() override { state_.stop = true; }
  void RepaintWholePlot() override {}

 private:
  RunState& state_;
  const std::atomic<bool>& cancel_;
  PlotTables tables_;
};

}  // namespace

std::optional<SeriesFigures> RunSeriesJob(const SeriesJob& job, const SeriesValues& values,
                                          const std::atomic<bool>& cancel) {
  sfeld own = values.At(job.count);
  // The job's own run state: the program's belongs to the window's runs on the GUI thread.
  RunState state;
  state.anzahl = job.count;
  RunScope scope(state, own);
  SeriesRunHost host(state, cancel);
  SortRun run(host, job.verfahren, state);
  const auto began = std::chrono::steady_clock::now();
  const RunFigures figures = run.Perform();
  const auto elapsed = std::chrono::steady_clock::now() - began;
  if (state.stop) return std::nullopt;
  return SeriesFigures{figures.vergleiche, figures.tauschungen,
                       std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count()};
}
