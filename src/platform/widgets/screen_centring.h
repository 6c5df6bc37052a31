// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <functional>

class QScreen;
class QWidget;

// The top-left corner that centres a frame of `frame` in `area`. An odd pixel left over goes to
// the right and bottom; a frame larger than the area overhangs it on both sides alike.
QPoint CentredTopLeft(const QRect& area, const QSize& frame);

// The top-left corner a frame of `frame` is placed at in `area`: centred, but never above or left
// of the area, so that a frame larger than the area keeps its title bar and the window's menu bar
// on the screen.
QPoint PlacedTopLeft(const QRect& area, const QSize& frame);

// Centres a top-level window on the available area of its screen, frame included, when it is
// first shown. The frame is not known before the window system has put it round the window: on
// X11 that happens after the window is mapped, when the window manager frames it, and the window
// need not move then. While the window manager reparents the window, the frame it reports can
// also be wrong for a moment (the whole frame below and right of the window). The window is
// therefore centred by what is known when it is shown, and again whenever the window system
// reports a different frame, until the user takes the window over: a press of a key or a mouse
// button in it, or its move to another screen. A move alone leaves the frame as it is, so a
// window that the user drags by its title bar stays where it is put. Before each centring the
// window is told the room that its frame leaves it in the available area, so that it can shrink
// to fit a screen too small for it (or grow back once a smaller frame leaves it more).
class ScreenCentring : public QObject {
  Q_OBJECT
 public:
  // Owned by `window`.
  explicit ScreenCentring(QWidget& window);

  // Told before each centring: the largest size of the window, frame left out, whose frame fits
  // the available area.
  std::function<void(const QSize& room)> onRoom;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The frame round the window as the window system reports it; none while it reports nonsense,
  // as X11 can while the window manager reparents the window.
  virtual QMargins FrameMargins() const;

 private:
  void Centre();
  void StopWatching();

  QWidget& window_;
  // The frame can also come without any event after it: under load, the window manager's last
  // move of the window reached it before the frame's extents did, and Qt tells of no change of
  // them. So for a few seconds after the show, until a frame has come and fits, the frame is
  // looked at on a timer as well, a few times a second: an idle window should not wake more.
  void LookAtTheFrame();
  static constexpr int kFrameLookMs = 250;
  static constexpr int kFrameLooks = 12;
  QTimer frameLooks_;
  int looksLeft_ = 0;

  bool shown_ = false;
  // The frame the window was last centred with, and the screen it was centred on.
  QMargins centredWith_;
  const QScreen* centredOn_ = nullptr;
};
