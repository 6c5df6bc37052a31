// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_setup.h"

#include <QApplication>
#include <QIcon>

void SetUpScaling() {
  // Qt's default passes fractional ratios through, which would spread a pixel of the plot over
  // parts of device pixels and blur it.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

QtCommandLine::QtCommandLine(const char* programName)
    : programName_(programName != nullptr && *programName != '\0' ? programName
                                                                  : "sortierverfahren"),
      arguments_{programName_.data(), nullptr} {}

void SetUpApplication() {
  QApplication::setApplicationName(QStringLiteral("Sortierverfahren"));
  // The installed desktop entry's name without ".desktop". On Wayland it is the window's app id;
  // on X11 the entry's StartupWMClass pairs the window's WM_CLASS with the entry.
  QGuiApplication::setDesktopFileName(QStringLiteral(SORT_APP_ID));
}

void SetUpWindowIcon() {
  QIcon icon(QStringLiteral(":/icons/sortierverfahren-128.png"));
  icon.addFile(QStringLiteral(":/icons/sortierverfahren-48.png"));
  QApplication::setWindowIcon(icon);
}
