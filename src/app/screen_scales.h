// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSize>
#include <vector>

// The whole factor each screen scales the window by. Qt rounds a screen's device pixel ratio to a
// whole factor (application_setup.h), which can make the window larger than the screen: 1920 x
// 1080 at 192 dpi holds 960 x 540 logical pixels at factor 2. Such a screen takes the largest
// whole factor at which the window still fits, 1 at the least.

// What a screen must hold at factor 1 for the window to keep its designed size, in logical pixels:
// the client area, a menu bar and a frame as large as desktops draw it (Windows' is 16 pixels
// wider and 39 taller, its invisible borders included). A frame that turns out larger shrinks the
// window's client area instead (ScreenCentring).
inline constexpr QSize kFramedWindow(915 + 16, 698 + 25 + 39);

// The largest whole factor from `rounded` down to 1 at which `window` logical pixels fit into
// `available` device pixels.
int LargestFittingFactor(int rounded, const QSize& available, const QSize& window = kFramedWindow);

// The environment that tells Qt, before its application object exists, to scale screen i (in the
// order of QGuiApplication::screens()) by fitting[i] where it would scale it by rounded[i].
struct ScaleOverride {
  struct Variable {
    const char* name;
    QByteArray value;
  };
  // Empty when every screen keeps its rounded factor.
  std::vector<Variable> variables;
};
ScaleOverride OverrideFor(const std::vector<int>& rounded, const std::vector<int>& fitting);
