// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A caption that sizes itself to its text and font and shows its parent's background.
class Label : public QLabel {
  Q_OBJECT
 public:
  Label(const QString& caption, QWidget* parent);

  void SetCaption(const QString& caption);

 protected:
  void changeEvent(QEvent* event) override;
};
