// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/explanation/explanation_overlay.h"

#include <QEvent>
#include <QPainter>
#include <utility>

#include "app/explanation/explanation_painter.h"
#include "platform/widgets/paint_box.h"

// Keeps the latest explanation picture and paints it in a child widget that covers the plot. Show
// stores picture and width before it hands the widget to the plot, and the paint event draws from
// what is stored.
ExplanationOverlay::ExplanationOverlay(PaintBox& plot) : QWidget(&plot), plot_(plot) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(plot.rect());
  plot.installEventFilter(this);
}

void ExplanationOverlay::Show(ExplanationPicture picture, int32_t width) {
  // An empty picture after an empty one changes nothing on the screen.
  if (picture.Empty() && picture_.Empty()) return;
  picture_ = std::move(picture);
  width_ = width;
  plot_.ShowWidgetOver(*this);
}

void ExplanationOverlay::paintEvent(QPaintEvent*) {
  if (picture_.Empty()) return;
  QPainter painter(this);
  PaintExplanation(painter, picture_, width_);
}

bool ExplanationOverlay::eventFilter(QObject* watched, QEvent* event) {
  // A child widget does not follow its parent's size by itself, so the plot's resize is copied
  // here.
  if (watched == &plot_ && event->type() == QEvent::Resize) setGeometry(plot_.rect());
  return QWidget::eventFilter(watched, event);
}
