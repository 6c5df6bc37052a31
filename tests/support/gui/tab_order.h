// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QWidget>
#include <vector>

#include "app/tfhaupt.h"
#include "platform/widgets/list_box.h"

// The window's controls in the order Tab goes round them, from the list back to the list. The
// arrangements are one stop: Tab enters them at the chosen one, `chosenArrangement`, as the
// arrow keys move within them.
inline std::vector<QWidget*> TabRound(const Tfhaupt& window, QWidget* chosenArrangement) {
  return {window.LB1,        window.D1,        window.D2, window.Edit1,
          chosenArrangement, window.TrackBar1, window.LB1};
}
