// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/up_down.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Steps a number shown in a line edit, either by two arrow buttons or by the Up and Down keys,
// which an event filter catches on their way to the edit. Both routes meet in Step, which checks
// the range, asks onChanging and then has SetPosition store and show the value.
QToolButton* MakeArrow(Qt::ArrowType arrow, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setAutoRepeat(true);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

UpDown::UpDown(QLineEdit& associate, QWidget* parent)
    : QWidget(parent),
      associate_(associate),
      up_(MakeArrow(Qt::UpArrow, this)),
      down_(MakeArrow(Qt::DownArrow, this)) {
  connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
  associate_.installEventFilter(this);
  // Reads the edit's geometry once, in its parent's coordinates, so the edit must already be in
  // place and share this widget's parent.
  AttachToAssociate();
  SetPosition(position_);
}

void UpDown::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
}

void UpDown::SetPosition(int position) {
  position_ = position;
  associate_.setText(QString::number(position_));
}

QAbstractButton* UpDown::UpArrow() const {
  return up_;
}

QAbstractButton* UpDown::DownArrow() const {
  return down_;
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &associate_ || event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key == Qt::Key_Up) {
    Step(+1);
    return true;
  }
  if (key == Qt::Key_Down) {
    Step(-1);
    return true;
  }
  return false;
}

void UpDown::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // An odd pixel goes to the lower arrow: a height of 21 gives 10 and 11.
  const int upper = height() / 2;
  up_->setGeometry(0, 0, width(), upper);
  down_->setGeometry(0, upper, width(), height() - upper);
}

void UpDown::Step(int direction) {
  const int next = position_ + direction * increment_;
  // A step past a limit is dropped, not clamped: at 95 with increment 10 and maximum 100, the
  // position stays 95.
  if (next < minimum_ || next > maximum_) return;
  bool allowChange = true;
  if (onChanging) onChanging(allowChange, next);
  if (allowChange) SetPosition(next);
}

void UpDown::AttachToAssociate() {
  const QRect edit = associate_.geometry();
  setGeometry(edit.right() + 1, edit.top(), kWidth, edit.height());
}
