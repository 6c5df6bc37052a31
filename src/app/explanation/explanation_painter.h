// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <cstdint>

#include "app/explanation/explanation_picture.h"

class QPainter;

// Paints an ExplanationPicture with QPainter over the plot, and the same shapes as samples for the
// legend. The colours are those of a palette that viewers who cannot tell red from green still
// tell apart, beside the raster's navy, red and orange.
namespace explanation_style {

QColor StripColor(StripKind kind);
QColor FrameColor(FrameKind kind);
QColor BracketColor(BracketKind kind);
QColor ArrowColor(ArrowKind kind);
// The raster's colours, for the marks and rings of the large view.
QColor Navy();
QColor Red();
QColor Compared();
QColor RoleRingColor();
QColor ThirdsColor();
QColor PairTickColor();

// A strip of `kind` filling `area`.
void PaintStrip(QPainter& painter, StripKind kind, const QRect& area);
// The frame's two brackets round columns left..right - 1 from row top to row bottom - 1.
void PaintFrame(QPainter& painter, FrameKind kind, int left, int right, int top, int bottom,
                int lineWidth);
// A bracket from column `from` to column `to` standing on row `base`.
void PaintBracket(QPainter& painter, BracketKind kind, int from, int to, int base, int lineWidth);
void PaintArrow(QPainter& painter, ArrowKind kind, QPoint middle, int lineWidth);
// A square ring `width` pixels wide, `clearance` pixels clear of a square mark of side `markSide`
// centred as the raster centres its marks (columns x - side / 2..x + side / 2 - 1).
void PaintRing(QPainter& painter, QPoint centre, int markSide, int clearance, int width,
               const QColor& color);
// A horizontal or vertical line `width` pixels thick centred on row y (columns left..right - 1),
// dashed where asked.
void PaintRowLine(QPainter& painter, int y, int left, int right, int width, const QColor& color,
                  bool dashed);
void PaintColumnLine(QPainter& painter, int x, int top, int bottom, int width, const QColor& color);
// The mark of a value in hand: a hollow square.
void PaintHeldMark(QPainter& painter, QPoint centre, int lineWidth);

}  // namespace explanation_style

// Paints `picture` over a plot `width` pixels wide and high.
void PaintExplanation(QPainter& painter, const ExplanationPicture& picture, int32_t width);
