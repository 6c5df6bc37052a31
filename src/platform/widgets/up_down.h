// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

class QAbstractButton;
class QLineEdit;
class QToolButton;

// A pair of arrows attached to the right edge of a read-only edit, which shows the position.
// Every arrow press, also every repeat while an arrow is held and every Up or Down key in the
// edit, is one step. At a limit a press does nothing; there is no wrap-around.
class UpDown : public QWidget {
  Q_OBJECT
 public:
  UpDown(QLineEdit& associate, QWidget* parent = nullptr);

  void SetRange(int minimum, int maximum);
  void SetIncrement(int increment) { increment_ = increment; }
  int Position() const { return position_; }
  // Stores the position and shows it in the edit, without a changing notification.
  void SetPosition(int position);

  QAbstractButton* UpArrow() const;
  QAbstractButton* DownArrow() const;

  // Called before a step takes effect, with the position it leads to; clearing allowChange
  // cancels the step.
  std::function<void(bool& allowChange, int newPosition)> onChanging;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Step(int direction);
  void AttachToAssociate();

  static constexpr int kWidth = 16;

  QLineEdit& associate_;
  QToolButton* up_;
  QToolButton* down_;
  int minimum_ = 0;
  int maximum_ = 100;
  int increment_ = 1;
  int position_ = 0;
};
