// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QWidget>
#include <functional>

#include "platform/canvas.h"
#include "platform/raster.h"

// A widget that owns a surface of its own size, in logical pixels, with a hidden margin of
// kMarkMargin round it, and a canvas on it. Drawing
// goes into the surface; Flush() brings the changed rectangle to the screen. Whenever Qt asks for
// a paint for any other reason (show, expose, resize, a repaint of the window), the paint handler
// first rebuilds the whole surface.
class PaintBox : public QWidget {
  Q_OBJECT
 public:
  explicit PaintBox(QWidget* parent = nullptr);

  Canvas& PaintCanvas() { return canvas_; }
  const Raster& Surface() const { return surface_; }

  // Shows the canvas's dirty rectangle on the screen now; does nothing while nothing changed.
  void Flush();
  // Paints `over`, a child widget laid over the paint box, anew now, with the paint box beneath it
  // copied from the surface, not rebuilt: what lies over the plot is no reason to rebuild it.
  // Paint requests that were waiting are answered first, with a rebuild, as Flush answers them.
  void ShowWidgetOver(QWidget& over);
  // Whether the surface can reach the screen now: inside a paint event, or while the window is
  // exposed. A window that is not exposed paints the whole plot, rebuilt, when it is shown.
  bool IsOnScreen() const;

  // Rebuilds the whole surface; runs inside the paint event.
  std::function<void()> onPaint;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void MatchSurfaceToSize();

  // The plot's marks are written straight into it and may reach into its margin, which saves
  // them the test for the edges; the margin is never shown.
  Raster surface_{0, 0, kWhite, kMarkMargin};
  Canvas canvas_{surface_};
  // The rectangle that the flush in progress is painting; empty outside Flush().
  QRect ownFlush_;
  bool painting_ = false;
  // While a widget over the paint box is painted anew: the paints beneath it copy the surface.
  bool copyingOnly_ = false;
};
