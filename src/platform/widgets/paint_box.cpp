// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/paint_box.h"

#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
  // Every pixel of a paint event comes from the surface, so Qt need not clear the background.
  setAttribute(Qt::WA_OpaquePaintEvent);
  MatchSurfaceToSize();
}

void PaintBox::Flush() {
  // A rebuild inside the paint event is shown by that event itself.
  if (painting_) return;
  // Qt merges every paint request for the widget that is still waiting into the next paint, so
  // the paint of our own changes could not tell such a request apart from them. The waiting ones
  // are answered first, with a rebuild.
  QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
  const PixelRect dirty = canvas_.TakeDirtyRect();
  if (dirty.IsEmpty()) return;
  ownFlush_ = QRect(dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top);
  // Painted at once: a request that comes later gets a paint of its own. A window that cannot
  // show it now paints the whole plot later, which includes these changes.
  repaint(ownFlush_);
  ownFlush_ = QRect();
}

void PaintBox::ShowWidgetOver(QWidget& over) {
  if (painting_) {
    over.update();
    return;
  }
  QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
  copyingOnly_ = true;
  over.repaint();
  copyingOnly_ = false;
}

bool PaintBox::IsOnScreen() const {
  if (painting_) return true;
  const QWindow* shown = window()->windowHandle();
  return shown != nullptr && shown->isExposed();
}

void PaintBox::paintEvent(QPaintEvent* event) {
  MatchSurfaceToSize();
  const bool onlyOurFlush =
      copyingOnly_ || (!ownFlush_.isEmpty() && (event->region() - QRegion(ownFlush_)).isEmpty());
  if (!onlyOurFlush && onPaint) {
    painting_ = true;
    onPaint();
    painting_ = false;
    // What this event copies is on the screen now; anything outside it waits for a flush.
    if ((QRegion(rect()) - event->region()).isEmpty()) canvas_.TakeDirtyRect();
  }
  // The visible block in place, without a copy: its rows lie a stride apart, the margin between.
  const QImage image(reinterpret_cast<const uchar*>(surface_.Bits()), surface_.Width(),
                     surface_.Height(), surface_.Stride() * static_cast<int>(sizeof(Color)),
                     QImage::Format_RGB32);
  // The surface keeps the window's logical pixels whatever the screen's density. On a screen
  // that scales by a whole factor, nearest-neighbour sampling makes each of them a sharp square
  // of device pixels; smoothing would blur the marks' edges.
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  for (const QRect& part : event->region())
    painter.drawImage(part, image, part);
}

void PaintBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  MatchSurfaceToSize();
}

void PaintBox::MatchSurfaceToSize() {
  if (surface_.Width() == width() && surface_.Height() == height()) return;
  surface_.Resize(width(), height());
  // The new surface is blank; the next paint event rebuilds it, not a flush.
  canvas_.TakeDirtyRect();
}
