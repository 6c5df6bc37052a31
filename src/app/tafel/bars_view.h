// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <cstdint>

class Board;
class BoardRun;

// The board itself: each value a bar scaled to the largest, its number (with the letter of an
// equal value) on it and its position below; the compared bars in their roles' colours, the moved
// ones red, the final and ordered parts, the range, heap and search the algorithm told. The
// sentinel slot and Bitonic-Sort's padding get cells of their own where the run uses them.
class BarsView : public QWidget {
  Q_OBJECT
 public:
  explicit BarsView(QWidget* parent = nullptr);

  // Shows `board`, a state of `run`; both outlive the view's use of them, or are replaced first.
  void showBoard(const BoardRun* run, const Board* board);

  QSize sizeHint() const override { return {640, 420}; }
  QSize minimumSizeHint() const override { return {320, 200}; }

  // What the colours mean, as rich text for a label beside the view, in the view's colours.
  static QString legend();

  // The positions the view has cells for, first to last.
  int32_t firstCell() const;
  int32_t lastCell() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The colour of the bar at `position` in the state shown.
  QColor barColour(int32_t position) const;
  void paintCell(QPainter& painter, int32_t position, const QRectF& cell, int32_t largest) const;
  void paintSpans(QPainter& painter, const QRectF& area, double cellWidth) const;

  const BoardRun* run_ = nullptr;
  const Board* board_ = nullptr;
};
