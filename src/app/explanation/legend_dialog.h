// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>

// "Legende": a small window that names every colour, ring, line, strip and bracket the plot
// shows, each beside a sample drawn as the plot draws it. It does not hold up the window: a run
// goes on while it is open.
class LegendDialog : public QDialog {
  Q_OBJECT
 public:
  explicit LegendDialog(QWidget* parent);

  // The texts of its rows, in order.
  static QStringList Texts();
};
