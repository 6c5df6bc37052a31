// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>

// A plain area with a background colour and an optional centred caption. Its children may be
// aligned: left-aligned ones stack from the left edge at their own width and full height, and a
// client-aligned one fills what is left. The panel re-aligns them whenever it is resized.
class Panel : public QWidget {
  Q_OBJECT
 public:
  enum class Align { kNone, kLeft, kClient };

  explicit Panel(QWidget* parent = nullptr);

  void SetColor(const QColor& color);
  void SetCaption(const QString& caption);
  QString Caption() const { return caption_; }

  // How the parent panel places `control`; takes effect at once when the parent is a panel.
  static void SetAlign(QWidget& control, Align align);
  static Align AlignOf(const QWidget& control);

  // Places the aligned children within the panel.
  void AlignChildren();

  // Runs after every resize, once the children are aligned.
  std::function<void()> onResize;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QString caption_;
};
