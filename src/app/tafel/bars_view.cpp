// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tafel/bars_view.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "app/tafel/board_run.h"

namespace {

// Paints one state of a recorded run as a row of bars, one cell per position, with brackets
// beneath for the spans known at that state. showBoard only stores two borrowed pointers and asks
// for a repaint; run and board are read later, in paintEvent. That method fixes font, cell width
// and scale for the whole picture, then hands each cell to paintCell and the strip below to
// paintSpans. Both count cells from firstCell, which keeps brackets aligned with bars.
const QColor kBar(70, 110, 170);
const QColor kFinal(60, 150, 80);
const QColor kOrdered(140, 200, 150);
const QColor kMoved(210, 40, 40);
const QColor kPadding(200, 200, 200);
const QColor kRange(150, 100, 40);
const QColor kHeap(150, 90, 180);
const QColor kSearch(40, 160, 190);

// The colour a side of a comparison gets for its role.
QColor RoleColour(Role role) {
  switch (role) {
    case Role::kMinimum:
    case Role::kFixed:
    case Role::kRoot:
    case Role::kParent:
      return {240, 190, 20};
    case Role::kPivot:
      return {220, 70, 170};
    case Role::kHeld:
      return {250, 140, 30};
    default:
      return {250, 215, 60};
  }
}

// Black on the light colours of the roles, white on the dark bars.
QColor TextOn(const QColor& bar) {
  // Lightness is the mean of the largest and smallest channel: kOrdered gives (200 + 140) / 2 =
  // 170 and black text, kBar (170 + 70) / 2 = 120 and white.
  return bar.lightness() > 150 ? Qt::black : Qt::white;
}

// At least 12 px, larger on a large board, for a projector.
constexpr double kSmallestText = 12;

}  // namespace

BarsView::BarsView(QWidget* parent) : QWidget(parent) {
  // Qt no longer clears the background, so paintEvent must fill the whole widget itself, even with
  // no board to show.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void BarsView::showBoard(const BoardRun* run, const Board* board) {
  run_ = run;
  board_ = board;
  // Nothing here watches the board: after it has moved to another step, the view needs this call
  // again to repaint.
  update();
}

QString BarsView::legend() {
  const std::pair<QColor, const char*> entries[] = {
      {RoleColour(Role::kNone), "verglichen"},
      {RoleColour(Role::kHeld), "Wert in der Hand"},
      {RoleColour(Role::kPivot), "Pivot"},
      {kMoved, "bewegt"},
      {kFinal, "endgültig"},
      {kOrdered, "geordnet"},
      {kRange, "Bereich"},
      {kHeap, "Heap"},
      {kSearch, "Suchbereich"},
  };
  QStringList parts;
  for (const auto& [colour, name] : entries)
    parts << QStringLiteral("<span style=\"color:%1\">■</span>&nbsp;%2")
                 .arg(colour.name(), QString::fromUtf8(name));
  return parts.join(QStringLiteral("&nbsp;&nbsp; "));
}

int32_t BarsView::firstCell() const {
  return run_ != nullptr && run_->UsesSentinel() ? 0 : 1;
}

// The highest position comes from a scan of the whole run, so the cells keep their width from step
// to step. With 6 values padded to 8 the last cell is 8 from the start. Without a run the range is
// 1 to 0, that is, empty.
int32_t BarsView::lastCell() const {
  return run_ != nullptr ? run_->HighestPosition() : 0;
}

// The first match wins: the last operation's colours come before padding, the sentinel slot and
// the known parts, so a bar just compared or moved shows that even inside the final part.
QColor BarsView::barColour(int32_t position) const {
  const Step* step = board_->LastOperation();
  if (step != nullptr) {
    const bool touched = position == step->at || position == step->other;
    if (touched && (step->kind == Step::Kind::kPlacement || step->kind == Step::Kind::kExchange))
      return kMoved;
    if (step->kind == Step::Kind::kComparison) {
      if (position == step->at) return RoleColour(step->atRole);
      if (position == step->other) return RoleColour(step->otherRole);
    }
  }
  if (board_->OriginAt(position) == kPaddingOrigin) return kPadding;
  // Insert-Sort's sentinel slot holds a copy of the value in hand.
  if (position == 0) return RoleColour(Role::kHeld);
  const Insight& known = board_->Known();
  // Tested before the ordered part, so a position in both shows as final.
  if (known.finalPart.Contains(position)) return kFinal;
  if (known.orderedPart.Contains(position)) return kOrdered;
  return kBar;
}

void BarsView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (run_ == nullptr || board_ == nullptr) return;
  painter.setRenderHint(QPainter::Antialiasing);
  const int32_t first = firstCell();
  const int32_t cells = lastCell() - first + 1;
  const double cellWidth = width() / static_cast<double>(cells);
  const double textSize = std::clamp(cellWidth * 0.4, kSmallestText, height() / 14.0);
  QFont font = painter.font();
  font.setPixelSize(static_cast<int>(std::max(kSmallestText, textSize)));
  painter.setFont(font);
  const double below = QFontMetricsF(font).height() * 2.6;
  const QRectF area(0, 8, width(), height() - 8 - below);

  // Taken from the start values, not the current board, so the scale holds for the whole run and
  // padding cannot flatten the bars. Starting at 1 keeps the division in paintCell from dividing
  // by zero.
  int32_t largest = 1;
  for (int32_t p = 1; p <= run_->Count(); ++p)
    largest = std::max(largest, run_->Start()[static_cast<size_t>(p)]);
  for (int32_t p = first; p <= lastCell(); ++p) {
    const QRectF cell(area.left() + (p - first) * cellWidth, area.top(), cellWidth, area.height());
    paintCell(painter, p, cell, largest);
  }
  paintSpans(painter, QRectF(0, area.bottom(), width(), below), cellWidth);
}

