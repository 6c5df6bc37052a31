// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>

// A list whose item texts are a caption, a TAB and a hidden tag: only the caption is drawn,
// while the whole text stays in the item. Items keep the order in which they are added.
class ListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent = nullptr);

  void SetItemHeight(int height);
  int ItemHeight() const { return itemHeight_; }
  void SetColor(const QColor& color);

  // The whole text of the current item, or an empty text when none is current.
  QString SelectedText() const;

 private:
  int itemHeight_ = 14;
};
