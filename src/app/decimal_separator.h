// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <string>

// The decimal separator of the user's locale, with which the main window and the window
// "Messreihe" write every number.
inline std::string DecimalSeparator() {
  return QLocale().decimalPoint().toStdString();
}
