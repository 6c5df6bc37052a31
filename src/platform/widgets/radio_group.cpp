// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/radio_group.h"

#include <QButtonGroup>
#include <QPaintEvent>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

// Keeps the radio buttons in a button group whose ids are the item indexes, so lookup, choice and
// layout all go by id. Choosing another item toggles one button off and one on; only the one
// switched on can reach onClick, and not while SetItemIndex holds choosing_ set. SetItems and
// resizeEvent both end in ArrangeButtons.
RadioGroup::RadioGroup(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
  connect(buttons_, &QButtonGroup::idToggled, this, [this](int /*id*/, bool checked) {
    if (checked && !choosing_ && onClick) onClick();
  });
}

void RadioGroup::SetItems(const QStringList& items) {
  // Deleting a button also takes it out of the group; buttons() returns a separate list, so the
  // loop is not disturbed.
  for (QAbstractButton* old : buttons_->buttons())
    delete old;
  int id = 0;
  for (const QString& text : items)
    buttons_->addButton(new QRadioButton(text, this), id++);
  ArrangeButtons();
}

int RadioGroup::Count() const {
  return static_cast<int>(buttons_->buttons().size());
}

QRadioButton* RadioGroup::Item(int index) const {
  return static_cast<QRadioButton*>(buttons_->button(index));
}

int RadioGroup::ItemIndex() const {
  return buttons_->checkedId();
}

void RadioGroup::SetItemIndex(int index) {
  QAbstractButton* button = buttons_->button(index);
  if (button == nullptr) return;
  choosing_ = true;
  button->setChecked(true);
  choosing_ = false;
}

void RadioGroup::paintEvent(QPaintEvent* event) {
  // As QGroupBox paints itself, but in bands. Qt's raster engine spreads a picture stretched over
  // 96 rows or more across a pool of threads, and Fusion stretches its frame picture over the
  // box's height: the box's first paint started three threads, 0.4 ms of the program's start.
  // Each band draws the pixels the whole would.
  constexpr int kBandRows = 64;
  QStylePainter painter(this);
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  const QRect area = event->rect();
  for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
    painter.setClipRect(QRect(area.left(), top, area.width(), kBandRows).intersected(area));
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
  }
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  ArrangeButtons();
}

void RadioGroup::ArrangeButtons() {
  const int count = Count();
  if (count == 0) return;
  // Below the caption, the buttons share the height evenly; the remainder is split above and
  // below them.
  constexpr int kLeft = 8;
  constexpr int kBottomMargin = 6;
  int top = fontMetrics().height() + 1;
  const int free = height() - top - kBottomMargin;
  const int buttonHeight = free / count;
  // With 101 free pixels and 3 items, each button gets 33 and one of the 2 spare pixels goes
  // above.
  top += (free % count) / 2;
  for (int index = 0; index < count; ++index) {
    Item(index)->setGeometry(kLeft, top + index * buttonHeight, width() - kLeft - 2, buttonHeight);
  }
}
