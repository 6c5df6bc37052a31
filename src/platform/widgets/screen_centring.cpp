// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/screen_centring.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

QPoint CentredTopLeft(const QRect& area, const QSize& frame) {
  return area.topLeft() +
         QPoint((area.width() - frame.width()) / 2, (area.height() - frame.height()) / 2);
}

QPoint PlacedTopLeft(const QRect& area, const QSize& frame) {
  const QPoint centred = CentredTopLeft(area, frame);
  return {std::max(centred.x(), area.left()), std::max(centred.y(), area.top())};
}

ScreenCentring::ScreenCentring(QWidget& window) : QObject(&window), window_(window) {
  window_.installEventFilter(this);
  frameLooks_.setInterval(kFrameLookMs);
  connect(&frameLooks_, &QTimer::timeout, this, [this] { LookAtTheFrame(); });
}

void ScreenCentring::LookAtTheFrame() {
  if (--looksLeft_ <= 0) frameLooks_.stop();
  if (centredOn_ != nullptr && window_.screen() != centredOn_) {
    StopWatching();
    return;
  }
  // A size the window manager put back after the last centring counts as a change as well.
  const QScreen* screen = window_.screen();
  const bool overhangs =
      screen != nullptr && !screen->availableGeometry().contains(window_.frameGeometry());
  if (FrameMargins() != centredWith_ || overhangs) {
    Centre();
  } else if (!centredWith_.isNull()) {
    frameLooks_.stop();
  }
}

bool ScreenCentring::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
      if (watched != &window_ || shown_) break;
      shown_ = true;
      // The native window exists now. Its expose events come once the window system shows it,
      // framed, even when the frame did not move the window; its input says that the user has
      // taken the window over.
      if (QWindow* native = window_.windowHandle()) native->installEventFilter(this);
      Centre();
      looksLeft_ = kFrameLooks;
      frameLooks_.start();
      break;
    case QEvent::Expose:
    case QEvent::Move:
    case QEvent::Resize:
      if (!shown_) break;
      if (centredOn_ != nullptr && window_.screen() != centredOn_) {
        StopWatching();
      } else if (FrameMargins() != centredWith_) {
        Centre();
      }
      break;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
      if (shown_) StopWatching();
      break;
    default:
      break;
  }
  return false;
}

QMargins ScreenCentring::FrameMargins() const {
  const QWindow* native = window_.windowHandle();
  if (native == nullptr) return {};
  const QMargins margins = native->frameMargins();
  const bool sensible =
      margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 && margins.bottom() >= 0;
  return sensible ? margins : QMargins();
}

void ScreenCentring::Centre() {
  const QScreen* screen = window_.screen();
  // Maximised, minimised or full screen, the window manager places it.
  if (screen == nullptr || window_.windowState() != Qt::WindowNoState) return;
  centredWith_ = FrameMargins();
  centredOn_ = screen;
  const QRect area = screen->availableGeometry();
  if (onRoom) onRoom(area.size().shrunkBy(centredWith_));
  const QPoint frameTopLeft = PlacedTopLeft(area, window_.size().grownBy(centredWith_));
  // Placed by its client area: the widget's own idea of its frame, which a move of the frame
  // would go by, may lag behind the window system's.
  window_.setGeometry(
      QRect(frameTopLeft + QPoint(centredWith_.left(), centredWith_.top()), window_.size()));
}

void ScreenCentring::StopWatching() {
  frameLooks_.stop();
  window_.removeEventFilter(this);
  if (QWindow* native = window_.windowHandle()) native->removeEventFilter(this);
}
