// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// What a player needs of the window it shows a watched run in, beyond the plot: the clock its
// steps fall due by, the full repaint, a wait that dispatches messages meanwhile, and the live
// figures. The window implements it with the event loop; tests with a clock they drive.
class PlaybackHost {
 public:
  virtual uint32_t Ticks() = 0;
  // Rebuilds the whole plot from the values as the player shows them.
  virtual void RepaintWholePlot() = 0;
  // Dispatches messages, returning once some were handled or after at most `milliseconds`;
  // PlaybackClock::kUntilInput sets no limit.
  virtual void WaitForMessages(uint32_t milliseconds) = 0;
  // The figures of the run so far: its time and the counts whose time has come.
  virtual void ShowLiveFigures(uint32_t milliseconds, int64_t vergleiche, int64_t tauschungen) = 0;
  // The player has shown other steps at a rate that explains them (kExplainedRate and slower), or
  // has ended the watching: what the screen says of the run is due again.
  virtual void ExplanationChanged() {}

 protected:
  ~PlaybackHost() = default;
};
