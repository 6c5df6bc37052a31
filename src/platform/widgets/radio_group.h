// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QStringList>
#include <functional>

class QButtonGroup;
class QRadioButton;

// A captioned box of radio buttons in one column, spread evenly over its height. The click
// handler runs only when the user chooses a different item.
class RadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  RadioGroup(const QString& caption, QWidget* parent = nullptr);

  void SetItems(const QStringList& items);
  int Count() const;
  QRadioButton* Item(int index) const;

  // The chosen item, or -1 when none is chosen.
  int ItemIndex() const;
  // Chooses an item without running the click handler.
  void SetItemIndex(int index);

  std::function<void()> onClick;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void ArrangeButtons();

  QButtonGroup* buttons_;
  bool choosing_ = false;
};
