#include "app/application_setup.h"

#include <QApplication>
#include <QIcon>

void SetUpApplication() {
  QApplication::setApplicationName(QStringLiteral("Sortierverfahren"));
  QIcon icon(QStringLiteral(":/icons/sortierverfahren-128.png"));
  icon.addFile(QStringLiteral(":/icons/sortierverfahren-48.png"));
  QApplication::setWindowIcon(icon);
}
