// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/explanation/explanation_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "app/utf8_text.h"

namespace explanation_style {

namespace {

// Paints an explanation picture with filled rectangles, antialiased arrows and a caption box. The
// explanation_style functions pick the colours and draw one kind of sign each, and
// PaintExplanation goes through the picture's lists and calls them. Its order of calls is the
// stacking order: strips, frames and guide lines lie beneath the marks, rings lie over the marks,
// and the captions cover everything. Most vertical positions are derived from the upper edge of
// the strip along the bottom.
const QColor kBluishGreen(0, 158, 115);
const QColor kSkyBlue(86, 180, 233);
const QColor kBlue(0, 114, 178);
const QColor kReddishPurple(204, 121, 167);
const QColor kDarkGrey(64, 64, 64);

// Every line is drawn as filled rectangles, so that its pixels are exactly those asked for.
void Fill(QPainter& painter, int x, int y, int w, int h, const QColor& color) {
  // Callers pass computed sizes without checking them, so an empty or negative one draws nothing.
  if (w > 0 && h > 0) painter.fillRect(x, y, w, h, color);
}

}  // namespace

QColor StripColor(StripKind kind) {
  switch (kind) {
    case StripKind::kFinal:
    case StripKind::kOrdered:
      return kBluishGreen;
    case StripKind::kHeapBuilding:
      return kSkyBlue;
    case StripKind::kHeapWhole:
      return kBlue;
  }
  // Reached only by a value outside the cases above. Without a default in the switch, compilers
  // can warn when a new kind has no case.
  return kBluishGreen;
}

QColor FrameColor(FrameKind kind) {
  return kind == FrameKind::kRange ? kReddishPurple : kBlue;
}

QColor BracketColor(BracketKind kind) {
  return kind == BracketKind::kGap ? kDarkGrey : kBlue;
}

// Sweep arrows borrow the colour of the bounds frame and the vertical arrows that of the range
// frame, so a change in FrameColor carries over to them.
QColor ArrowColor(ArrowKind kind) {
  return kind == ArrowKind::kSweepUp || kind == ArrowKind::kSweepDown
             ? FrameColor(FrameKind::kBounds)
             : FrameColor(FrameKind::kRange);
}

QColor Navy() {
  return QColor(0, 0, 128);
}
QColor Red() {
  return QColor(255, 0, 0);
}
QColor Compared() {
  return QColor(230, 159, 0);
}
QColor RoleRingColor() {
  return Qt::black;
}
QColor ThirdsColor() {
  return kReddishPurple;
}
QColor PairTickColor() {
  return kDarkGrey;
}

void PaintStrip(QPainter& painter, StripKind kind, const QRect& area) {
  const QColor color = StripColor(kind);
  if (kind != StripKind::kOrdered) {
    painter.fillRect(area, color);
    return;
  }
  // Ordered so far, not final: a lighter, hatched strip with the final colour's edges.
  painter.fillRect(area, color.lighter(180));
  // The pattern brush paints only the hatch lines, so the lighter fill has to be there first to
  // show between them.
  painter.fillRect(area, QBrush(color, Qt::BDiagPattern));
  Fill(painter, area.left(), area.top(), area.width(), 1, color);
  // QRect's bottom() is the last row inside the area (top + height - 1), so this edge does not
  // spill over.
  Fill(painter, area.left(), area.bottom(), area.width(), 1, color);
}

void PaintFrame(QPainter& painter, FrameKind kind, int left, int right, int top, int bottom,
                int lineWidth) {
  const QColor color = FrameColor(kind);
  const int tick = 6 + lineWidth;
  for (const bool leftSide : {true, false}) {
    // The right border is exclusive: with right = 100 and a line width of 1 the line takes column
    // 99 and its ticks, 7 long, columns 93 to 99. Both sides' ticks point into the frame.
    const int x = leftSide ? left : right - lineWidth;
    const int inward = leftSide ? x : right - tick;
    if (kind == FrameKind::kBounds) {
      // Dashed, so that the bounds are not taken for a call's range.
      for (int y = top; y < bottom; y += 8)
        Fill(painter, x, y, lineWidth, std::min(5, bottom - y), color);
    } else {
      Fill(painter, x, top, lineWidth, bottom - top, color);
    }
    Fill(painter, inward, top, tick, lineWidth, color);
    Fill(painter, inward, bottom - lineWidth, tick, lineWidth, color);
  }
}

// The posts are centred on `from` and `to`, and `base` is the lowest row painted. With from = 20,
// to = 50 and a line width of 2, the bar covers columns 19 to 50 and the posts 19 to 20 and 49 to
// 50, rising 8 rows.
void PaintBracket(QPainter& painter, BracketKind kind, int from, int to, int base, int lineWidth) {
  const QColor color = BracketColor(kind);
  const int height = 6 + lineWidth;
  Fill(painter, from - lineWidth / 2, base - lineWidth + 1, to - from + lineWidth, lineWidth,
       color);
  Fill(painter, from - lineWidth / 2, base - height + 1, lineWidth, height, color);
  Fill(painter, to - lineWidth / 2, base - height + 1, lineWidth, height, color);
}

void PaintArrow(QPainter& painter, ArrowKind kind, QPoint middle, int lineWidth) {
  const QColor color = ArrowColor(kind);
  constexpr int kHalf = 12;
  const int head = 5 + lineWidth;
  // Antialiasing and the pen are for this arrow alone; restore() below keeps them from reaching
  // the signs painted after it.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(color, lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  QPointF tip;
  QPointF tail;
  switch (kind) {
    case ArrowKind::kSweepUp:
      tail = middle + QPoint(-kHalf, 0);
      tip = middle + QPoint(kHalf, 0);
      break;
    case ArrowKind::kSweepDown:
      tail = middle + QPoint(kHalf, 0);
      tip = middle + QPoint(-kHalf, 0);
      break;
    case ArrowKind::kAscending:
      tail = middle + QPoint(0, kHalf);
      tip = middle + QPoint(0, -kHalf);
      break;
    case ArrowKind::kDescending:
      tail = middle + QPoint(0, -kHalf);
      tip = middle + QPoint(0, kHalf);
      break;
  }
  painter.drawLine(tail, tip);
  // Tail and tip are always 2 * kHalf apart, so this division gives a vector of length 1 without a
  // square root. `across` is the same vector turned by a right angle.
  const QPointF along = (tip - tail) / (2.0 * kHalf);
  const QPointF across(-along.y(), along.x());
  QPainterPath headPath;
  // The head's point lies 2 pixels past the shaft's end, so the blunt end of the line does not
  // form the tip. At line width 1 the head's base is 6 pixels behind that end and reaches 4.2 to
  // either side.
  headPath.moveTo(tip + along * 2);
  headPath.lineTo(tip - along * head + across * head * 0.7);
  headPath.lineTo(tip - along * head - across * head * 0.7);
  headPath.closeSubpath();
  painter.fillPath(headPath, color);
  painter.restore();
}

void PaintRing(QPainter& painter, QPoint centre, int markSide, int clearance, int width,
               const QColor& color) {
  const int half = markSide / 2;
  const int left = centre.x() - half - clearance - width;
  const int top = centre.y() - half - clearance - width;
  // The outer side length. A mark of 4 with clearance 1 and width 1 gives 8: the ring spans -4 to
  // 3 around the centre, the mark -2 to 1, and one pixel stays free between them.
  const int side = markSide + 2 * (clearance + width);
  Fill(painter, left, top, side, width, color);
  Fill(painter, left, top + side - width, side, width, color);
  // The upright sides leave out the corners, which the top and bottom bars have already filled.
  Fill(painter, left, top + width, width, side - 2 * width, color);
  Fill(painter, left + side - width, top + width, width, side - 2 * width, color);
}

void PaintRowLine(QPainter& painter, int y, int left, int right, int width, const QColor& color,
                  bool dashed) {
  const int top = y - width / 2;
  if (!dashed) {
    Fill(painter, left, top, right - left, width, color);
    return;
  }
  // Dashes of 6 pixels start every 9, and the last is cut at `right`: from 0 to 20 they cover 0 to
  // 5, 9 to 14 and 18 to 19.
  for (int x = left; x < right; x += 9)
    Fill(painter, x, top, std::min(6, right - x), width, color);
}

void PaintColumnLine(QPainter& painter, int x, int top, int bottom, int width,
                     const QColor& color) {
  Fill(painter, x - width / 2, top, width, bottom - top, color);
}

void PaintHeldMark(QPainter& painter, QPoint centre, int lineWidth) {
  // Round a mark of 4 or of the large view's 8: the place it would take stays visible inside.
  const int side = lineWidth > 1 ? 8 : 4;
  PaintRing(painter, centre, side, 0, std::max(2, lineWidth), Navy());
}

}  // namespace explanation_style

