// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/panel.h"

#include <QPainter>
#include <QVariant>

namespace {

// Paints a coloured area with an optional caption and lays out its children by an alignment kept
// as a dynamic property on each child, so a widget of any class can be aligned. SetAlign and
// resizeEvent both lead to AlignChildren, which reads the property back through AlignOf.
constexpr char kAlignProperty[] = "panelAlign";

}  // namespace

Panel::Panel(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
}

void Panel::SetColor(const QColor& color) {
  QPalette colors = palette();
  colors.setColor(QPalette::Window, color);
  setPalette(colors);
}

void Panel::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void Panel::SetAlign(QWidget& control, Align align) {
  control.setProperty(kAlignProperty, static_cast<int>(align));
  if (auto* parent = qobject_cast<Panel*>(control.parentWidget())) parent->AlignChildren();
}

Panel::Align Panel::AlignOf(const QWidget& control) {
  const QVariant align = control.property(kAlignProperty);
  return align.isValid() ? static_cast<Align>(align.toInt()) : Align::kNone;
}

void Panel::AlignChildren() {
  QRect rest = rect();
  for (QObject* child : children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (control == nullptr || AlignOf(*control) != Align::kLeft) continue;
    control->setGeometry(rest.left(), rest.top(), control->width(), rest.height());
    rest.setLeft(rest.left() + control->width());
  }
  // A second pass, so that the client gets what the left-aligned children leave, whatever the
  // child order: in a panel 200 wide with one left child of 50, it starts at x 50 and is 150 wide.
  for (QObject* child : children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (control != nullptr && AlignOf(*control) == Align::kClient) control->setGeometry(rest);
  }
}

void Panel::paintEvent(QPaintEvent* /*event*/) {
  if (caption_.isEmpty()) return;
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(rect(), Qt::AlignCenter, caption_);
}

void Panel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  AlignChildren();
  if (onResize) onResize();
}
