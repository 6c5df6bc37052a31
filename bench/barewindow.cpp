// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program shows: a window with a menu bar and a label, built with the same
// compiler, options and Qt as the program. bench/report measures its start-up, exec to the first
// painted frame, beside the program's, so that the ratio says what the program adds to Qt's own.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addAction(QStringLiteral("Ende"));
  QLabel label(QStringLiteral("Sortierverfahren"));
  window.setCentralWidget(&label);
  // The client area of the program's window, below the menu bar.
  window.resize(915, 698 + window.menuBar()->sizeHint().height());
  FirstPaintProbe probe;
  label.installEventFilter(&probe);
  window.show();
  return QApplication::exec();
}