namespace {

using namespace explanation_style;

constexpr int kStripHeight = 6;
constexpr int kCaptionMargin = 4;
constexpr int kCaptionPadding = 4;

void PaintCaptions(QPainter& painter, const std::vector<std::string>& captions, int32_t width) {
  if (captions.empty()) return;
  QFont font = painter.font();
  // Lines of at least 20 pixels.
  int pixelSize = 15;
  font.setPixelSize(pixelSize);
  // The height for a given pixel size depends on the font, so the size grows by one until the
  // metrics, built anew for each test, reach 20.
  while (QFontMetrics(font).height() < 20)
    font.setPixelSize(++pixelSize);
  painter.setFont(font);
  const QFontMetrics metrics(font);
  const int lineHeight = metrics.height();
  // Margin and padding are taken off both sides: a width of 400 leaves 384 for text, so the box
  // around a full line ends at 396, as far from the right edge as from the left.
  const int room = width - 2 * (kCaptionMargin + kCaptionPadding);
  QStringList lines;
  int textWidth = 0;
  for (const std::string& caption : captions) {
    lines.append(metrics.elidedText(FromUtf8(caption), Qt::ElideRight, room));
    // Measured after eliding, so the box fits the longest line as it is shown.
    textWidth = std::max(textWidth, metrics.horizontalAdvance(lines.back()));
  }
  const QRect box(kCaptionMargin, kCaptionMargin, textWidth + 2 * kCaptionPadding,
                  lineHeight * static_cast<int>(lines.size()) + 2 * kCaptionPadding);
  // Readable over the marks, which still show through a little.
  painter.fillRect(box, QColor(255, 255, 255, 217));
  painter.setPen(QColor(128, 128, 128));
  // With a pen 1 pixel wide, drawRect covers one column and one row more than the rectangle's
  // size; the adjustment keeps the border on the filled box.
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  painter.setPen(Qt::black);
  for (int line = 0; line < lines.size(); ++line) {
    const QRect row(box.left() + kCaptionPadding, box.top() + kCaptionPadding + line * lineHeight,
                    textWidth, lineHeight);
    painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, lines[line]);
  }
}

}  // namespace

