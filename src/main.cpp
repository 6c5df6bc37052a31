#include <QApplication>

#include "app/tfhaupt.h"
#include "platform/stack_limit.h"

int main(int argc, char** argv) {
  RaiseStackLimit();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Sortierverfahren"));
  Tfhaupt fhaupt;
  fhaupt.show();
  return QApplication::exec();
}