void BarsView::paintCell(QPainter& painter, int32_t position, const QRectF& cell,
                         int32_t largest) const {
  const QFontMetricsF metrics(painter.font());
  const double gap = std::max(1.0, cell.width() * 0.1);
  const QRectF slot = cell.adjusted(gap / 2, 0, -gap / 2, 0);
  // The position below the bar: the sentinel slot is position 0, padding goes on counting.
  painter.setPen(position == 0 || position > run_->Count() ? Qt::gray : Qt::black);
  painter.drawText(QRectF(cell.left(), cell.bottom(), cell.width(), metrics.height()),
                   Qt::AlignHCenter | Qt::AlignTop, QString::number(position));
  if (position == 0 || position > run_->Count()) {
    painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(slot);
  }
  const int32_t origin = board_->OriginAt(position);
  // A padding or sentinel cell nothing has been written to yet keeps just its dashed frame and
  // number.
  if (origin == kNoOrigin && position != 0 && position > run_->Count()) return;
  if (position == 0 && origin == kNoOrigin) return;

  const int32_t value = board_->Values()[static_cast<size_t>(position)];
  const bool padding = origin == kPaddingOrigin;
  // Padding fills the slot whatever its value. A value of 25 with a largest of 100 in a slot 300
  // high gives 75 pixels; a value of 0 still gets the 2 pixels below.
  const double share = padding ? 1.0 : std::min(1.0, value / static_cast<double>(largest));
  const double barHeight = std::max(2.0, share * slot.height());
  const QRectF bar(slot.left(), slot.bottom() - barHeight, slot.width(), barHeight);
  const QColor colour = barColour(position);
  painter.setPen(Qt::NoPen);
  painter.setBrush(padding ? QBrush(colour, Qt::BDiagPattern) : QBrush(colour));
  painter.drawRect(bar);

  const QString label = QString::fromStdString(board_->LabelAt(position));
  painter.setPen(padding ? Qt::darkGray : Qt::black);
  if (metrics.horizontalAdvance(label) + 2 <= slot.width()) {
    // Above a short bar, on a tall one.
    const bool fits = bar.height() >= metrics.height() + 4;
    const QRectF place =
        fits ? QRectF(bar.left(), bar.top() + 2, bar.width(), metrics.height())
             : QRectF(bar.left(), bar.top() - metrics.height() - 1, bar.width(), metrics.height());
    // A label above the bar stands on the white background and stays black; contrast with the
    // bar's colour matters only on it.
    if (fits && !padding) painter.setPen(TextOn(colour));
    painter.drawText(place, Qt::AlignHCenter | Qt::AlignTop, label);
    return;
  }
  // Upright, read from the bottom up, where the bar is too narrow for the number across.
  painter.save();
  // After the turn x runs up the cell and y across it, so the text starts 3 pixels above the bar's
  // foot, centred on its width.
  painter.translate(bar.center().x(), slot.bottom() - 3);
  painter.rotate(-90);
  // A label longer than its bar runs on over the white background, where white text would vanish.
  painter.setPen(padding || bar.height() < metrics.horizontalAdvance(label) + 6 ? QColor(Qt::black)
                                                                                : TextOn(colour));
  painter.drawText(QRectF(0, -metrics.height() / 2, slot.height(), metrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, label);
  painter.restore();
}

void BarsView::paintSpans(QPainter& painter, const QRectF& area, double cellWidth) const {
  const Insight& known = board_->Known();
  const int32_t first = firstCell();
  const double lineHeight = QFontMetricsF(painter.font()).height();
  // Each span a bracket under its positions, one row each, so that they can overlap.
  auto bracket = [&](const Span& span, const QColor& colour, int row) {
    if (span.Empty()) return;
    // Clipped to the cells shown, as a span may reach past them. With cells 40 wide from position
    // 1, the span 3 to 5 runs from 82 to 198, 2 pixels inside its cells at each end.
    const double left = (std::max(span.first, first) - first) * cellWidth + 2;
    const double right = (std::min(span.last, lastCell()) - first + 1) * cellWidth - 2;
    // The first line of the strip holds the position numbers. With a line height of 20 the rows
    // lie 24, 29, 34 and 39 pixels down, within the 52 that paintEvent reserves.
    const double y = area.top() + lineHeight * 1.1 + row * 5.0 + 2;
    painter.setPen(QPen(colour, 3));
    painter.drawLine(QPointF(left, y), QPointF(right, y));
    painter.drawLine(QPointF(left, y - 4), QPointF(left, y));
    painter.drawLine(QPointF(right, y - 4), QPointF(right, y));
  };
  bracket(known.Range(), kRange, 0);
  bracket(known.bounds, kRange, 0);
  bracket(known.heap, kHeap, 1);
  bracket(known.search, kSearch, 2);
  // Repeats what the bars' green tells, because the colour of a comparison or move can cover it.
  bracket(known.finalPart, kFinal, 3);
}