void PaintExplanation(QPainter& painter, const ExplanationPicture& picture, int32_t width) {
  if (picture.Empty()) return;
  const int lw = picture.lineWidth;
  const int stripHeight = kStripHeight + (lw - 1) * 2;
  // The plot is taken to be as high as it is wide, so its width also gives the bottom edge. For a
  // width of 400 and a line width of 1 the strip is 6 high and starts at row 394.
  const int stripTop = width - stripHeight;
  for (const ExplanationPicture::Strip& strip : picture.strips) {
    PaintStrip(
        painter, strip.kind,
        QRect(strip.columns.left, stripTop, strip.columns.right - strip.columns.left, stripHeight));
  }
  for (const ExplanationPicture::Frame& frame : picture.frames)
    PaintFrame(painter, frame.kind, frame.columns.left, frame.columns.right, 0, stripTop, lw);
  if (picture.pivotLine) {
    const ExplanationPicture::Line& line = *picture.pivotLine;
    PaintRowLine(painter, line.y, line.columns.left, line.columns.right, lw,
                 FrameColor(FrameKind::kRange), true);
  }
  const int tickHeight = 10 + lw;
  for (const int32_t x : picture.thirds) {
    PaintColumnLine(painter, x, 0, tickHeight, lw + 1, ThirdsColor());
    PaintColumnLine(painter, x, stripTop - tickHeight, stripTop, lw + 1, ThirdsColor());
  }
  int bracketBase = stripTop - 3;
  for (const ExplanationPicture::Bracket& bracket : picture.brackets) {
    PaintBracket(painter, bracket.kind, bracket.from, bracket.to, bracketBase, lw);
    // Further brackets stack upwards. A bracket is 6 + lw high and the step is 10 + lw, which
    // leaves 4 free rows between two of them.
    bracketBase -= 10 + lw;
  }
  for (const ExplanationPicture::Arrow& arrow : picture.arrows) {
    // The two heights keep a sweep arrow and a vertical arrow at the same column apart: at line
    // width 1 the vertical one comes down to 46 pixels above the strip, and the sweep's head
    // reaches up to about 44.
    const bool sweep = arrow.kind == ArrowKind::kSweepUp || arrow.kind == ArrowKind::kSweepDown;
    PaintArrow(painter, arrow.kind, QPoint(arrow.x, sweep ? stripTop - 40 : stripTop - 60), lw);
  }
  for (const int32_t x : picture.pairTicks)
    PaintColumnLine(painter, x, stripTop - 5, stripTop, 1, PairTickColor());
  // A picture without a mark size gets marks of 4. The rings below use the same side, so they fit
  // the marks.
  const int side = picture.markSize > 0 ? picture.markSize : 4;
  for (const ExplanationPicture::Mark& mark : picture.marks) {
    painter.fillRect(mark.at.x - side / 2, mark.at.y - side / 2, side, side,
                     mark.red ? Red() : Navy());
  }
  for (const ExplanationPicture::Point& ring : picture.comparedRings)
    PaintRing(painter, QPoint(ring.x, ring.y), side, 1, lw, Compared());
  if (picture.heldLine) {
    const ExplanationPicture::Line& line = *picture.heldLine;
    PaintRowLine(painter, line.y, line.columns.left, line.columns.right, lw, Compared(), false);
  }
  // Clear of the raster's ring (1 pixel round the mark, 1 wide) and of the large view's.
  const int roleClearance = lw > 1 ? 1 + lw + 1 : 3;
  // A mark can carry both rings: at line width 1 the compared ring takes the second pixel outside
  // the mark and the role ring the fourth and fifth, with one free between them.
  for (const ExplanationPicture::Point& ring : picture.roleRings)
    PaintRing(painter, QPoint(ring.x, ring.y), side, roleClearance, std::max(2, lw),
              RoleRingColor());
  if (picture.heldMark)
    PaintHeldMark(painter, QPoint(picture.heldMark->x, picture.heldMark->y), lw);
  PaintCaptions(painter, picture.captions, width);
}
