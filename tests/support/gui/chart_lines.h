// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGraphicsItem>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QList>
#include <QObject>
#include <QWidget>

// The lines of a chart of the window "Messreihe", reached through Qt's object tree, so that a
// test needs no Qt Charts of its own: the chart is an item of the view's scene and owns its
// series.
inline QList<QObject*> LinesOf(QWidget* chart) {
  QList<QObject*> lines;
  auto* view = qobject_cast<QGraphicsView*>(chart);
  if (view == nullptr || view->scene() == nullptr) return lines;
  for (QGraphicsItem* item : view->scene()->items()) {
    QGraphicsObject* object = item->toGraphicsObject();
    if (object == nullptr || !object->inherits("QChart")) continue;
    for (QObject* child : object->findChildren<QObject*>())
      if (child->inherits("QLineSeries")) lines.append(child);
  }
  return lines;
}
