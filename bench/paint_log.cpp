// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint_log.h"

#include <QEvent>
#include <QString>
#include <cmath>

#include "app/tfhaupt.h"
#include "platform/widgets/label.h"
#include "platform/widgets/paint_box.h"

namespace {

// A count as the result labels show it: "123456", or "1,235 Mill." in the locale's notation.
int64_t ShownCount(const QString& text, bool& rounded) {
  QString digits = text;
  digits.replace(QLatin1Char(','), QLatin1Char('.'));
  if (digits.endsWith(QStringLiteral(" Mill."))) {
    // Set here but never cleared, so one flag passed for both labels ends up true if either is
    // rounded.
    rounded = true;
    digits.chop(6);
    return std::llround(digits.toDouble() * 1e6);
  }
  return digits.toLongLong();
}

}  // namespace

PaintLog::PaintLog(Tfhaupt& window) : window_(window) {
  // Room for 65536 paints, so that growing the log does not disturb a timed run before then.
  paints_.reserve(1 << 16);
  for (QObject* watched : {static_cast<QObject*>(window.PB5), static_cast<QObject*>(window.Label6),
                           static_cast<QObject*>(window.Label7)})
    watched->installEventFilter(this);
}

PaintLog::~PaintLog() {
  // Reads the widgets through window_, so the window must outlive the log.
  for (QObject* watched :
       {static_cast<QObject*>(window_.PB5), static_cast<QObject*>(window_.Label6),
        static_cast<QObject*>(window_.Label7)})
    watched->removeEventFilter(this);
}

bool PaintLog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    bool rounded = false;
    // Label7 shows the comparisons, Label6 the moves.
    const int64_t steps =
        ShownCount(window_.Label7->text(), rounded) + ShownCount(window_.Label6->text(), rounded);
    // The filter runs before the widget handles the event, so the time is that of the paint's
    // start.
    paints_.push_back({Clock::now(), watched == window_.PB5, steps, rounded});
    // The reference points into paints_ and may dangle once a later paint is logged; keep a copy
    // instead.
    if (onPaint) onPaint(paints_.back());
  }
  return QObject::eventFilter(watched, event);
}
