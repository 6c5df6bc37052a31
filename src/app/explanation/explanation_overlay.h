// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <cstdint>

#include "app/explanation/explanation_picture.h"

class PaintBox;

// A transparent widget over the whole plot that paints the explanation of a watched run with
// QPainter, so that nothing of it ever reaches the plot's raster. It takes no input. Each new
// picture is painted whole, over the raster as it is, so that the picture before leaves nothing
// behind; the plot's raster is only copied beneath it, never rebuilt for its sake.
class ExplanationOverlay : public QWidget {
  Q_OBJECT
 public:
  explicit ExplanationOverlay(PaintBox& plot);

  // Shows `picture`, for a plot `width` pixels wide (the run's), from now on.
  void Show(ExplanationPicture picture, int32_t width);
  const ExplanationPicture& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PaintBox& plot_;
  ExplanationPicture picture_;
  int32_t width_ = 0;
};
