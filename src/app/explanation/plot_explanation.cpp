// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/explanation/plot_explanation.h"

#include <QAction>
#include <QMenuBar>

#include "app/explanation/explanation_overlay.h"
#include "app/explanation/explanation_picture.h"
#include "app/explanation/legend_dialog.h"
#include "platform/widgets/paint_box.h"
#include "run/player.h"

namespace {

// Keeps the explanation over the plot in step with the player. Update gathers the player's state
// into an ExplainedRun, has PictureOf turn it into a picture and hands that to the overlay. Both
// menu items are wired in the constructor, and SwitchLargeView goes through Update so that the new
// view shows at once.
QString LargeViewCaption(bool largeView) {
  return largeView ? QStringLiteral("Normale Darstellung") : QStringLiteral("Große Darstellung");
}

}  // namespace

PlotExplanation::PlotExplanation(QWidget& window, QMenuBar& menu, PaintBox& plot,
                                 const Player& player)
    : QObject(&window), window_(window), player_(player), overlay_(new ExplanationOverlay(plot)) {
  LargeViewItem = menu.addAction(LargeViewCaption(false));
  LegendItem = menu.addAction(QStringLiteral("Legende"));
  connect(LargeViewItem, &QAction::triggered, this, [this] { SwitchLargeView(); });
  connect(LegendItem, &QAction::triggered, this, [this] { OpenLegend(); });
}

void PlotExplanation::Update() {
  if (!player_.Watching()) {
    // An empty picture wipes what the last watched run left on the plot.
    overlay_->Show({}, 0);
    return;
  }
  const int32_t width = player_.Width();
  const int32_t count = player_.Count();
  // Without a width and a count there is nothing to scale by, so the scale keeps its last
  // preparation.
  if (width > 0 && count > 0) scale_.Prepare(width, count);
  const ShownRun& shown = player_.Shown();
  const ExplainedRun run{.rate = player_.Rate(),
                         .told = player_.Told(),
                         .verfahren = verfahren_,
                         .width = width,
                         .count = count,
                         .known = &shown.Known(),
                         .operation = shown.LastOperation(),
                         .values = &shown.Values()};
  overlay_->Show(PictureOf(run, scale_, largeView_), width);
}

void PlotExplanation::SwitchLargeView() {
  // Not a command: it changes only what the plot shows over the raster, and stops nothing.
  largeView_ = !largeView_;
  LargeViewItem->setText(LargeViewCaption(largeView_));
  Update();
}

void PlotExplanation::OpenLegend() {
  // Made at the first click; later clicks bring the same dialog to the front.
  if (legend_ == nullptr) legend_ = new LegendDialog(&window_);
  legend_->show();
  legend_->raise();
  legend_->activateWindow();
}
