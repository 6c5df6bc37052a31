// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/label.h"

#include <QEvent>

// Refits the label to its text whenever the caption or font changes; construction goes through
// SetCaption, so a new label already fits.
Label::Label(const QString& caption, QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setMargin(0);
  SetCaption(caption);
}

void Label::SetCaption(const QString& caption) {
  setText(caption);
  adjustSize();
}

void Label::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) adjustSize();
}
