#include "app/tfhaupt.h"

Tfhaupt::Tfhaupt(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("Demonstration von Sortierverfahren"));
  resize(915, 698);
}
