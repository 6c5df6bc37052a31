// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/list_box.h"

#include <QStyledItemDelegate>

namespace {

// Draws an item's text up to its first TAB, at the list's item height.
class CaptionDelegate : public QStyledItemDelegate {
 public:
  explicit CaptionDelegate(ListBox& list) : QStyledItemDelegate(&list), list_(list) {}

  QString displayText(const QVariant& value, const QLocale& locale) const override {
    const QString text = QStyledItemDelegate::displayText(value, locale);
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    return tab < 0 ? text : text.left(tab);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), list_.ItemHeight()};
  }

 private:
  const ListBox& list_;
};

}  // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new CaptionDelegate(*this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A two-pixel frame, so that a height of whole items plus the frame shows no partial item.
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
}

void ListBox::SetItemHeight(int height) {
  itemHeight_ = height;
  doItemsLayout();
}

void ListBox::SetColor(const QColor& color) {
  QPalette colors = palette();
  colors.setColor(QPalette::Base, color);
  setPalette(colors);
}

QString ListBox::SelectedText() const {
  const QListWidgetItem* item = currentItem();
  return item == nullptr ? QString() : item->text();
}
