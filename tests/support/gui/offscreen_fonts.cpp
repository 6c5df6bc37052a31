// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/gui/offscreen_fonts.h"

#include <QByteArray>
#include <QtGlobal>

// Sets QT_QPA_FONTDIR to Windows' font folder on Windows; an empty value counts as unset.
void UseTheSystemsFontsOffscreen() {
#ifdef Q_OS_WIN
  if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
    qputenv("QT_QPA_FONTDIR", qgetenv("WINDIR") + QByteArray("/Fonts"));
#endif
}
