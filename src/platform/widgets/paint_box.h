#pragma once

#include <QRegion>
#include <QWidget>
#include <functional>

#include "platform/canvas.h"
#include "platform/raster.h"

// A widget that owns a surface of its own size and a canvas on it. Drawing goes into the
// surface; Flush() brings the changed rectangle to the screen. Whenever Qt asks for a paint for
// any other reason (show, expose, resize, a repaint of the window), the paint handler first
// rebuilds the whole surface.
class PaintBox : public QWidget {
  Q_OBJECT
 public:
  explicit PaintBox(QWidget* parent = nullptr);

  Canvas& PaintCanvas() { return canvas_; }
  const Raster& Surface() const { return surface_; }

  // Asks Qt to show the canvas's dirty rectangle; does nothing while nothing changed.
  void Flush();

  // Rebuilds the whole surface; runs inside the paint event.
  std::function<void()> onPaint;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void MatchSurfaceToSize();

  Raster surface_;
  Canvas canvas_{surface_};
  // The part of the widget that our own flushes asked Qt to show since the last paint event.
  QRegion ownFlush_;
  bool painting_ = false;
};
