// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImage>

#include "support/gui/window_fixture.h"

namespace {

using ListRows = WindowTest;

// What the list draws, compared pixel by pixel with a list of the same size, font and colours
// whose items are the bare captions: equal rows mean that nothing of the TAB and the number
// reached the screen.
TEST_F(ListRows, ShowOnlyTheCaptions) {
  ListBox& list = *window->LB1;
  // Beside the list in the same window, so that it is drawn in the same state.
  ListBox* bare = new ListBox(window->Panel3);
  bare->setGeometry(list.geometry());
  bare->SetColor(list.palette().color(QPalette::Base));
  bare->SetItemHeight(list.ItemHeight());
  for (int row = 0; row < list.count(); ++row)
    bare->addItem(list.item(row)->text().section(QLatin1Char('\t'), 0, 0));
  bare->setCurrentRow(list.currentRow());
  bare->show();
  QCoreApplication::processEvents();

  auto drawn = [](ListBox& box, int row) {
    return box.viewport()->grab(box.visualItemRect(box.item(row))).toImage();
  };
  // Row 0 is the current one, with the focus frame that only the list has.
  for (int row = 1; row < list.count(); ++row) {
    const QString caption = bare->item(row)->text();
    const QImage shown = drawn(list, row);
    ASSERT_FALSE(shown.isNull()) << row;
    EXPECT_TRUE(shown == drawn(*bare, row)) << caption.toStdString();

    // The same row with its number after a space does look different: the number would be
    // seen if the list drew it.
    const QString number = list.item(row)->text().section(QLatin1Char('\t'), 1);
    bare->item(row)->setText(caption + QLatin1Char(' ') + number);
    EXPECT_FALSE(shown == drawn(*bare, row)) << caption.toStdString();
    bare->item(row)->setText(caption);
  }
}

}  // namespace
