// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "platform/tick_count.h"

class Canvas;
class Player;
class PlotTables;

// What a run needs from the window that hosts it. The window implements it with its paint box
// and the event loop; tests with a scripted dispatcher; the benchmark with a bare raster and no
// messages. What only a watched run needs, the pacing, the waits and the live figures, is the
// player's (see Player and PlaybackHost).
class RunHost {
 public:
  virtual ~RunHost() = default;

  // The plot's screen canvas, or null to run without drawing (values still move and count).
  virtual Canvas* PlotCanvas() = 0;
  // The tables behind the marks on that canvas, which the host's full repaint prepares too.
  virtual PlotTables& MarkTables() = 0;
  // The plot's current width in pixels.
  virtual int32_t PlotWidth() const = 0;
  // The millisecond tick count a run is timed with.
  virtual uint32_t Ticks() { return TickCount(); }
  // Whether the yield point the run has reached dispatches; `work` is the run's comparisons and
  // moves so far. Only then does the run hand its marks over and bind them to the plot anew, so
  // a host that dispatches at most once a millisecond spares that at most yield points.
  virtual bool DispatchDue(uint64_t /*work*/) { return true; }
  // Dispatches every pending message and returns when none is left, without waiting.
  virtual void ProcessMessages() = 0;
  // Rebuilds the whole plot from the value set as shown (see Player), as a paint request would.
  virtual void RepaintWholePlot() = 0;

  // The player that shows the host's runs at a limited tempo, or null for full tempo only.
  virtual Player* Watching() { return nullptr; }
};
