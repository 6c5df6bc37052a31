// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <cstdint>

#include "plot/plot_scale.h"

class ExplanationOverlay;
class LegendDialog;
class PaintBox;
class Player;
class QAction;
class QMenuBar;
class QWidget;

// The explanation on the plot of the window's watched runs, with its two menu items: "Große
// Darstellung" (the large view) and "Legende". It shows what the player shows now: whenever the
// player has explained other steps, the tempo has changed, or a run is watched no longer.
class PlotExplanation : public QObject {
  Q_OBJECT
 public:
  // The items go at the end of `menu`; the legend is a window of `window`'s.
  PlotExplanation(QWidget& window, QMenuBar& menu, PaintBox& plot, const Player& player);

  // The large view: its caption says what a click switches to.
  QAction* LargeViewItem;
  QAction* LegendItem;

  // The algorithm of the run that starts now, which some of its markers are drawn by.
  void RunStarts(int32_t verfahren) { verfahren_ = verfahren; }
  // Shows what the player shows now.
  void Update();

  bool LargeView() const { return largeView_; }
  ExplanationOverlay& Overlay() { return *overlay_; }
  // The legend, or null before its first opening.
  LegendDialog* Legend() const { return legend_; }

 private:
  void SwitchLargeView();
  void OpenLegend();

  QWidget& window_;
  const Player& player_;
  ExplanationOverlay* overlay_;
  LegendDialog* legend_ = nullptr;
  PlotScale scale_;
  int32_t verfahren_ = -1;
  bool largeView_ = false;
};
