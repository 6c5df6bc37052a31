// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/canvas.h"
#include "platform/raster.h"
#include "platform/tick_count.h"
#include "plot/full_repaint.h"
#include "plot/plot_tables.h"
#include "run/playback_host.h"
#include "run/player.h"
#include "run/run_host.h"
#include "support/raster_printers.h"

// A run host for tests: an optional raster as the plot, and a script that runs at every message
// dispatch (the k-th dispatch gets k = 1, 2, ...), where it can request a stop, start a nested
// run, regenerate the value set or repaint, as queued input would. Its player runs at full tempo
// unless a test sets a rate; a paced run's waits then go to `onWait`, which drives the clock.
class ScriptedHost : public RunHost, public PlaybackHost {
 public:
  // A host that draws into a width x width raster with the margin of the window's plot, or
  // another.
  explicit ScriptedHost(int32_t width, int32_t margin = kMarkMargin)
      : raster_(std::in_place, width, width, kWhite, margin), width_(width) {
    canvas_.emplace(*raster_);
  }
  // A host that draws nothing (values still move and count).
  ScriptedHost() = default;

  Canvas* PlotCanvas() override { return canvas_ ? &*canvas_ : nullptr; }
  PlotTables& MarkTables() override { return tables_; }
  int32_t PlotWidth() const override { return width_; }
  uint32_t Ticks() override { return clock ? clock() : TickCount(); }
  void ProcessMessages() override {
    ++dispatches;
    if (onDispatch) onDispatch(dispatches);
  }
  void RepaintWholePlot() override {
    ++repaints;
    if (!canvas_) return;
    RebuildPlot(*canvas_, tables_, width_, width_, player.ShownValues());
    player.DrawOverlayAgain(*canvas_);
  }
  Player* Watching() override { return &player; }
  void WaitForMessages(uint32_t milliseconds) override {
    ++waits;
    if (onWait) onWait(milliseconds);
  }
  void ShowLiveFigures(uint32_t milliseconds, int64_t vergleiche, int64_t tauschungen) override {
    if (onFigures) onFigures(milliseconds, vergleiche, tauschungen);
  }
  void ExplanationChanged() override { ++explanations; }

  Raster& Plot() { return *raster_; }

  std::function<void(int64_t)> onDispatch;
  int64_t dispatches = 0;
  int64_t repaints = 0;
  // The player of the host's watched runs.
  Player player{feld, *this};
  // The clock, TickCount unless set. With a clock that stands still no run sees time pass:
  // Stooge-Sort's silence watch adds no yield point, so two runs on the same values reach the
  // same yield points.
  std::function<uint32_t()> clock;
  std::function<void(uint32_t milliseconds)> onWait;
  std::function<void(uint32_t, int64_t, int64_t)> onFigures;
  int64_t waits = 0;
  // How often the player said that what the screen explains is due again.
  int64_t explanations = 0;

 private:
  std::optional<Raster> raster_;
  std::optional<Canvas> canvas_;
  PlotTables tables_;
  int32_t width_ = 698;
};
