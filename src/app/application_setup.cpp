#include "app/application_setup.h"

#include <QApplication>
#include <QIcon>

void SetUpScaling() {
  // Qt's default passes fractional ratios through, which would spread a pixel of the plot over
  // parts of device pixels and blur it.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

void SetUpApplication() {
  QApplication::setApplicationName(QStringLiteral("Sortierverfahren"));
  QIcon icon(QStringLiteral(":/icons/sortierverfahren-128.png"));
  icon.addFile(QStringLiteral(":/icons/sortierverfahren-48.png"));
  QApplication::setWindowIcon(icon);
}
