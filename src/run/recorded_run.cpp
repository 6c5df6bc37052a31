// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/recorded_run.h"

#include "platform/raster.h"
#include "plot/plot_tables.h"
#include "run/run_host.h"
#include "run/run_scope.h"
#include "run/sort_run.h"

namespace {

// Nothing to draw on and nothing to dispatch: a recording run asks for neither.
class NoHost : public RunHost {
 public:
  Canvas* PlotCanvas() override { return nullptr; }
  PlotTables& MarkTables() override { return tables; }
  int32_t PlotWidth() const override { return kWidth; }
  uint32_t Ticks() override { return 0; }
  void ProcessMessages() override {}
  void RepaintWholePlot() override {}

  // The marks go nowhere, but their columns are looked up: any width will do.
  static constexpr int32_t kWidth = 100;
  PlotTables tables;
};

}  // namespace

RecordedRun RecordRun(int32_t verfahren, sfeld& values, int32_t count) {
  NoHost host;
  const Raster raster(NoHost::kWidth, NoHost::kWidth, kWhite);
  host.tables.Prepare(raster, NoHost::kWidth, count);
  RunState state;
  state.anzahl = count;
  RunScope scope(state, values);
  SortRun run(host, verfahren, state, SortRun::Recording{host.tables});
  const RunFigures figures = run.Perform();
  return {run.TakeRecorded(), {figures.vergleiche, figures.tauschungen}};
}
