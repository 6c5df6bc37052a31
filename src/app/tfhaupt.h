#pragma once

#include <QWidget>

class Tfhaupt : public QWidget {
  Q_OBJECT
 public:
  explicit Tfhaupt(QWidget* parent = nullptr);
};
